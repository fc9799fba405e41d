.386P
smart
jumps
locals @@
_MAX@10 equ 10

_DATA   segment word public use16 'DATA'
public _x
_x dw 0FFh
public _y
_y dw _MAX@10
public _big
_big dd 100000
public _primes
_primes dw 2,3,5,_MAX@10
public _masks
_masks dd 1b,-7
public _pi
_pi dd 3.14
public _ds
_ds dq 1.5,-0.25
public _e
_e dt 2.5E3
public _scr
_scr dd 00B8000000h
public _ptrs
_ptrs dd 00B8000000h,00A0000010h
public _c
_c db 65
public _a
_a db "A"
public _s
_s db "Hi",10,"",0,""
public _bars
_bars db "a|b",0,""
public _empty
_empty db "",0,""
public _quote
_quote db "say ""hi""",0,""
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
