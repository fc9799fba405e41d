const FROM_MORE ;
