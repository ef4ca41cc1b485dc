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
# N - 1 in three digits or more, and .tga. A frame that this job has made is
# skipped, so running the script again renders exactly the frames missing,
# or changed. Consecutive frames render in one start of the renderer, by its
# own animation loop with the clock held at 0.
#   ./anim.sh -j 4                four renderers at once on this machine
#   sbatch ./anim.sh --array-task    an array job, 1 frame(s) a task
# Machines that share this folder may run it side by side.
#SBATCH --array=1-3

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# Functions run from traps, and the signal that ends the script, seem
# unreachable to shellcheck.
# shellcheck disable=SC2016,SC1003,SC2317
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
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=80
first_record=333       
# Frame N's image is the root, N - 1 + first_image in image_digits digits
# or more, and .tga.
first_image=0
image_digits=3
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=1
# The most frames one start of the renderer takes on: a failure costs at
# most that many frames' worth of include file to parse.
most_in_run=50

# Its messages name it as the job does, also where a scheduler runs a copy
# under another name.
me='anim.sh'
# On a terminal, what goes back to the start of the line and clears it, so
# that each frame's line stands in place of the one before; else nothing.
line_start=

# -D first: no preview, as the DOS renderer by default, and a typed +d wins,
# as a typed +WT wins over the share of the cores (none where one renderer
# has the machine). Frames $1 to $2 render by
# the renderer's own loop, into frameN.tga with N in as many digits as $2;
# one frame alone renders as a single image, into frame.tga: the loop over
# one frame has no clock.
# It reads each argument as options again, so a blank, a quote or an = in a
# name would break it: it is given the scene and its folder from the
# frame's folder, as ../../NAME and ../.. where the scene stands beside the
# script under a plain name, or else through links of their own there,
# names no include file can have.
framewise_render() {
  if [ "$1" -eq "$2" ]; then set --; else set -- "+KFI$1" "+KFF$2" +KI0 +KF0; fi
  exec "$renderer" -D ${threads:+"+WT$threads"} '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w320' '+h200' "+I$scene_arg" "+L$library_arg" +Oframe.tga "$@"
}

framewise_after() {
  printf %s "$line_start" >&2
  command -- 'post' "$1"
}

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
  now=$(date +%s%N)
  case $now in
    *[!0-9]* | ????????? | ?????????? ) now=$(($(date +%s) * 1000)) ;;
    *) now=${now%??????} ;;
  esac
}

# $1 milliseconds as seconds with one decimal, into took.
framewise_seconds() {
  took="$(($1 / 1000)).$(($1 % 1000 / 100)) s"
}

