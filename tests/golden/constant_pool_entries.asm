.386P
smart
jumps
locals @@

constant_pool_entries_TEXT   segment byte public use16 'CODE'
assume cs:constant_pool_entries_TEXT,ds:_DATA
public _g
_g proc near
        push bp
        mov bp,sp
        sub sp,4
        fld dword ptr _@dd2_$5
        fstp dword ptr [bp-4]
        sub sp,8
        fld qword ptr _@dq0_$5M
        fstp qword ptr [bp-12]
        sub sp,10
        fld tbyte ptr _@dt2_$5E3
        fstp tbyte ptr [bp-22]
        sub sp,4
        fld dword ptr _@dd2_$5
        fstp dword ptr [bp-26]
        sub sp,8
        fld qword ptr _@dq2_$5
        fstp qword ptr [bp-34]
@@_g$ret:
        leave
        ret
_g endp
constant_pool_entries_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dd2_$5 dd 2.5
_@dq0_$5M dq -0.5
_@dt2_$5E3 dt 2.5E3
_@dq2_$5 dq 2.5
_DATA   ends
end
