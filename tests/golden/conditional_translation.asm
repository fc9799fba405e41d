.386P
smart
jumps
locals @@
_DEBUG@1 equ 1
 debug_on
 after_first_endif
 back

_DATA   segment word public use16 'DATA'
_DATA   ends
end
