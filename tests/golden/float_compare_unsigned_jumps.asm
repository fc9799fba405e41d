.386P
smart
jumps
locals @@

float_compare_unsigned_jumps_TEXT   segment byte public use16 'CODE'
assume cs:float_compare_unsigned_jumps_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        sub sp,4
        fld dword ptr _@dd1_$5
        fstp dword ptr [bp-4]
        sub sp,4
        fld dword ptr _@dd2_$5
        fstp dword ptr [bp-8]
        push dword ptr [bp-8]
        push dword ptr [bp-4]
        mov bx,sp
        fld dword ptr ss:[bx]
        fcomp dword ptr ss:[bx+4]
        add sp,8
        fstsw ax
        sahf
        jae @@__1
        jp @@__1
        fld dword ptr [bp-8]
        fstp dword ptr [bp-4]
@@__1:
@@__3:
        push dword ptr [bp-8]
        push dword ptr [bp-4]
        mov bx,sp
        fld dword ptr ss:[bx]
        fcomp dword ptr ss:[bx+4]
        add sp,8
        fstsw ax
        sahf
        jp @@__6
        je @@__5
@@__6:
        fld dword ptr [bp-8]
        fstp dword ptr [bp-4]
        jmp @@__3
@@__5:
        push dword ptr [bp-8]
        push dword ptr [bp-4]
        mov bx,sp
        fld dword ptr ss:[bx]
        fcomp dword ptr ss:[bx+4]
        add sp,8
        fstsw ax
        sahf
        jae @@__8
        push dword ptr [bp-8]
        push dword ptr [bp-4]
        mov bx,sp
        fld dword ptr ss:[bx]
        fcomp dword ptr ss:[bx+4]
        add sp,8
        fstsw ax
        sahf
        jne @@__7
        jp @@__7
@@__8:
        fld dword ptr [bp-4]
        fstp dword ptr [bp-8]
@@__7:
@@_START$ret:
        leave
        ret
_START endp
float_compare_unsigned_jumps_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dd1_$5 dd 1.5
_@dd2_$5 dd 2.5
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
