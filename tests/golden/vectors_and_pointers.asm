.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _tab
_tab dw 4 dup(0)
public _scr
_scr dd 00B8000000h
_DATA   ends

vectors_and_pointers_TEXT   segment byte public use16 'CODE'
assume cs:vectors_and_pointers_TEXT,ds:_DATA
public _put
_put proc near
        push bp
        mov bp,sp
@@_put$ret:
        leave
        ret
_put endp
vectors_and_pointers_TEXT   ends

vectors_and_pointers_TEXT   segment byte public use16 'CODE'
assume cs:vectors_and_pointers_TEXT,ds:_DATA
public _main
_main proc near
        push bp
        mov bp,sp
        push 02
        push large 02
        push large 01
        mov ax,07
        push ax
        push word ptr [bp-2]
        pop bx
        mov ax,2
        mul bx
        mov di,ax
        pop ax
        mov _tab+di,ax
        push 01
        pop bx
        mov ax,2
        mul bx
        mov di,ax
        mov ax,word ptr _tab+di
        mov word ptr [bp-2],ax
        mov ax,"X"
        mov ecx,_scr
        mov bx,cx
        shr ecx,16
        mov es,cx
        mov byte ptr es:[bx],al
        push 01
        pop bx
        mov ax,4
        mul bx
        mov di,ax
        mov eax,dword ptr [bp-10]+di
        mov eax,eax
        mov eax,eax
        push eax
        push word ptr [bp-2]
        pop bx
        mov ax,4
        mul bx
        mov di,ax
        pop eax
        mov dword ptr [bp-10]+di,eax
        mov eax,_scr
        mov bx,ax
        shr eax,16
        mov es,ax
        push word ptr es:[bx]
        call near ptr _put
        add sp,2
@@_main$ret:
        leave
        ret
_main endp
vectors_and_pointers_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
