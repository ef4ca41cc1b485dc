// A ball that rolls across, hops and lands, and a box that turns to and fro.
// Framewise's script rewrites anim.inc before every frame with one #declare
// line per variable: BALL (where the ball is), HOP (how high it is) and SPIN
// (how far the box has turned). The DOS batch file writes those lines
// without semicolons, as scenes of this era were written, hence the version
// line; the shell script ends each with one, which that version takes too.
#version 3.0;
#include "anim.inc"

camera { location <0, 2.5, -7> look_at <0, 0.6, 0> }
light_source { <4, 9, -8> color rgb 1 }
background { color rgb <0.55, 0.7, 0.95> }

plane { y, 0 pigment { checker color rgb 1 color rgb 0.25 } }

sphere {
  <BALL, 0.6 + HOP, 0>, 0.6
  pigment { color rgb <0.9, 0.15, 0.1> }
  finish { phong 0.8 }
}

box {
  <-0.7, 0, -0.7>, <0.7, 1.4, 0.7>
  rotate y * SPIN
  translate <0, 0, 2.5>
  pigment { color rgb <0.15, 0.3, 0.9> }
}
