.386P
smart
jumps
locals @@
_SIZE@16 equ 16
_HEXSIZE@10h equ 10h
_BINSIZE@101b equ 101b

_DATA   segment word public use16 'DATA'
public _buf
_buf db 80 dup(0)
public _tab
_tab dw 16 dup(0)
public _big
_big dd 16 dup(0)
public _d
_d dq 5 dup(0)
public _t
_t dt 32767 dup(0)
_DATA   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
