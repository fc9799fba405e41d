.386P
smart
jumps
locals @@

if_or_jumps_into_body_TEXT   segment byte public use16 'CODE'
assume cs:if_or_jumps_into_body_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 01
        push 02
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        je @@__2
        push 02
        push word ptr [bp-4]
        pop ax
        pop bx
        cmp ax,bx
        jge @@__1
@@__2:
        mov word ptr [bp-2],00
@@__1:
@@_START$ret:
        leave
        ret
_START endp
if_or_jumps_into_body_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
