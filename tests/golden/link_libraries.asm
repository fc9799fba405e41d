.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _x
_x dw 0
_DATA   ends
includelib lib/io.lib
includelib mylib.lib
includelib lib/sub\gfx.lib
includelib ..\other\lib.lib

_DATA   segment word public use16 'DATA'
_DATA   ends
end