# Frame $1's image name, into image, and its note's, into done_note.
framewise_image() {
  image=$(($1 - 1 + first_image))
  while [ ${#image} -lt "$image_digits" ]; do image=0$image; done
  image=$root$image.tga
  done_note=.framewise.done/$image
}

# Frame $1's include file, into record, and its values alone, without the
# job's stamp, into values: empty without variables. It must end by naming
# frame $1 of this job; anything else is a file that changed since this run
# began, and nothing more is rendered from it.
framewise_record() {
  record=
  values=
  if [ "$variables" -gt 0 ]; then
    record=$(dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count=1 2>/dev/null) ||
      framewise_fail "frame $1: cannot read its include file from $0"
    record=${record%"${record##*[! ]}"}
    case $record in
      *"// frame $1 of job $job_stamp") ;;
      *) framewise_fail "frame $1: $0 has changed since this run began; run it again" ;;
    esac
    values=${record% // frame *}
  fi
}

# A frame is done when its image was made by a render of this frame's values,
# switches, size, names and per-frame command, and of the scene as it reads
# now, and its per-frame command then succeeded: a note of all that stands
# in .framewise.done/ under the image's name, written after the image.
# Anything else at the image's name, or an image changed after its note, is
# rendered over.
# The note of a frame rendered with values $1, into made_by: the values
# without the job's stamp, as another job with the same values for the frame
# made the same image.
framewise_made_by() {
  made_by="$render_key $scene_sum
$1"
}

framewise_is_done() {
  framewise_image "$1"
  case $image in
    /*) image_path=$image ;;
    *) image_path=./$image ;;
  esac
  [ -z "$force" ] && [ -f "$image" ] && [ -s "$image" ] && [ -f "$done_note" ] && framewise_record "$1" &&
    framewise_made_by "$values" &&
    [ "$(cat -- "$done_note")" = "$made_by" ] && [ -z "$(find "$image_path" -newer "$done_note")" ]
}

# Frame $1 as the renderer names it in its own folder, into made; no
# number for a frame rendered alone.
framewise_made_name() {
  made=$1
  if [ "$digits" -eq 0 ]; then made=; fi
  while [ ${#made} -lt "$digits" ]; do made=0$made; done
  made=$work/frame$made
}

# Whether the renderer has gone on past frame $1: then its image is whole.
framewise_moved_on() {
  framewise_made_name $(($1 + 1))
  [ -e "$made.pov-state" ] || [ -e "$made.tga" ]
}

# Whether frame $1 ended whole in a render that then failed: its image
# stands and the renderer's state of it is gone.
framewise_ended_whole() {
  framewise_made_name "$1"
  [ -f "$made.tga" ] && [ ! -e "$made.pov-state" ]
}

# One line for frame $1 as it ends, and its mark in the run's tally, a line
# of r for rendered or f for failed. With -j, the time left, from the pace
# so far.
framewise_tell() {
  printf '%s\n' "$2" >> "$run_dir/tally"
  left=
  if [ "$jobs" -gt 1 ] && [ "$2" = r ]; then
    ended=$(($(wc -c < "$run_dir/tally") / 2))
    if [ "$ended" -lt "$count" ]; then
      left=$(((now - started) * (count - ended) / ended / 1000))
      if [ "$left" -ge 5400 ]; then
        left=", about $(((left + 1800) / 3600)) h left"
      elif [ "$left" -ge 120 ]; then
        left=", about $(((left + 30) / 60)) min left"
      else
        left=", about $left s left"
      fi
    fi
  fi
  if [ "$2" = r ]; then
    framewise_say_frame "frame $1 of $frames, $image: $3$left"
  elif framewise_say "frame $1 of $frames, $image: $3" 2> "$run_dir/message-$run_number"; then
    # In one write, so that other renderers' lines do not come between the
    # lines of a log: bash writes a line at a time, cat what it reads.
    cat -- "$run_dir/message-$run_number" >&2
  else
    framewise_say "frame $1 of $frames, $image: $3"
  fi
}

# Frame $1's image into place, its per-frame command, its note: of the
# values it was rendered with, as the run's include file gave them. Its time
# runs from the end of the frame before, or from the start of the run.
framewise_finish() {
  framewise_image "$1"
  values=
  if [ "$variables" -gt 0 ]; then
    while IFS= read -r line; do
      values="$values${values:+
}$line"
    done < "$run_dir/values-$1"
  fi
  framewise_made_by "$values"
  framewise_made_name "$1"
  framewise_now
  framewise_seconds $((now - frame_start))
  frame_start=$now
  if [ ! -f "$made.tga" ]; then
    framewise_failed "$1" "the renderer made no image"
  elif ! mv -f -- "$made.tga" "$image"; then
    framewise_failed "$1" "cannot move its image to $image"
  elif framewise_after "$image" < /dev/null; then
    # Written in place: a note cut short by a kill only matches nothing.
    if { [ -d "${done_note%/*}" ] || mkdir -p -- "${done_note%/*}"; } && printf '%s\n' "$made_by" > "$done_note"; then
      framewise_tell "$1" r "$took"
    else
      framewise_failed "$1" "cannot note it as done in .framewise.done"
    fi
  else
    framewise_failed "$1" "the per-frame command failed with status $?"
  fi
}

framewise_failed() {
  : > "$run_dir/failed"
  framewise_tell "$1" f "failed: $2"
}

# In the background while the renderer runs: each frame that the renderer
# has gone on past is finished at once. The stop file says the renderer has
# ended, and USR1 cuts the nap short (one sent before the trap stands is
# ignored, not fatal); the frame to go on from is left in the folder for
# the run. A run being stopped ends it too, should its TERM have been lost.
framewise_watch() {
  napping=
  trap 'stop=1; if [ -n "$napping" ]; then kill "$napping" 2>/dev/null; fi' USR1
  stop=
  n=$1
  while :; do
    while [ "$n" -lt "$2" ] && framewise_moved_on "$n"; do
      framewise_finish "$n"
      n=$((n + 1))
      printf '%s %s\n' "$n" "$frame_start" > "$run_dir/next-$run_number"
    done
    if [ -n "$stop" ] || [ -e "$run_dir/stop-$run_number" ] || ! framewise_going; then break; fi
    # Away from the script's output, which a caller may read to its end.
    sleep "$nap" > /dev/null 2>&1 &
    napping=$!
    # A nap cut short just before this wait is reported by busybox sh as
    # "Terminated" unless its words go nowhere.
    wait "$napping" 2>/dev/null
    napping=
  done
}

# Frames $1 to $2 in one start of the renderer, in a folder of their own;
# next is then the frame after the last one handled. A failing frame ends
# the run there: its log is kept beside its image.
framewise_run() {
  # The last run's folder goes now; the last of all with the run's folder.
  if [ -n "$work" ]; then rm -rf -- "$work"; fi
  work=$run_dir/$run_number
  mkdir -- "$work" || framewise_fail "frame $1: cannot make a folder in $run_dir"
  if [ "$library_arg" = ../.. ]; then :; elif ln -s -- "$scene_path" "$work/$scene_arg" &&
    ln -s -- "$scene_dir" "$work/$library_arg"; then :; else
    framewise_fail "frame $1: cannot link the scene into $work"
  fi
  # The include file chooses each frame's record by its number, or is the
  # one frame's record. Without variables the scene's own include file
  # stands, as in DOS.
  if [ "$variables" -gt 0 ]; then
    case $include in
      */*) mkdir -p -- "$work/${include%/*}" || framewise_fail "frame $1: cannot make the include file's folder" ;;
    esac
    if [ "$1" -eq "$2" ]; then
      # The values alone, for the frame's note once it is made.
      framewise_record "$1"
      if printf '%s\n' "$record" > "$work/$include" && printf '%s\n' "$values" > "$run_dir/values-$1"
      then :; else
        framewise_fail "frame $1: cannot write the include file"
      fi
    else
      dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count="$(($2 - $1 + 1))" 2>/dev/null |
        awk -v n="$1" -v last="$2" -v stamp="$job_stamp" -v values_file="$run_dir/values-" '
          BEGIN { print "#switch (frame_number)" }
          { sub(/ +$/, ""); lines = lines $0 "\n" }
          /\/\/ frame [0-9]+ of job [0-9a-f]+$/ {
            if ($0 !~ ("// frame " n " of job " stamp "$")) { bad = 1; exit }
            printf "#case (%d)\n%s#break\n", n, lines
            # The values alone, for the frame'"'"'s note once it is made.
            values = values_file n
            sub(/ \/\/ frame [0-9]+ of job [0-9a-f]+\n$/, "\n", lines)
            printf "%s", lines > values
            close(values)
            lines = ""
            n++
          }
          END { if (bad || n != last + 1) exit 3; print "#end" }' > "$work/$include" ||
        framewise_fail "frames $1 to $2: $0 has changed since this run began; run it again"
    fi
  fi
  digits=${#2}
  if [ "$1" -eq "$2" ]; then digits=0; fi
  framewise_hold
  if [ -n "$verbose" ]; then
    (framewise_going && cd "$work" && framewise_render "$1" "$2") &
  else
    (framewise_going && cd "$work" && framewise_render "$1" "$2") > "$work/render.log" 2>&1 &
  fi
  renderer_pid=$!
  framewise_release
  # A frame alone is finished once its renderer ends: no watcher.
  if [ "$1" -lt "$2" ]; then
    if [ -z "$nap" ]; then
      # The pause between looks for finished frames: a tenth of a second
      # where sleep takes fractions.
      nap=0.1
      sleep 0.01 2>/dev/null || nap=1
    fi
    trap '' USR1
    framewise_hold
    framewise_watch "$1" "$2" &
    watcher_pid=$!
    framewise_release
    trap - USR1
  fi
  wait "$renderer_pid"
  rendered=$?
  renderer_pid=
  if [ -n "$watcher_pid" ]; then
    : > "$run_dir/stop-$run_number"
    kill -USR1 "$watcher_pid" 2>/dev/null
    wait "$watcher_pid"
    watcher_pid=
  fi
  n=$1
  if [ -f "$run_dir/next-$run_number" ]; then read -r n frame_start < "$run_dir/next-$run_number"; fi
  if [ "$rendered" -eq 0 ]; then
    while [ "$n" -le "$2" ]; do
      framewise_finish "$n"
      n=$((n + 1))
    done
  else
    while [ "$n" -le "$2" ] && framewise_ended_whole "$n"; do
      framewise_finish "$n"
      n=$((n + 1))
    done
    if [ "$n" -le "$2" ]; then
      framewise_image "$n"
      log=${image%.tga}.log
      if [ -z "$verbose" ] && mv -f -- "$work/render.log" "$log"; then
        framewise_failed "$n" "the renderer ended with status $rendered; its log, $log, ends:
$(tail -n 12 -- "$log" | sed 's/^/    /')"
      else
        framewise_failed "$n" "the renderer ended with status $rendered"
      fi
      n=$((n + 1))
    fi
  fi
}

# The runs of frames listed in the run's folder, in turn; with -j, each
# worker takes the next run that no other has taken. After a failure no
# new run begins.
framewise_work() {
  run_number=0
  while read -r first last; do
    run_number=$((run_number + 1))
    if [ -e "$run_dir/failed" ] || ! framewise_going; then break; fi
    if [ "$jobs" -eq 1 ] || mkdir -- "$run_dir/taken-$run_number" 2>/dev/null; then
      framewise_run "$first" "$last"
    fi
  done < "$run_dir/runs"
}

# What is running stops, is waited for, and the run's folder goes: never a
# folder that this run did not make.
# Each set here, none taken from the environment.
renderer_pid=
watcher_pid=
workers=
run_dir=
work=
# The processes numbered, stopped and waited for.
framewise_stop() {
  for pid; do kill -TERM "$pid" 2>/dev/null; done
  for pid; do wait "$pid" 2>/dev/null; done
}
framewise_clean() {
  if [ -n "$run_dir" ]; then rm -f -- "$run_dir/going"; fi
  # Numbers only, split at blanks; an empty one drops out.
  # shellcheck disable=SC2086
  framewise_stop $renderer_pid $watcher_pid $workers
  renderer_pid=
  watcher_pid=
  workers=
  if [ -n "$run_dir" ]; then rm -rf -- "$run_dir"; fi
  run_dir=
}
# Stopped by signal $1: a frame's line on a terminal goes too, and the
# script ends by that signal.
framewise_stopped() {
  framewise_clean
  printf %s "$line_start" >&2
  trap - "$1"
  kill -s "$1" $$
}
# Between a change and the variable that records it (a folder made, a
# process started), a signal waits until the record is set, so that the
# cleanup knows all there is to undo.
holding=
held=
on_signal=framewise_stopped
framewise_hold() {
  holding=1
}
framewise_release() {
  holding=
  if [ -n "$held" ]; then $on_signal "$held"; fi
}
framewise_signal() {
  if [ -n "$holding" ]; then held=$1; else $on_signal "$1"; fi
}
trap framewise_clean EXIT
trap 'framewise_signal HUP' HUP
trap 'framewise_signal INT' INT
trap 'framewise_signal TERM' TERM

# Whether the run goes on. Its mark goes before its processes are
# stopped: one just started may lose the signal (the shell's handler still
# stands in it for a moment), and then stops by the mark at its next look.
framewise_going() {
  [ -e "$run_dir/going" ]
}

# The run's folder, named for this machine and this run's number; one left
# by another run of the same number (used again in a container, say) is
# passed over. Folders of this machine's runs that are gone (killed, say)
# are removed; those of runs still alive, or of other machines, are left.
framewise_make_run_dir() {
  host=$(uname -n)
  case $host in
    *[!A-Za-z0-9.]*) host=$(printf '%s' "$host" | tr -c 'A-Za-z0-9.' _) ;;
  esac
  set +f
  for old in .framewise-"$host"-*; do
    pid=${old#.framewise-"$host"-}
    pid=${pid%%-*}
    case $pid in '' | *[!0-9]*) continue ;; esac
    if [ ! -d "$old" ] || [ "$pid" = $$ ]; then continue; fi
    if [ -d /proc/self ]; then
      if [ -d "/proc/$pid" ]; then continue; fi
    elif kill -0 "$pid" 2>/dev/null; then
      continue
    fi
    rm -rf -- "$old"
  done
  set -f
  attempt=0
  name=.framewise-$host-$$
  framewise_hold
  until mkdir -- "$name" 2>/dev/null; do
    attempt=$((attempt + 1))
    if [ "$attempt" -gt 99 ]; then framewise_fail "cannot make a folder .framewise-$host-$$-N here"; fi
    name=.framewise-$host-$$-$attempt
  done
  run_dir=$name
  framewise_release
  : > "$run_dir/going" || framewise_fail "cannot write in $run_dir"
}

