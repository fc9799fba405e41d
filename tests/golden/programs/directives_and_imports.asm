.386P
smart
jumps
locals @@
includelib lib/corpus.lib
include corpus.inc
_DEBUG@1 equ 1
_LIMIT@4 equ 4

_DATA   segment word public use16 'DATA'
public _level
_level dw 1
_DATA   ends

MAIN_TEXT   segment byte public use16 'CODE'
assume cs:MAIN_TEXT,ds:_DATA
public _step
_step proc near
        push bp
        mov bp,sp
        push _LIMIT@4
        push word ptr [bp+4]
        pop ax
        pop bx
        cmp ax,bx
        jle @@__2
        mov ax,00
        jmp @@_step$ret
        jmp @@__1
@@__2:
        push 01
        push word ptr [bp+4]
        pop ax
        pop bx
        add ax,bx
        jmp @@_step$ret
@@__1:
        mov ax,word ptr [bp+4]
        jmp @@_step$ret
@@_step$ret:
        leave
        ret
_step endp
MAIN_TEXT   ends

MAIN_TEXT   segment byte public use16 'CODE'
assume cs:MAIN_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 00
again:
        push word ptr [bp-2]
        call near ptr _step
        add sp,2
        mov word ptr [bp-2],ax
        push word ptr [bp-2]
        call near ptr _putnum
        add sp,2
        push _LIMIT@4
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__4
        jmp again
@@__4:
        call far ptr _beep
 mov ax , 4C00h
 int 21h
@@_START$ret:
        leave
        ret
_START endp
MAIN_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 2000h dup(?)
_STACK   ends
extrn _ticks:unknown
extrn _putnum:near
extrn _beep:far
end
