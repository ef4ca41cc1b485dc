#!/bin/sh
#
# You have directed Framewise to create a batch file (ball-keys.sh) that will
# update an include file (anim.inc) that you have referenced in your POV 
# file (ball.pov).	The resolution you have chosen is 320 by 240.
# Parameters +a0.30 +q9 +v  +x have been set.
#
#
#
#   You have directed Framewise to render 24 frames, starting at frame 1.
#   3 variable(s) will be referenced:
#
#
#    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
#    Name     Frame	 Value	Frame	Value	Frame   Value    Value
#
#	BALL	  1	  -2.00	 24	 2.00	 0	 0.00	 0.00
#	  BALL moves through its keys, in-out where a key names no easing:
#	    1 -2.00, 24 2.00
#
#	HOP	  1	  0.00	 24	 0.00	 0	 0.00	 0.00
#	  HOP moves through its keys, linear where a key names no easing:
#	    1 0.00 out, 6 1.20 in, 11 0.00 out, 15 0.50 in,
#	    19 0.00 hold, 24 0.00
#
#	SPIN	  1	  0.00	 24	 0.00	 0	 0.00	 0.00
#	  SPIN moves through its keys, spline where a key names no easing:
#	    1 0.00, 8 60.00, 16 -30.00, 24 0.00
#
# Renders the frames of this job with POV-Ray 3.7, or the program that the
# variable POVRAY names: with no arguments every frame in order, or just the
# frames named, numbered from 1 as above (./ball-keys.sh --help tells more). The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame whose image this job made,
# whole, is skipped, so running the script again renders exactly the frames
# missing, or changed. Consecutive frames render in one start of the
# renderer, by its own animation loop with the clock held at 0; the scene
# sees the same frame_number and clock however its frame renders.
#   ./ball-keys.sh -j 4                four renderers at once on this machine
#   sbatch ./ball-keys.sh --array-task    an array job, 1 frame(s) a task
#   qsub -cwd -b y ./ball-keys.sh --array-task    the same with Grid Engine
# Machines that share this folder may run it side by side. Lines may be
# added to or taken from this head (an #SBATCH line, say); the records at
# the end stay as they are.
#SBATCH --array=1-24
#$ -t 1-24

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# Functions run from traps, and the signal that ends the script, seem
# unreachable to shellcheck; command substitutions are written with
# backquotes, as bash 5.2 may lose a signal while it reads a $(...).
# shellcheck disable=SC2016,SC1003,SC2317,SC2006
set -f
# Nothing inherited changes how words split or where cd goes.
unset CDPATH IFS

scene='ball.pov'
include='anim.inc'
root='KEYS'
frames=24
variables=3
# What each render depends on beside its values: the switches, the size, the
# names and the per-frame command.
render_key=55e67fac829e74ff
# The job whose values this file holds: each frame's record ends by naming
# its frame and this job, so that a file rewritten while the script runs is
# noticed instead of rendered.
job_stamp=5ebe8646bc5ba549
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the last frame's last.
record_width=108
# Frame N's image is the root, N - 1 + first_image in image_digits digits
# or more, and .tga.
first_image=0
image_digits=3
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=1
# Its messages name it as the job does, also where a scheduler runs a copy
# under another name.
me='ball-keys.sh'

# The renderer with the job's switches and size, then the run's own: -D
# first, no preview, as the DOS renderer by default, so that a typed +d
# wins, as a typed +WT wins over the share of the cores.
framewise_render() {
  exec "$renderer" -D ${threads:+"+WT$threads"} '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w320' '+h240' "$@"
}

# The per-frame command, given the image's name, where the job has one
# (after_command 1; the runtime calls it only then).
after_command=0
framewise_after() {
  framewise_exec "$1"
}
# [the fixed runtime: src/output/shell/runtime/*.sh, joined]
#declare BALL = -2.00;
#declare HOP = 0.00;
#declare SPIN = 0.00; // frame 1 of job 5ebe8646bc5ba549       
#declare BALL = -1.98;
#declare HOP = 0.43;
#declare SPIN = 6.73; // frame 2 of job 5ebe8646bc5ba549       
#declare BALL = -1.94;
#declare HOP = 0.77;
#declare SPIN = 17.14; // frame 3 of job 5ebe8646bc5ba549      
#declare BALL = -1.86;
#declare HOP = 1.01;
#declare SPIN = 29.39; // frame 4 of job 5ebe8646bc5ba549      
#declare BALL = -1.76;
#declare HOP = 1.15;
#declare SPIN = 41.63; // frame 5 of job 5ebe8646bc5ba549      
#declare BALL = -1.62;
#declare HOP = 1.20;
#declare SPIN = 52.04; // frame 6 of job 5ebe8646bc5ba549      
#declare BALL = -1.46;
#declare HOP = 1.15;
#declare SPIN = 58.78; // frame 7 of job 5ebe8646bc5ba549      
#declare BALL = -1.26;
#declare HOP = 1.01;
#declare SPIN = 60.00; // frame 8 of job 5ebe8646bc5ba549      
#declare BALL = -1.03;
#declare HOP = 0.77;
#declare SPIN = 55.11; // frame 9 of job 5ebe8646bc5ba549      
#declare BALL = -0.78;
#declare HOP = 0.43;
#declare SPIN = 45.23; // frame 10 of job 5ebe8646bc5ba549     
#declare BALL = -0.49;
#declare HOP = 0.00;
#declare SPIN = 31.96; // frame 11 of job 5ebe8646bc5ba549     
#declare BALL = -0.17;
#declare HOP = 0.22;
#declare SPIN = 16.88; // frame 12 of job 5ebe8646bc5ba549     
#declare BALL = 0.17;
#declare HOP = 0.38;
#declare SPIN = 1.55; // frame 13 of job 5ebe8646bc5ba549       
#declare BALL = 0.49;
#declare HOP = 0.47;
#declare SPIN = -12.42; // frame 14 of job 5ebe8646bc5ba549     
#declare BALL = 0.78;
#declare HOP = 0.50;
#declare SPIN = -23.47; // frame 15 of job 5ebe8646bc5ba549     
#declare BALL = 1.03;
#declare HOP = 0.47;
#declare SPIN = -30.00; // frame 16 of job 5ebe8646bc5ba549     
#declare BALL = 1.26;
#declare HOP = 0.38;
#declare SPIN = -31.79; // frame 17 of job 5ebe8646bc5ba549     
#declare BALL = 1.46;
#declare HOP = 0.22;
#declare SPIN = -30.23; // frame 18 of job 5ebe8646bc5ba549     
#declare BALL = 1.62;
#declare HOP = 0.00;
#declare SPIN = -26.22; // frame 19 of job 5ebe8646bc5ba549     
#declare BALL = 1.76;
#declare HOP = 0.00;
#declare SPIN = -20.63; // frame 20 of job 5ebe8646bc5ba549     
#declare BALL = 1.86;
#declare HOP = 0.00;
#declare SPIN = -14.33; // frame 21 of job 5ebe8646bc5ba549     
#declare BALL = 1.94;
#declare HOP = 0.00;
#declare SPIN = -8.20; // frame 22 of job 5ebe8646bc5ba549      
#declare BALL = 1.98;
#declare HOP = 0.00;
#declare SPIN = -3.13; // frame 23 of job 5ebe8646bc5ba549      
#declare BALL = 2.00;
#declare HOP = 0.00;
#declare SPIN = 0.00; // frame 24 of job 5ebe8646bc5ba549       
