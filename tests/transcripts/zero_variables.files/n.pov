#include "n.inc"
