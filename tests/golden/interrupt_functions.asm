.386P
smart
jumps
locals @@

interrupt_functions_TEXT   segment byte public use16 'CODE'
assume cs:interrupt_functions_TEXT,ds:_DATA
public _keepall
_keepall proc near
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
@@_keepall$ret:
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
_keepall endp
interrupt_functions_TEXT   ends

interrupt_functions_TEXT   segment byte public use16 'CODE'
assume cs:interrupt_functions_TEXT,ds:_DATA
public _inax
_inax proc far
        push bp
        mov bp,sp
        push bx
        push cx
        push dx
        push si
        push di
        push ds
        push ss
        push es
@@_inax$ret:
        pop es
        pop ss
        pop ds
        pop di
        pop si
        pop dx
        pop cx
        pop bx
        leave
        iret
_inax endp
interrupt_functions_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
