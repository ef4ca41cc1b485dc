#include "z.inc"
