#
# What follows is the same in every script: the job's head above sets the
# job's names, sizes and numbers, framewise_render and framewise_after, and
# each frame's include file stands as a record at the end of the file.
#
# How a run goes: the frames asked for are sorted into those done and those
# to render; those to render are cut into runs of consecutive frames, each
# rendered by one start of the renderer in a folder of its own inside the
# run's private folder, .framewise-HOST-PID. While a run renders, a watcher
# finishes each frame that the renderer has gone on past: its image moves
# into place, its per-frame command runs, and a note of what made it goes
# into .framewise.done/ under the image's name. With -j N, N workers take
# the runs in turn. Each frame is claimed before it renders, so that runs
# sharing the folder never render it twice. A signal stops every process
# of the run, lets its claims go and removes the private folder; nothing
# else is left but whole images and their notes.
#
# Functions hand results back in variables named in their comment ("into
# image", read at once), and success or failure as their status. Names: the
# job's settings and the run's state stand bare and are set in one place
# (frames, run_dir, rendered); a function's own scratch names that live
# across a call begin with its short name and an underscore (work_first in
# framewise_work, take_first in framewise_take_frames), so that one
# function's never overwrites another's; a counter that no call crosses
# may stay short (n, f). Command substitutions
# are written with backquotes: bash 5.2 loses a signal that comes while it
# reads a $(...), about once in a hundred (the trap's own text then fails
# to parse), and a TERM lost is a run that goes on.
# shellcheck disable=SC2154,SC2317,SC2006
# The most frames one start of the renderer takes on: a failure costs at
# most that many frames' worth of include file to parse.
most_in_run=50
# What stat tells of an image, as its identity: size, time of change,
# time of its last change of any kind, file number. Decided frames and
# finished ones read it the same way.
identity_format='%s %y | %z @ %i'
# And a made image's and the scene's files' look: their identity after
# the time of their last change in seconds, which tells how long a frame
# took.
look_format="%Y $identity_format"
newline='
'
# How often a live run says so, and how long one stays silent before
# other runs take its claims over: well beyond the minute for which NFS
# may show a file's times as they were.
beat=15
silence_limit=300
# How long a renderer that is told to stop has before it is killed.
grace=10
# The last bytes of every whole image: the renderer writes the Targa
# footer last, so an image cut short by a kill lacks it.
whole_image_end=TRUEVISION-XFILE..
# And of a whole PNG image: its IEND chunk, in hexadecimal.
whole_png_end=49454e44ae426082
# The last line of the note of a frame made whole whose per-frame command
# failed.
after_pending="per-frame command to run"

# Each set here, none taken from the environment. The images' root, which
# drafts put in their own folder.
image_root=$root
image_ext=tga
draft_words=
line_start=
count=0
skipped=0
renderer_pid=
prefixer_pid=
watcher_pid=
after_pid=
napper_pid=
moving=
beater_pid=
workers=
claimed=
worker=0
others=0
run_dir=
work=
holding=
held=
on_signal=framewise_stopped
have_stat=
# The script's own file, whose records it reads.
script_file=$0
# The frames a second of the job's video: the job's, or 24.
fps=${job_fps:-24}
rendered=0
failed=0

framewise_say() {
  printf '%s%s: %s\n' "$line_start" "$me" "$1" >&2
}

# A frame's line: on a terminal without a line end, to be written over by
# the next line.
framewise_say_frame() {
  if [ -n "$line_start" ]; then printf '%s%s: %s' "$line_start" "$me" "$1" >&2; else framewise_say "$1"; fi
}

framewise_fail() {
  framewise_say "$1"
  exit "${2:-1}"
}

# Milliseconds since 1970 into now; whole seconds where date knows no %N.
framewise_now() {
  now=`date +%s%N`
  case $now in
    *[!0-9]* | ????????? | ?????????? ) now=$((`date +%s` * 1000)) ;;
    *) now=${now%??????} ;;
  esac
}

# $1 milliseconds as seconds with one decimal, into took.
framewise_seconds() {
  took="$(($1 / 1000)).$(($1 % 1000 / 100)) s"
}

# $1 seconds as the time left of a frame's line, into left.
framewise_time_left() {
  if [ "$1" -ge 5400 ]; then
    left=", about $((($1 + 1800) / 3600)) h left"
  elif [ "$1" -ge 120 ]; then
    left=", about $((($1 + 30) / 60)) min left"
  else
    left=", about $1 s left"
  fi
}

