.386P
smart
jumps
locals @@

function_shapes_TEXT   segment byte public use16 'CODE'
assume cs:function_shapes_TEXT,ds:_DATA
public _near1
_near1 proc near
        push bp
        mov bp,sp
@@_near1$ret:
        leave
        ret
_near1 endp
function_shapes_TEXT   ends

function_shapes_TEXT   segment byte public use16 'CODE'
assume cs:function_shapes_TEXT,ds:_DATA
public _far1
_far1 proc far
        push bp
        mov bp,sp
@@_far1$ret:
        leave
        ret
_far1 endp
function_shapes_TEXT   ends

function_shapes_TEXT   segment byte public use16 'CODE'
assume cs:function_shapes_TEXT,ds:_DATA
public bare
bare proc near
        push bp
        mov bp,sp
@@_bare$ret:
        leave
        ret
bare endp
function_shapes_TEXT   ends

_DATA   segment word public use16 'DATA'
_DATA   ends
end
