.386P
smart
jumps
locals @@

locals_and_conversions_TEXT   segment byte public use16 'CODE'
assume cs:locals_and_conversions_TEXT,ds:_DATA
public half
half proc near
        push bp
        mov bp,sp
        push dword ptr _@dq2_$0+4
        push dword ptr _@dq2_$0
        push dword ptr [bp+4]+4
        push dword ptr [bp+4]
        mov bx,sp
        fld qword ptr ss:[bx]
        fdiv qword ptr ss:[bx+8]
        add sp,16
        jmp @@_half$ret
@@_half$ret:
        leave
        ret
half endp
locals_and_conversions_TEXT   ends

locals_and_conversions_TEXT   segment byte public use16 'CODE'
assume cs:locals_and_conversions_TEXT,ds:_DATA
public _grow
_grow proc near
        push bp
        mov bp,sp
        sub sp,10
        fld tbyte ptr [bp+14]
        fstp tbyte ptr [bp-10]
        sub sp,10
        fld tbyte ptr [bp+4]
        fstp tbyte ptr [bp-20]
        mov bx,sp
        fld tbyte ptr ss:[bx]
        fld tbyte ptr ss:[bx+10]
        fmul
        add sp,20
        jmp @@_grow$ret
@@_grow$ret:
        leave
        ret
_grow endp
locals_and_conversions_TEXT   ends

locals_and_conversions_TEXT   segment byte public use16 'CODE'
assume cs:locals_and_conversions_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push "A"
        push 05
        push large 070000
        sub sp,4
        fld dword ptr _@dd0_$25
        fstp dword ptr [bp-12]
        sub sp,8
        fld qword ptr _@dq3_$0
        fstp qword ptr [bp-20]
        sub sp,10
        fld tbyte ptr _@dt1_$5
        fstp tbyte ptr [bp-30]
        push large 00B8000000h
        push 03
        push 02
        push 01
        push word ptr _s@@__1+2
        push word ptr _s@@__1+0
        sub sp,8
        push dword ptr [bp-20]+4
        push dword ptr [bp-20]
        call near ptr half
        add sp,8
        ffree st(0)
        sub sp,10
        fld tbyte ptr [bp-30]
        fstp tbyte ptr [bp-62]
        sub sp,10
        fld tbyte ptr [bp-30]
        fstp tbyte ptr [bp-72]
        call near ptr _grow
        add sp,20
        fstp tbyte ptr [bp-30]
        sub sp,10
        fld tbyte ptr _@dt2_$5
        fstp tbyte ptr [bp-62]
        sub sp,10
        fld tbyte ptr [bp-30]
        fstp tbyte ptr [bp-72]
        mov bx,sp
        fld tbyte ptr ss:[bx+10]
        fld tbyte ptr ss:[bx]
        fcompp
        add sp,20
        fstsw ax
        sahf
        jae @@__3
        push "A"
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp al,bl
        je @@__2
@@__3:
        mov ax,word ptr [bp-4]
        push ax
        push 01
        pop bx
        mov ax,2
        mul bx
        mov di,ax
        pop ax
        mov word ptr [bp-40]+di,ax
@@__2:
@@__4:
        push large 00B8000000h
        push dword ptr [bp-34]
        pop eax
        pop ebx
        cmp eax,ebx
        je @@__6
        mov dword ptr [bp-34],large 00B8000000h
        jmp @@__4
@@__6:
        movsx eax,word ptr [bp-4]
        push eax
        push 00
        pop bx
        mov ax,4
        mul bx
        mov di,ax
        pop eax
        mov dword ptr [bp-52]+di,eax
        push large 07
        push dword ptr [bp-8]
        pop eax
        pop ebx
        cdq
        idiv ebx
        mov eax,edx
        mov dword ptr [bp-8],eax
        movzx eax,byte ptr [bp-2]
        mov word ptr [bp-4],ax
@@_START$ret:
        leave
        ret
_START endp
locals_and_conversions_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dq2_$0 dq 2.0
_@dd0_$25 dd 0.25
_@dq3_$0 dq 3.0
_@dt1_$5 dt 1.5
_s@@__1 db "abc",0,""
_@dt2_$5 dt 2.5
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
