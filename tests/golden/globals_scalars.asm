.386P
smart
jumps
locals @@

_DATA   segment word public use16 'DATA'
public _c
_c db 0
public _i
_i dw 0
public _l
_l dd 0
public _f
_f dd 0
public _d
_d dq 0
public _t
_t dt 0
public _p
_p dd 0
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
