.386P
smart
jumps
locals @@

call_statements_free_a_floating_result_TEXT   segment byte public use16 'CODE'
assume cs:call_statements_free_a_floating_result_TEXT,ds:_DATA
public _h
_h proc near
        push bp
        mov bp,sp
        fld qword ptr _@dq1_$5
        jmp @@_h$ret
@@_h$ret:
        leave
        ret
_h endp
call_statements_free_a_floating_result_TEXT   ends

call_statements_free_a_floating_result_TEXT   segment byte public use16 'CODE'
assume cs:call_statements_free_a_floating_result_TEXT,ds:_DATA
public _k
_k proc near
        push bp
        mov bp,sp
        mov ax,01
        jmp @@_k$ret
@@_k$ret:
        leave
        ret
_k endp
call_statements_free_a_floating_result_TEXT   ends

call_statements_free_a_floating_result_TEXT   segment byte public use16 'CODE'
assume cs:call_statements_free_a_floating_result_TEXT,ds:_DATA
public _g
_g proc near
        push bp
        mov bp,sp
        call near ptr _h
        ffree st(0)
        call near ptr _k
@@_g$ret:
        leave
        ret
_g endp
call_statements_free_a_floating_result_TEXT   ends

_DATA   segment word public use16 'DATA'
_@dq1_$5 dq 1.5
_DATA   ends
end
