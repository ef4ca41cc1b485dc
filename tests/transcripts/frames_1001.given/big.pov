#include "big.inc"
