.386P
smart
jumps
locals @@

function_body_directives_TEXT   segment byte public use16 'CODE'
assume cs:function_body_directives_TEXT,ds:_DATA
public _f
_f proc near
        push bp
        mov bp,sp
        _LOCALC@1 equ 1
        _NEG@M1 equ -1
top:
        jmp top
@@__1:
include macros.inc
 nop
        jmp @@_f$ret
@@_f$ret:
        leave
        ret
_f endp
function_body_directives_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
