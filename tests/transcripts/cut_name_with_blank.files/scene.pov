#include "vars.inc"
