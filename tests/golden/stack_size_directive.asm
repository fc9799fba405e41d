.386P
smart
jumps
locals @@

stack_size_directive_TEXT   segment byte public use16 'CODE'
assume cs:stack_size_directive_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
@@_START$ret:
        leave
        ret
_START endp
stack_size_directive_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 2000h dup(?)
_STACK   ends
end
