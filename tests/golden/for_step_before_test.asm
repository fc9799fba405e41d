.386P
smart
jumps
locals @@

for_step_before_test_TEXT   segment byte public use16 'CODE'
assume cs:for_step_before_test_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        sub sp,2
        mov word ptr [bp-2],00
        jmp @@__2
@@__1:
        inc word ptr [bp-2]
@@__2:
        push 010
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jge @@__4
 nop
        jmp @@__1
@@__4:
@@_START$ret:
        leave
        ret
_START endp
for_step_before_test_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
