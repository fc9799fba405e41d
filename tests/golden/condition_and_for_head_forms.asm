.386P
smart
jumps
locals @@

condition_and_for_head_forms_TEXT   segment byte public use16 'CODE'
assume cs:condition_and_for_head_forms_TEXT,ds:_DATA
public _pair
_pair proc near
        push bp
        mov bp,sp
        mov ax,word ptr [bp+4]
        jmp @@_pair$ret
@@_pair$ret:
        leave
        ret
_pair endp
condition_and_for_head_forms_TEXT   ends

condition_and_for_head_forms_TEXT   segment byte public use16 'CODE'
assume cs:condition_and_for_head_forms_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 00
        push 05
        push "="
        push word ptr [bp-4]
        push word ptr [bp-2]
        call near ptr _pair
        add sp,4
        jmp @@__2
@@__1:
        inc word ptr [bp-2]
@@__2:
        push 03
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jge @@__4
        push 00
        push word ptr [bp-4]
        pop ax
        pop bx
        cmp ax,bx
        jle @@__4
        dec word ptr [bp-4]
        jmp @@__1
@@__4:
        push "="
        push word ptr [bp-6]
        pop ax
        pop bx
        cmp al,bl
        jne @@__5
        mov word ptr [bp-6],"!"
@@__5:
        push word ptr [bp-4]
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__7
        inc word ptr [bp-2]
@@__7:
        jmp @@__10
@@__9:
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__10
        push 0-1
        push word ptr [bp-4]
        pop ax
        pop bx
        cmp ax,bx
        je @@__11
@@__10:
        inc word ptr [bp-2]
        jmp @@__9
@@__11:
@@_START$ret:
        leave
        ret
_START endp
condition_and_for_head_forms_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
