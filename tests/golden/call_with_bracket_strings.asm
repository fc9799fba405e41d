.386P
smart
jumps
locals @@

call_with_bracket_strings_TEXT   segment byte public use16 'CODE'
assume cs:call_with_bracket_strings_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push "("
        call near ptr _pc
        add sp,2
        push ")"
        call near ptr _pc
        add sp,2
        push ds
        push offset _s@@__1
        call near ptr _ps
        add sp,4
        push ","
        call near ptr _pc
        add sp,2
@@_START$ret:
        leave
        ret
_START endp
call_with_bracket_strings_TEXT   ends

_DATA   segment word public use16 'DATA'
_s@@__1 db "a,b(",0,""
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
extrn _pc:near
extrn _ps:near
end
