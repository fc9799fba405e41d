' An interface file that uses itself without a guard. '
use self_use ;
