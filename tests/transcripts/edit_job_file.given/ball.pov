#include "anim.inc"
