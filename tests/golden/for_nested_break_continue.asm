.386P
smart
jumps
locals @@

for_nested_break_continue_TEXT   segment byte public use16 'CODE'
assume cs:for_nested_break_continue_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 00
        push 00
        jmp @@__2
@@__1:
        inc word ptr [bp-4]
@@__2:
        push 03
        push word ptr [bp-4]
        pop ax
        pop bx
        cmp ax,bx
        jge @@__4
@@__5:
        push 05
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__7
        push 02
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__8
        jmp @@__7
@@__8:
        inc word ptr [bp-2]
        jmp @@__5
        jmp @@__5
@@__7:
        push 01
        push word ptr [bp-4]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__10
        jmp @@__1
@@__10:
        jmp @@__4
        jmp @@__1
@@__4:
@@_START$ret:
        leave
        ret
_START endp
for_nested_break_continue_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
