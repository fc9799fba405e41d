.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _mark
_mark db "*"
public _count
_count dw 3
public _total
_total dd 100000
public _ratio
_ratio dd 0.5
public _big
_big dq 2.5
public _huge
_huge dt 1.25
public _screen
_screen dd 00B8000000h
public _table
_table dw 1,2,3
public _title
_title db "Sum",10,"",0,""
public _buffer
_buffer db 8 dup(0)
_DATA   ends

types_calls_loops_TEXT   segment byte public use16 'CODE'
assume cs:types_calls_loops_TEXT,ds:_DATA
public _twice
_twice proc near
        push bp
        mov bp,sp
        push word ptr [bp+4]
        push word ptr [bp+4]
        pop ax
        pop bx
        add ax,bx
        jmp @@_twice$ret
@@_twice$ret:
        leave
        ret
_twice endp
types_calls_loops_TEXT   ends

types_calls_loops_TEXT   segment byte public use16 'CODE'
assume cs:types_calls_loops_TEXT,ds:_DATA
public _widen
_widen proc far
        push bp
        mov bp,sp
        sub sp,4
        movsx eax,word ptr [bp+6]
        mov dword ptr [bp-4],eax
        push dword ptr [bp+8]
        push dword ptr [bp-4]
        pop eax
        pop ebx
        add eax,ebx
        jmp @@_widen$ret
@@_widen$ret:
        leave
        ret
_widen endp
types_calls_loops_TEXT   ends

types_calls_loops_TEXT   segment byte public use16 'CODE'
assume cs:types_calls_loops_TEXT,ds:_DATA
public _show
_show proc near
        push bp
        mov bp,sp
        push "*"
        push word ptr [bp+8]
        pop ax
        pop bx
        cmp al,bl
        jne @@__1
        jmp @@_show$ret
@@__1:
        mov ax,word ptr [bp+8]
        mov ecx,dword ptr [bp+4]
        mov bx,cx
        shr ecx,16
        mov es,cx
        mov byte ptr es:[bx],al
@@_show$ret:
        leave
        ret
_show endp
types_calls_loops_TEXT   ends

types_calls_loops_TEXT   segment byte public use16 'CODE'
assume cs:types_calls_loops_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push 00
        push large 00
        sub sp,8
        fld qword ptr _@dq1_$5
        fstp qword ptr [bp-14]
        sub sp,4
        sub sp,4
        mov ax,seg _title
        shl eax,16
        lea ax,_title
        mov dword ptr [bp-22],eax
        mov word ptr [bp-2],00
        jmp @@__4
@@__3:
        inc word ptr [bp-2]
@@__4:
        push 03
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jge @@__6
        push dword ptr [bp-6]
        push word ptr [bp-2]
        pop bx
        mov ax,2
        mul bx
        mov di,ax
        push word ptr _table+di
        call far ptr _widen
        add sp,6
        mov dword ptr [bp-6],eax
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__8
        jmp @@__3
        jmp @@__7
@@__8:
        push large 0100000
        push dword ptr [bp-6]
        pop eax
        pop ebx
        cmp eax,ebx
        jg @@__11
        push 00
        push _count
        pop ax
        pop bx
        cmp ax,bx
        jne @@__10
@@__11:
        jmp @@__6
        jmp @@__7
@@__10:
        dec _count
@@__7:
        jmp @@__3
@@__6:
@@__12:
        push 00
        push _count
        pop ax
        pop bx
        cmp ax,bx
        je @@__14
        jmp @@__16
@@__15:
        push 00
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jl @@__17
@@__16:
        dec word ptr [bp-2]
        push 01
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp ax,bx
        jne @@__18
        jmp @@__17
@@__18:
        jmp @@__15
@@__17:
        dec _count
        jmp @@__12
@@__14:
        mov ax,word ptr [bp-2]
        push ax
        fild word ptr [bp-24]
        pop ax
        fstp dword ptr [bp-18]
        push dword ptr _big+4
        push dword ptr _big
        push dword ptr [bp-14]+4
        push dword ptr [bp-14]
        mov bx,sp
        fld qword ptr ss:[bx]
        fmul qword ptr ss:[bx+8]
        add sp,16
        fstp qword ptr [bp-14]
        push dword ptr _@dq2_$5+4
        push dword ptr _@dq2_$5
        push dword ptr [bp-14]+4
        push dword ptr [bp-14]
        mov bx,sp
        fld qword ptr ss:[bx]
        fcomp qword ptr ss:[bx+8]
        add sp,16
        fstsw ax
        sahf
        ja @@__20
        jp @@__20
        fld _ratio
        fstp dword ptr [bp-18]
@@__20:
        push 01
        push word ptr [bp-2]
        call near ptr _twice
        add sp,2
        push ax
        pop ax
        pop bx
        add ax,bx
        push ax
        call near ptr _twice
        add sp,2
        mov word ptr [bp-2],ax
        push word ptr _mark
        push dword ptr [bp-22]
        call near ptr _show
        add sp,6
        push 00
        pop bx
        mov ax,1
        mul bx
        mov di,ax
        push word ptr _title+di
        push ds
        push offset _s@@__22
        call near ptr _show
        add sp,6
        fld dword ptr [bp-18]
        sub sp,4
        fistp dword ptr [bp-26]
        pop eax
        mov ecx,_screen
        mov bx,cx
        shr ecx,16
        mov es,cx
        mov word ptr es:[bx],ax
@@_START$ret:
        leave
        ret
_START endp
types_calls_loops_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dq1_$5 dq 1.5
_@dq2_$5 dq 2.5
_s@@__22 db "Hi",0,""
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
