.386P
smart
jumps
locals @@

if_labels_and_plain_blocks_TEXT   segment byte public use16 'CODE'
assume cs:if_labels_and_plain_blocks_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 01
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__1
        mov word ptr [bp-2],02
@@__1:
        mov word ptr [bp-2],03
        mov word ptr [bp-2],04
        push 04
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__4
        mov word ptr [bp-2],05
        jmp @@__3
@@__4:
@@__3:
@@__6:
        push 00
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__8
        mov word ptr [bp-2],00
        jmp @@__6
@@__8:
@@_START$ret:
        leave
        ret
_START endp
if_labels_and_plain_blocks_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
