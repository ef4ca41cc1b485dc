#include "v.inc"
