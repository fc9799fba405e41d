.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _i
_i dw 0
public _l
_l dd 0
_DATA   ends

increments_TEXT   segment byte public use16 'CODE'
assume cs:increments_TEXT,ds:_DATA
public _f
_f proc near
        push bp
        mov bp,sp
        inc _i
        dec _l
        inc word ptr [bp+4]
        dec eax
@@_f$ret:
        leave
        ret
_f endp
increments_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
