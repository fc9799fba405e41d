.386P
smart
jumps
locals @@
   mov ah,9
  int 21h 
 mov al , "A"
 mov dx , offset msg
 db "say ""hi"""

_DATA   segment word public use16 'DATA'
_DATA   ends
end
