.386P
smart
jumps
locals @@
_FROM_DEFS@1 equ 1
_FROM_STDIO@1 equ 1
_FROM_MORE@1 equ 1
_FROM_PLAIN@1 equ 1
 done

_DATA   segment word public use16 'DATA'
_DATA   ends
end
