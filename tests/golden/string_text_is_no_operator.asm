.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _c
_c db 0
_DATA   ends

string_text_is_no_operator_TEXT   segment byte public use16 'CODE'
assume cs:string_text_is_no_operator_TEXT,ds:_DATA
public _f
_f proc near
        push bp
        mov bp,sp
        mov _c,"-"
        mov _c,"("
        mov _c,")"
        mov _c,"<"
        mov _c,"="
        mov _c,"["
        mov _c,"%"
@@_f$ret:
        leave
        ret
_f endp
string_text_is_no_operator_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
