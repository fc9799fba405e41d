.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _c
_c db "a"
public _i
_i dw 0
public _l
_l dd 0
public _f
_f dd 0
_DATA   ends

conversions_TEXT   segment byte public use16 'CODE'
assume cs:conversions_TEXT,ds:_DATA
public _geti
_geti proc near
        push bp
        mov bp,sp
        mov ax,07
        jmp @@_geti$ret
@@_geti$ret:
        leave
        ret
_geti endp
conversions_TEXT   ends

conversions_TEXT   segment byte public use16 'CODE'
assume cs:conversions_TEXT,ds:_DATA
public _main
_main proc near
        push bp
        mov bp,sp
        push "b"
        movzx eax,byte ptr [bp-2]
        mov _i,ax
        movsx eax,_i
        mov _l,eax
        call near ptr _geti
        and eax,0000FFFFh
        mov _l,eax
        movzx eax,_c
        push ax
        fild word ptr [bp-4]
        pop ax
        fstp _f
        fld _f
        sub sp,4
        fistp dword ptr [bp-6]
        pop eax
        mov _i,ax
        push 01
        push _i
        pop ax
        pop bx
        add ax,bx
        mov _c,al
@@_main$ret:
        leave
        ret
_main endp
conversions_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
