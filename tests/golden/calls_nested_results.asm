.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _g
_g dw 0
_DATA   ends

calls_nested_results_TEXT   segment byte public use16 'CODE'
assume cs:calls_nested_results_TEXT,ds:_DATA
public _show
_show proc near
        push bp
        mov bp,sp
@@_show$ret:
        leave
        ret
_show endp
calls_nested_results_TEXT   ends

calls_nested_results_TEXT   segment byte public use16 'CODE'
assume cs:calls_nested_results_TEXT,ds:_DATA
public _twice
_twice proc near
        push bp
        mov bp,sp
        push 02
        push word ptr [bp+4]
        pop ax
        pop bx
        mul bx
        jmp @@_twice$ret
@@_twice$ret:
        leave
        ret
_twice endp
calls_nested_results_TEXT   ends

calls_nested_results_TEXT   segment byte public use16 'CODE'
assume cs:calls_nested_results_TEXT,ds:_DATA
public _main
_main proc near
        push bp
        mov bp,sp
        push 05
        push large 070000
        push word ptr [bp-2]
        call near ptr _show
        add sp,6
        push 03
        push word ptr [bp-2]
        pop ax
        pop bx
        add ax,bx
        push ax
        call near ptr _twice
        add sp,2
        mov _g,ax
        push large 0-1
        push _g
        call near ptr _twice
        add sp,2
        push ax
        call near ptr _show
        add sp,6
@@_main$ret:
        leave
        ret
_main endp
calls_nested_results_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
