#include "e.inc"
