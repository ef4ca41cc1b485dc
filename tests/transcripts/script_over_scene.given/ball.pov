#include "anim.inc"
sphere { <X, 0, 0>, 1 }
