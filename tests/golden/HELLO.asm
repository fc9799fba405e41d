.386P
smart
jumps
locals @@

HELLO_TEXT   segment byte public use16 'CODE'
assume cs:HELLO_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 05
@@_START$ret:
        leave
        ret
_START endp
HELLO_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