# A worker stopped by the script: its renderer stops and is waited for.
framewise_clean_worker() {
  # Numbers only, split at blanks; an empty one drops out.
  # shellcheck disable=SC2086
  framewise_stop $renderer_pid $watcher_pid
  exit 143
}

framewise_usage() {
  printf '%s\n' "usage: $0 [-j N] [--force] [--verbose] [FRAME | FIRST-LAST]..." \
    "       $0 --array-task [--frames-per-task K] [-j N] [--force] [--verbose]" \
    "       $0 --include FRAME" \
    "Renders the frames named, numbered 1 to $frames, or all of them; a frame" \
    "that this job has made is skipped unless --force is given." \
    "-j N, --jobs N: N renderers at once, sharing the cores." \
    "--verbose: the renderer's own output instead of a log per run of frames." \
    "--array-task: the frames of this task of an array job, from the" \
    "  scheduler's index (SLURM_ARRAY_TASK_ID, SGE_TASK_ID, PBS_ARRAY_INDEX," \
    "  LSB_JOBINDEX from 1; JOB_COMPLETION_INDEX, AWS_BATCH_JOB_ARRAY_INDEX" \
    "  from 0): task I renders frames (I-1)*K+1 to I*K, K being $per_task unless" \
    "  --frames-per-task says." \
    "--include FRAME: that frame's include file, on standard output."
}

