.386P
smart
jumps
locals @@

if_chains_nested_TEXT   segment byte public use16 'CODE'
assume cs:if_chains_nested_TEXT,ds:_DATA
public _f
_f proc near
        push bp
        mov bp,sp
@@__2:
@@__1:
@@__3:
@@_f$ret:
        leave
        ret
_f endp
if_chains_nested_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
