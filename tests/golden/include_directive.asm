.386P
smart
jumps
locals @@
include dos.inc

_DATA   segment word public use16 'DATA'
_DATA   ends
end
