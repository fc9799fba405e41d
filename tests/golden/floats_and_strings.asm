.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _r
_r dd 0
public _msg
_msg dd 0
_DATA   ends

floats_and_strings_TEXT   segment byte public use16 'CODE'
assume cs:floats_and_strings_TEXT,ds:_DATA
public _put
_put proc near
        push bp
        mov bp,sp
@@_put$ret:
        leave
        ret
_put endp
floats_and_strings_TEXT   ends

floats_and_strings_TEXT   segment byte public use16 'CODE'
assume cs:floats_and_strings_TEXT,ds:_DATA
public _putc
_putc proc near
        push bp
        mov bp,sp
@@_putc$ret:
        leave
        ret
_putc endp
floats_and_strings_TEXT   ends

floats_and_strings_TEXT   segment byte public use16 'CODE'
assume cs:floats_and_strings_TEXT,ds:_DATA
public _half
_half proc near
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
_half endp
floats_and_strings_TEXT   ends

floats_and_strings_TEXT   segment byte public use16 'CODE'
assume cs:floats_and_strings_TEXT,ds:_DATA
public _main
_main proc near
        push bp
        mov bp,sp
        sub sp,10
        fld tbyte ptr _@dt1_$5
        fstp tbyte ptr [bp-10]
        push word ptr _s@@__1+2
        push word ptr _s@@__1+0
        push ds
        push offset _s@@__2
        call near ptr _put
        add sp,4
        push "A"
        call near ptr _putc
        add sp,2
        push dword ptr _@dq0_$5+4
        push dword ptr _@dq0_$5
        call near ptr _half
        add sp,8
        fstp _r
        mov ax,ss
        shl eax,16
        lea ax,word ptr [bp-14]
        mov _msg,eax
        push dword ptr _@dq1_$0+4
        push dword ptr _@dq1_$0
        call near ptr _half
        add sp,8
        ffree st(0)
@@_main$ret:
        leave
        ret
_main endp
floats_and_strings_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dq2_$0 dq 2.0
_@dt1_$5 dt 1.5
_s@@__1 db "ok",10,"",0,""
_s@@__2 db "Hi",0,""
_@dq0_$5 dq 0.5
_@dq1_$0 dq 1.0
_DATA   ends
end
