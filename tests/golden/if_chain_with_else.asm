.386P
smart
jumps
locals @@

if_chain_with_else_TEXT   segment byte public use16 'CODE'
assume cs:if_chain_with_else_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 02
        push 00
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__2
        mov word ptr [bp-4],010
        jmp @@__1
@@__2:
        push 02
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__4
        mov word ptr [bp-4],020
        jmp @@__1
@@__4:
        mov word ptr [bp-4],030
@@__1:
@@_START$ret:
        leave
        ret
_START endp
if_chain_with_else_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
