.386P
smart
jumps
locals @@
_a@b@3 equ 3

_DATA   segment word public use16 'DATA'
public _t
_t dw 3 dup(0)
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
