#include "../anim.inc"
