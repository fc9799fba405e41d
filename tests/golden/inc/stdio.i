const FROM_STDIO ;
? ifdef UNDECLARED ;
