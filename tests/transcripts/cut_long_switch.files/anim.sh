#!/bin/sh
#
# You have directed Framewise to create a batch file (anim.sh) that will
# update an include file (vars.inc) that you have referenced in your POV 
# file (scene.pov).	The resolution you have chosen is 320 by 200.
# Parameters +a0.2 + +q9 +v  +x have been set.
#
#
#
#   You have directed Framewise to render 2 frames, starting at frame 1.
#   1 variable(s) will be referenced:
#
#
#    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
#    Name     Frame	 Value	Frame	Value	Frame   Value    Value
#
#	X	  1	  0.00	 2	 1.00	 0	 0.00	 1.00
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
#SBATCH --array=1-2
#$ -t 1-2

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
frames=2
variables=1
# What each render depends on beside its values: the switches, the size, the
# names and the per-frame command.
render_key=112bdec78d29661e
# The job whose values this file holds: each frame's record ends by naming
# its frame and this job, so that a file rewritten while the script runs is
# noticed instead of rendered.
job_stamp=d84a41f9ccdb46f9
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the last frame's last.
record_width=59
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
  exec "$renderer" -D ${threads:+"+WT$threads"} '+q9' '+v' '+a0.2' '+' '+x' '-p' +ft '+w320' '+h200' "$@"
}

# The per-frame command, given the image's name, where the job has one
# (after_command 1; the runtime calls it only then).
after_command=0
framewise_after() {
  framewise_exec "$1"
}
# [the fixed runtime: src/output/shell/runtime/*.sh, joined]
#declare X = 0.00; // frame 1 of job d84a41f9ccdb46f9     
#declare X = 1.00; // frame 2 of job d84a41f9ccdb46f9     
