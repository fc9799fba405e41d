.386P
smart
jumps
locals @@

return_with_and_without_value_TEXT   segment byte public use16 'CODE'
assume cs:return_with_and_without_value_TEXT,ds:_DATA
public _g
_g proc near
        push bp
        mov bp,sp
        mov ax,05
        jmp @@_g$ret
@@_g$ret:
        leave
        ret
_g endp
return_with_and_without_value_TEXT   ends

return_with_and_without_value_TEXT   segment byte public use16 'CODE'
assume cs:return_with_and_without_value_TEXT,ds:_DATA
public _h
_h proc near
        push bp
        mov bp,sp
        jmp @@_h$ret
@@_h$ret:
        leave
        ret
_h endp
return_with_and_without_value_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
