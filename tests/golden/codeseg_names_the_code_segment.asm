.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _g
_g dw 0
_DATA   ends

MAIN_TEXT   segment byte public use16 'CODE'
assume cs:MAIN_TEXT,ds:_DATA
public _f
_f proc near
        push bp
        mov bp,sp
@@_f$ret:
        leave
        ret
_f endp
MAIN_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