# A whole number of at most 5 digits, leading zeros dropped, into n.
framewise_number() {
  n=${1#"${1%%[!0]*}"}
  case $n in
    '' | *[!0-9]*) return 1 ;;
  esac
  [ ${#n} -le 5 ]
}

# A frame of this job, into n; anything else ends the script with status 2.
framewise_frame_number() {
  if framewise_number "$1" && [ "$n" -le "$frames" ]; then return 0; fi
  framewise_fail "not a frame of this job of $frames frames: $1" 2
}

# A count of at least 1 for option $1, into n.
framewise_count() {
  if framewise_number "$2" && [ "$n" -gt 0 ]; then return 0; fi
  framewise_fail "$1 needs a count of at least 1, not: $2" 2
}

# Frames $1 to $2 at the end of the list of frames to render.
framewise_add_frames() {
  next=$1
  while [ "$next" -le "$2" ]; do
    list="$list $next"
    next=$((next + 1))
  done
}

framewise_main() {
  force=
  array_task=
  verbose=
  jobs=1
  list=
  while [ $# -gt 0 ]; do
    case $1 in
      --help)
        framewise_usage
        exit 0
        ;;
      --force) force=1 ;;
      --verbose) verbose=1 ;;
      --array-task) array_task=1 ;;
      -j | --jobs | --frames-per-task)
        [ $# -gt 1 ] || framewise_fail "$1 needs a count" 2
        framewise_count "$1" "$2"
        if [ "$1" = --frames-per-task ]; then per_task=$n; else jobs=$n; fi
        shift
        ;;
      -j?*)
        framewise_count -j "${1#-j}"
        jobs=$n
        ;;
      --jobs=* | --frames-per-task=*)
        framewise_count "${1%%=*}" "${1#*=}"
        if [ "${1%%=*}" = --frames-per-task ]; then per_task=$n; else jobs=$n; fi
        ;;
      --include)
        [ $# -gt 1 ] || framewise_fail "--include needs a frame" 2
        framewise_frame_number "$2"
        framewise_record "$n"
        printf '%s\n' "$record"
        exit 0
        ;;
      --* | -[!0-9]*) framewise_fail "unknown option: $1" 2 ;;
      [0-9]*-*)
        framewise_frame_number "${1%%-*}"
        first=$n
        framewise_frame_number "${1#*-}"
        if [ "$first" -gt "$n" ]; then framewise_fail "not a range of frames: $1" 2; fi
        framewise_add_frames "$first" "$n"
        ;;
      *)
        framewise_frame_number "$1"
        list="$list $n"
        ;;
    esac
    shift
  done

  # Not under --verbose: the renderer's output shares the terminal then.
  # Nor where the terminal is not known to clear a line.
  if [ -z "$verbose" ] && [ -t 2 ] && [ "${TERM:-dumb}" != dumb ]; then line_start=$(printf '\r\033[K'); fi

  if [ -n "$array_task" ]; then
    index=${SLURM_ARRAY_TASK_ID:-${SGE_TASK_ID:-${PBS_ARRAY_INDEX:-${LSB_JOBINDEX:-}}}}
    from_zero=${JOB_COMPLETION_INDEX:-${AWS_BATCH_JOB_ARRAY_INDEX:-}}
    if [ -z "$index" ] && [ -n "$from_zero" ]; then
      framewise_number "$from_zero" || framewise_fail "not an array index: $from_zero" 2
      index=$((n + 1))
    fi
    [ -n "$index" ] || framewise_fail "--array-task: no array index is set" 2
    if framewise_number "$index" && [ "$n" -gt 0 ]; then :; else framewise_fail "not an array index: $index" 2; fi
    last=$((n * per_task))
    if [ "$last" -gt "$frames" ]; then last=$frames; fi
    framewise_add_frames "$(((n - 1) * per_task + 1))" "$last"
  elif [ -z "$list" ]; then
    framewise_add_frames 1 "$frames"
  fi

  case $scene in
    /*) scene_path=$scene ;;
    *) scene_path=$PWD/$scene ;;
  esac
  scene_dir=${scene_path%/*}
  case $scene_path in
    "$PWD"/*/* | "$PWD"/*[!A-Za-z0-9._-]*) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
    "$PWD"/*) scene_arg=../../${scene_path##*/} library_arg=../.. ;;
    *) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
  esac
  # The scene as it reads now; a frame made from another scene is not done.
  scene_sum=$(cksum < "$scene_path" 2>/dev/null)
  # Found as named, here: from a frame's folder a relative name, or a name
  # found through a relative PATH entry, would point elsewhere.
  renderer=${POVRAY:-povray}
  case $renderer in
    */*) ;;
    *)
      if found=$(command -v -- "$renderer"); then
        case $found in */*) renderer=$found ;; esac
      fi
      ;;
  esac
  case $renderer in
    /*) ;;
    */*) renderer=$PWD/$renderer ;;
  esac
  # The cores a batch scheduler gave this job, or else the machine's, shared
  # among the renderers; one renderer on the whole machine takes its own
  # default, all of them.
  cores=${SLURM_CPUS_PER_TASK:-${SLURM_CPUS_ON_NODE:-${NSLOTS:-${NCPUS:-${LSB_DJOB_NUMPROC:-}}}}}
  threads=
  if framewise_number "$cores" || { [ "$jobs" -gt 1 ] &&
    framewise_number "$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null)"; }; then
    threads=$((n / jobs))
    if [ "$threads" -lt 1 ]; then threads=1; fi
  elif [ "$jobs" -gt 1 ]; then
    threads=1
  fi

  framewise_now
  started=$now
  frame_start=$now
  skipped=0
  count=0
  todo=
  for n in $list; do
    if framewise_is_done "$n"; then
      skipped=$((skipped + 1))
      framewise_say_frame "frame $n of $frames, $image: done before"
    elif [ -d "$image" ]; then
      framewise_fail "frame $n: a folder stands at its image's name, $image"
    else
      # An empty note matches nothing: the frame is not done until noted again.
      if [ -f "$done_note" ]; then : > "$done_note"; fi
      todo="$todo $n"
      count=$((count + 1))
    fi
  done
  status=0
  if [ "$count" -gt 0 ]; then
    nap=
    framewise_make_run_dir
    : > "$run_dir/tally"
    # Runs of consecutive frames, no longer than a fair share of each renderer.
    longest=$(((count + jobs - 1) / jobs))
    if [ "$longest" -gt "$most_in_run" ]; then longest=$most_in_run; fi
    first=
    {
      for n in $todo; do
        if [ -n "$first" ] && [ "$n" -eq $((last + 1)) ] && [ $((n - first)) -lt "$longest" ]; then
          last=$n
          continue
        fi
        if [ -n "$first" ]; then printf '%s %s\n' "$first" "$last"; fi
        first=$n
        last=$n
      done
      printf '%s %s\n' "$first" "$last"
    } > "$run_dir/runs"
    if [ "$jobs" -eq 1 ]; then
      framewise_work || status=1
    else
      worker=0
      while [ "$worker" -lt "$jobs" ]; do
        framewise_hold
        (
          trap - EXIT HUP
          holding=
          on_signal=framewise_clean_worker
          trap 'framewise_signal TERM' TERM
          framewise_work
        ) &
        workers="$workers $!"
        framewise_release
        worker=$((worker + 1))
      done
      for pid in $workers; do wait "$pid" || status=1; done
      workers=
    fi
  fi
  framewise_now
  framewise_seconds $((now - started))
  rendered=0
  failed=0
  if [ -n "$run_dir" ]; then
    while read -r mark; do
      if [ "$mark" = r ]; then rendered=$((rendered + 1)); else failed=$((failed + 1)); fi
    done < "$run_dir/tally"
  fi
  framewise_say "done: $rendered rendered, $skipped skipped, $failed failed, in $took"
  if [ "$failed" -gt 0 ]; then status=1; fi
  exit "$status"
}

# The last line: the shell has read everything it runs before it begins, so
# an edit of this file while it runs changes nothing of what runs.
framewise_main "$@"
#                                                                    
#declare X = 0.00;
#declare Y = 2.00; // frame 1 of job 7d019a3d73719381       
#declare X = 5.00;
#declare Y = 5.00; // frame 2 of job 7d019a3d73719381       
#declare X = 10.00;
#declare Y = 2.00; // frame 3 of job 7d019a3d73719381      
