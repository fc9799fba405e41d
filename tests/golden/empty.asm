.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
_DATA   ends
end
