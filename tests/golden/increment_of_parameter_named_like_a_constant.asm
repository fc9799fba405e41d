.386P
smart
jumps
locals @@

increment_of_parameter_named_like_a_constant_TEXT   segment byte public use16 'CODE'
assume cs:increment_of_parameter_named_like_a_constant_TEXT,ds:_DATA
public _g
_g proc near
        push bp
        mov bp,sp
        _k@1 equ 1
@@_g$ret:
        leave
        ret
_g endp
increment_of_parameter_named_like_a_constant_TEXT   ends

increment_of_parameter_named_like_a_constant_TEXT   segment byte public use16 'CODE'
assume cs:increment_of_parameter_named_like_a_constant_TEXT,ds:_DATA
public _p
_p proc near
        push bp
        mov bp,sp
        inc word ptr [bp+4]
@@_p$ret:
        leave
        ret
_p endp
increment_of_parameter_named_like_a_constant_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
