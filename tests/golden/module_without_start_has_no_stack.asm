.386P
smart
jumps
locals @@

module_without_start_has_no_stack_TEXT   segment byte public use16 'CODE'
assume cs:module_without_start_has_no_stack_TEXT,ds:_DATA
public _ring
_ring proc near
        push bp
        mov bp,sp
        call far ptr _beep
@@_ring$ret:
        leave
        ret
_ring endp
module_without_start_has_no_stack_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
extrn _beep:far
end
