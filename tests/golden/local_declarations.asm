.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _g
_g dw 3
_DATA   ends

local_declarations_TEXT   segment byte public use16 'CODE'
assume cs:local_declarations_TEXT,ds:_DATA
public _f
_f proc near
        push bp
        mov bp,sp
        sub sp,2
        sub sp,6
        push 0-5
        push large 00FFh
        push large 00B8000000h
        sub sp,8
        fld qword ptr _@dq2_$5
        fstp qword ptr [bp-26]
        sub sp,2
        mov ax,_g
        mov word ptr [bp-28],ax
        push word ptr _s@@__1+2
        push word ptr _s@@__1+0
        push dword ptr _@dd2_$5
        push dword ptr _@dd1_$5
        push word ptr [bp-10]
        push 01
        mov word ptr [bp-2],"x"
        mov ax,word ptr [bp-28]
        mov word ptr [bp-10],ax
@@_f$ret:
        leave
        ret
_f endp
local_declarations_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dq2_$5 dq 2.5
_s@@__1 db "abc",0,""
_@dd2_$5 dd 2.5
_@dd1_$5 dd 1.5
_DATA   ends
end
