#include "ball.inc"
