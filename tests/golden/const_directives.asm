.386P
smart
jumps
locals @@
_A@1 equ 1
_MAX@M5 equ -5
_MASK@0FFh equ 0FFh
_BITS@101b equ 101b

_DATA   segment word public use16 'DATA'
public _x
_x dw _MAX@M5
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
