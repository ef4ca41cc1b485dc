#
# Renders the frames of this job with POV-Ray 3.7, or the program that the
# variable POVRAY names: with no arguments every frame in order, or just the
# frames named, numbered from 1 as above (./@TEXT:SCRIPT_NAME@ --help tells more). The image of frame N is the root,
# N - 1 in three digits or more, and @TEXT:IMAGE_EXT@. A frame whose image this job made,
# whole, is skipped, so running the script again renders exactly the frames
# missing, or changed. Consecutive frames render in one start of the
# renderer, by its own animation loop with the clock held at 0; the scene
# sees the same frame_number and clock however its frame renders.
#   ./@TEXT:SCRIPT_NAME@ -j 4                four renderers at once on this machine
#   sbatch ./@TEXT:SCRIPT_NAME@ --array-task    an array job, @NUMBER:PER_TASK@ frame(s) a task
#   qsub -cwd -b y ./@TEXT:SCRIPT_NAME@ --array-task    the same with Grid Engine
# Machines that share this folder may run it side by side. Lines may be
# added to or taken from this head (an #SBATCH line, say); the records at
# the end stay as they are.
#SBATCH --array=1-@NUMBER:TASKS@
#$ -t 1-@NUMBER:TASKS@

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# Functions run from traps, and the signal that ends the script, seem
# unreachable to shellcheck; command substitutions are written with
# backquotes, as bash 5.2 may lose a signal while it reads a $(...).
# shellcheck disable=SC2016,SC1003,SC2317,SC2006
set -f
# Nothing inherited changes how words split or where cd goes.
unset CDPATH IFS
@CODE:CR@
scene=@WORD:SCENE@
include=@WORD:INCLUDE@
root=@WORD:ROOT@
frames=@NUMBER:FRAMES@
variables=@NUMBER:VARIABLES@
# What each render depends on beside its values: the switches, the size, the
# names and the per-frame command.
render_key=@HEX:RENDER_KEY@
# The job whose values this file holds: each frame's record ends by naming
# its frame and this job, so that a file rewritten while the script runs is
# noticed instead of rendered.
job_stamp=@HEX:JOB_STAMP@
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the last frame's last.
record_width=@NUMBER:WIDTH@
# Frame N's image is the root, N - 1 + first_image in image_digits digits
# or more, and @TEXT:IMAGE_EXT@.
first_image=@NUMBER:FIRST_IMAGE@
image_digits=@NUMBER:IMAGE_DIGITS@
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=@NUMBER:PER_TASK@@CODE:FRAME_TIMEOUT@@CODE:FPS@
# Its messages name it as the job does, also where a scheduler runs a copy
# under another name.
me=@WORD:SCRIPT@

# The renderer with the job's switches and size, then the run's own: -D
# first, no preview, as the DOS renderer by default, so that a typed +d
# wins, as a typed +WT wins over the share of the cores.
framewise_render() {
  exec "$renderer" -D ${threads:+"+WT$threads"}@WORDS:SWITCHES@ @WORDS:FORMAT@ @WORDS:SIZE@ "$@"
}

# The per-frame command, given the image's name, where the job has one
# (after_command 1; the runtime calls it only then).
after_command=@NUMBER:AFTER_COMMAND@
framewise_after() {
  framewise_exec@WORDS:AFTER@ "$1"
}
