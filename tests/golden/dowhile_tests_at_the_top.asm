.386P
smart
jumps
locals @@

dowhile_tests_at_the_top_TEXT   segment byte public use16 'CODE'
assume cs:dowhile_tests_at_the_top_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 00
        jmp @@__2
@@__1:
        push 010
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jge @@__3
@@__2:
        inc word ptr [bp-2]
        jmp @@__1
        jmp @@__1
@@__3:
@@_START$ret:
        leave
        ret
_START endp
dowhile_tests_at_the_top_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
