' Console routines of a library the program is linked with: declared here, defined there. '
_import none putnum ( int value ) ;
_far _import none beep ( ) ;
_import int unusedio ( ) ;
