.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _x
_x dw 0
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
extrn _counter:unknown
extrn _scale:unknown
end
