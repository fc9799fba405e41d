const FROM_DEFS ;
