.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _z
_z dw 0
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
