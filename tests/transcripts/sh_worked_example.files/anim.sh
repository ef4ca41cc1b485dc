#!/bin/sh
#
# You have directed Framewise to create a batch file (anim.sh) that will
# update an include file (vars.inc) that you have referenced in your POV 
# file (scene.pov).	The resolution you have chosen is 320 by 200.
# Parameters +a0.30 +q9 +v  +x have been set.
#
#
#
#   You have directed Framewise to render 3 frames, starting at frame 1.
#   2 variable(s) will be referenced:
#
#
#    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
#    Name     Frame	 Value	Frame	Value	Frame   Value    Value
#
#	X	  1	  0.00	 3	 10.00	 0	 0.00	 5.00
#
#	Y	  1	  2.00	 3	 2.00	 2	 5.00	 3.00
#
# Renders the frames of this job with POV-Ray 3.7, or the program that the
# variable POVRAY names: with no arguments every frame in order, or just the
# frames named, numbered from 1 as above (./anim.sh --help tells more). The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame whose image this job made,
# whole, is skipped, so running the script again renders exactly the frames
# missing, or changed. Consecutive frames render in one start of the
# renderer, by its own animation loop with the clock held at 0; the scene
# sees the same frame_number and clock however its frame renders.
#   ./anim.sh -j 4                four renderers at once on this machine
#   sbatch ./anim.sh --array-task    an array job, 1 frame(s) a task
#   qsub -cwd -b y ./anim.sh --array-task    the same with Grid Engine
# Machines that share this folder may run it side by side. Lines may be
# added to or taken from this head (an #SBATCH line, say); the records at
# the end stay as they are.
#SBATCH --array=1-3
#$ -t 1-3

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# Functions run from traps, and the signal that ends the script, seem
# unreachable to shellcheck; command substitutions are written with
# backquotes, as bash 5.2 may lose a signal while it reads a $(...).
# shellcheck disable=SC2016,SC1003,SC2317,SC2006
set -f
# Nothing inherited changes how words split or where cd goes.
unset CDPATH IFS

scene='scene.pov'
include='vars.inc'
root='ANIM'
frames=3
variables=2
# What each render depends on beside its values: the switches, the size, the
# names and the per-frame command.
render_key=4e5c792ee5eef09b
# The job whose values this file holds: each frame's record ends by naming
# its frame and this job, so that a file rewritten while the script runs is
# noticed instead of rendered.
job_stamp=7d019a3d73719381
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the last frame's last.
record_width=80
# Frame N's image is the root, N - 1 + first_image in image_digits digits
# or more, and .tga.
first_image=0
image_digits=3
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=1
# Its messages name it as the job does, also where a scheduler runs a copy
# under another name.
me='anim.sh'

# The renderer with the job's switches and size, then the run's own: -D
# first, no preview, as the DOS renderer by default, so that a typed +d
# wins, as a typed +WT wins over the share of the cores.
framewise_render() {
  exec "$renderer" -D ${threads:+"+WT$threads"} '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w320' '+h200' "$@"
}

# The per-frame command, given the image's name, where the job has one
# (after_command 1; the runtime calls it only then).
after_command=1
framewise_after() {
  framewise_exec 'post' "$1"
}
# [the fixed runtime: src/output/shell/runtime/*.sh, joined]
#declare X = 0.00;
#declare Y = 2.00; // frame 1 of job 7d019a3d73719381       
#declare X = 5.00;
#declare Y = 5.00; // frame 2 of job 7d019a3d73719381       
#declare X = 10.00;
#declare Y = 2.00; // frame 3 of job 7d019a3d73719381      
