.386P
smart
jumps
locals @@

for_head_with_brace_and_comma_characters_TEXT   segment byte public use16 'CODE'
assume cs:for_head_with_brace_and_comma_characters_TEXT,ds:_DATA
public _START
_START proc far
        push bp
        mov bp,sp
        push "a"
        push 00
        mov word ptr [bp-2],","
        jmp @@__2
@@__1:
        inc word ptr [bp-4]
@@__2:
        push "{"
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp al,bl
        je @@__4
        mov word ptr [bp-2],"{"
        jmp @@__1
@@__4:
        mov word ptr [bp-2],")"
        jmp @@__6
@@__5:
        inc word ptr [bp-4]
@@__6:
        push "a"
        push word ptr [bp-2]
        pop ax
        pop bx
        cmp al,bl
        je @@__8
        jmp @@__5
@@__8:
@@_START$ret:
        leave
        ret
_START endp
for_head_with_brace_and_comma_characters_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends

_STACK   segment STACK 'STACK'
         db 4096 dup(?)
_STACK   ends
end
