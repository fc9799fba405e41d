.386P
smart
jumps
locals @@

conditions_left_to_right_TEXT   segment byte public use16 'CODE'
assume cs:conditions_left_to_right_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 01
        push 02
@@__1:
        push word ptr [bp-4]
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__3
        push 00
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__3
        mov word ptr [bp-2],00
        jmp @@__1
@@__3:
@@__4:
        push word ptr [bp-4]
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__5
        push 00
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__6
@@__5:
        mov word ptr [bp-2],00
        jmp @@__4
@@__6:
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__7
        push 02
        push word ptr [bp-4]
        pop ax
        pop bx
        cmp ax,bx
        je @@__8
        push 03
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__7
@@__8:
        mov word ptr [bp-4],00
@@__7:
@@_START$ret:
        leave
        ret
_START endp
conditions_left_to_right_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
