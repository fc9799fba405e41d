.386P
smart
jumps
locals @@

interrupt_function_with_locals_TEXT   segment byte public use16 'CODE'
assume cs:interrupt_function_with_locals_TEXT,ds:_DATA
public _tick
_tick proc near
        push bp
        mov bp,sp
        push ax
        push bx
        push cx
        push dx
        push si
        push di
        push ds
        push ss
        push es
        push 05
        push large 07
        jmp @@_tick$ret
@@_tick$ret:
        lea sp,[bp-18]
        pop es
        pop ss
        pop ds
        pop di
        pop si
        pop dx
        pop cx
        pop bx
        pop ax
        leave
        iret
_tick endp
interrupt_function_with_locals_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
