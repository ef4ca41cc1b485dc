#!/bin/sh
#
# You have directed Framewise to create a batch file (big.sh) that will
# update an include file (big.inc) that you have referenced in your POV 
# file (big.pov).	The resolution you have chosen is 1024 by 768.
# Parameters +a0.30 +q9 +v  +x have been set.
#
#
#
#   You have directed Framewise to render 1001 frames, starting at frame 1.
#   2 variable(s) will be referenced:
#
#
#    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
#    Name     Frame	 Value	Frame	Value	Frame   Value    Value
#
#	X	  1	  0.00	 1000	 10.00	 0	 0.00	 0.01
#
#	W	  1	  0.00	 1001	 0.00	 501	 1.00	 0.00
#
# Renders the frames of this job with POV-Ray 3.7, or the program that the
# variable POVRAY names: with no arguments every frame in order, or just the
# frames named, numbered from 1 as above (./big.sh --help tells more). The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame that this job has made is
# skipped, so running the script again renders exactly the frames missing,
# or changed. Consecutive frames render in one start of the renderer, by its
# own animation loop with the clock held at 0.
#   ./big.sh -j 4                four renderers at once on this machine
#   sbatch ./big.sh --array-task    an array job, 2 frame(s) a task
# Machines that share this folder may run it side by side.
#SBATCH --array=1-501

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# Functions run from traps, and the signal that ends the script, seem
# unreachable to shellcheck.
# shellcheck disable=SC2016,SC1003,SC2317
set -f
# Nothing inherited changes how words split or where cd goes.
unset CDPATH IFS

scene='big.pov'
include='big.inc'
root='ABCDE'
frames=1001
variables=2
# What each render depends on beside its values: the switches, the size, the
# names and the per-frame command.
render_key=ae646ce07b7f9575
# The job whose values this file holds: each frame's record ends by naming
# its frame and this job, so that a file rewritten while the script runs is
# noticed instead of rendered.
job_stamp=f3965415b3fd8c8f
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=80
first_record=332       
# Frame N's image is the root, N - 1 + first_image in image_digits digits
# or more, and .tga.
first_image=0
image_digits=3
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=2
# The most frames one start of the renderer takes on: a failure costs at
# most that many frames' worth of include file to parse.
most_in_run=50

# Its messages name it as the job does, also where a scheduler runs a copy
# under another name.
me='big.sh'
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
  exec "$renderer" -D ${threads:+"+WT$threads"} '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w1024' '+h768' "+I$scene_arg" "+L$library_arg" +Oframe.tga "$@"
}

framewise_after() {
  :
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
#declare W = 0.00; // frame 1 of job f3965415b3fd8c8f       
#declare X = 0.01;
#declare W = 0.00; // frame 2 of job f3965415b3fd8c8f       
#declare X = 0.02;
#declare W = 0.00; // frame 3 of job f3965415b3fd8c8f       
#declare X = 0.03;
#declare W = 0.01; // frame 4 of job f3965415b3fd8c8f       
#declare X = 0.04;
#declare W = 0.01; // frame 5 of job f3965415b3fd8c8f       
#declare X = 0.05;
#declare W = 0.01; // frame 6 of job f3965415b3fd8c8f       
#declare X = 0.06;
#declare W = 0.01; // frame 7 of job f3965415b3fd8c8f       
#declare X = 0.07;
#declare W = 0.01; // frame 8 of job f3965415b3fd8c8f       
#declare X = 0.08;
#declare W = 0.02; // frame 9 of job f3965415b3fd8c8f       
#declare X = 0.09;
#declare W = 0.02; // frame 10 of job f3965415b3fd8c8f      
#declare X = 0.10;
#declare W = 0.02; // frame 11 of job f3965415b3fd8c8f      
#declare X = 0.11;
#declare W = 0.02; // frame 12 of job f3965415b3fd8c8f      
#declare X = 0.12;
#declare W = 0.02; // frame 13 of job f3965415b3fd8c8f      
#declare X = 0.13;
#declare W = 0.03; // frame 14 of job f3965415b3fd8c8f      
#declare X = 0.14;
#declare W = 0.03; // frame 15 of job f3965415b3fd8c8f      
#declare X = 0.15;
#declare W = 0.03; // frame 16 of job f3965415b3fd8c8f      
#declare X = 0.16;
#declare W = 0.03; // frame 17 of job f3965415b3fd8c8f      
#declare X = 0.17;
#declare W = 0.03; // frame 18 of job f3965415b3fd8c8f      
#declare X = 0.18;
#declare W = 0.04; // frame 19 of job f3965415b3fd8c8f      
#declare X = 0.19;
#declare W = 0.04; // frame 20 of job f3965415b3fd8c8f      
#declare X = 0.20;
#declare W = 0.04; // frame 21 of job f3965415b3fd8c8f      
#declare X = 0.21;
#declare W = 0.04; // frame 22 of job f3965415b3fd8c8f      
#declare X = 0.22;
#declare W = 0.04; // frame 23 of job f3965415b3fd8c8f      
#declare X = 0.23;
#declare W = 0.05; // frame 24 of job f3965415b3fd8c8f      
#declare X = 0.24;
#declare W = 0.05; // frame 25 of job f3965415b3fd8c8f      
#declare X = 0.25;
#declare W = 0.05; // frame 26 of job f3965415b3fd8c8f      
#declare X = 0.26;
#declare W = 0.05; // frame 27 of job f3965415b3fd8c8f      
#declare X = 0.27;
#declare W = 0.05; // frame 28 of job f3965415b3fd8c8f      
#declare X = 0.28;
#declare W = 0.06; // frame 29 of job f3965415b3fd8c8f      
#declare X = 0.29;
#declare W = 0.06; // frame 30 of job f3965415b3fd8c8f      
#declare X = 0.30;
#declare W = 0.06; // frame 31 of job f3965415b3fd8c8f      
#declare X = 0.31;
#declare W = 0.06; // frame 32 of job f3965415b3fd8c8f      
#declare X = 0.32;
#declare W = 0.06; // frame 33 of job f3965415b3fd8c8f      
#declare X = 0.33;
#declare W = 0.07; // frame 34 of job f3965415b3fd8c8f      
#declare X = 0.34;
#declare W = 0.07; // frame 35 of job f3965415b3fd8c8f      
#declare X = 0.35;
#declare W = 0.07; // frame 36 of job f3965415b3fd8c8f      
#declare X = 0.36;
#declare W = 0.07; // frame 37 of job f3965415b3fd8c8f      
#declare X = 0.37;
#declare W = 0.07; // frame 38 of job f3965415b3fd8c8f      
#declare X = 0.38;
#declare W = 0.08; // frame 39 of job f3965415b3fd8c8f      
#declare X = 0.39;
#declare W = 0.08; // frame 40 of job f3965415b3fd8c8f      
#declare X = 0.40;
#declare W = 0.08; // frame 41 of job f3965415b3fd8c8f      
#declare X = 0.41;
#declare W = 0.08; // frame 42 of job f3965415b3fd8c8f      
#declare X = 0.42;
#declare W = 0.08; // frame 43 of job f3965415b3fd8c8f      
#declare X = 0.43;
#declare W = 0.09; // frame 44 of job f3965415b3fd8c8f      
#declare X = 0.44;
#declare W = 0.09; // frame 45 of job f3965415b3fd8c8f      
#declare X = 0.45;
#declare W = 0.09; // frame 46 of job f3965415b3fd8c8f      
#declare X = 0.46;
#declare W = 0.09; // frame 47 of job f3965415b3fd8c8f      
#declare X = 0.47;
#declare W = 0.09; // frame 48 of job f3965415b3fd8c8f      
#declare X = 0.48;
#declare W = 0.10; // frame 49 of job f3965415b3fd8c8f      
#declare X = 0.49;
#declare W = 0.10; // frame 50 of job f3965415b3fd8c8f      
#declare X = 0.50;
#declare W = 0.10; // frame 51 of job f3965415b3fd8c8f      
#declare X = 0.51;
#declare W = 0.10; // frame 52 of job f3965415b3fd8c8f      
#declare X = 0.52;
#declare W = 0.10; // frame 53 of job f3965415b3fd8c8f      
#declare X = 0.53;
#declare W = 0.11; // frame 54 of job f3965415b3fd8c8f      
#declare X = 0.54;
#declare W = 0.11; // frame 55 of job f3965415b3fd8c8f      
#declare X = 0.55;
#declare W = 0.11; // frame 56 of job f3965415b3fd8c8f      
#declare X = 0.56;
#declare W = 0.11; // frame 57 of job f3965415b3fd8c8f      
#declare X = 0.57;
#declare W = 0.11; // frame 58 of job f3965415b3fd8c8f      
#declare X = 0.58;
#declare W = 0.12; // frame 59 of job f3965415b3fd8c8f      
#declare X = 0.59;
#declare W = 0.12; // frame 60 of job f3965415b3fd8c8f      
#declare X = 0.60;
#declare W = 0.12; // frame 61 of job f3965415b3fd8c8f      
#declare X = 0.61;
#declare W = 0.12; // frame 62 of job f3965415b3fd8c8f      
#declare X = 0.62;
#declare W = 0.12; // frame 63 of job f3965415b3fd8c8f      
#declare X = 0.63;
#declare W = 0.13; // frame 64 of job f3965415b3fd8c8f      
#declare X = 0.64;
#declare W = 0.13; // frame 65 of job f3965415b3fd8c8f      
#declare X = 0.65;
#declare W = 0.13; // frame 66 of job f3965415b3fd8c8f      
#declare X = 0.66;
#declare W = 0.13; // frame 67 of job f3965415b3fd8c8f      
#declare X = 0.67;
#declare W = 0.13; // frame 68 of job f3965415b3fd8c8f      
#declare X = 0.68;
#declare W = 0.14; // frame 69 of job f3965415b3fd8c8f      
#declare X = 0.69;
#declare W = 0.14; // frame 70 of job f3965415b3fd8c8f      
#declare X = 0.70;
#declare W = 0.14; // frame 71 of job f3965415b3fd8c8f      
#declare X = 0.71;
#declare W = 0.14; // frame 72 of job f3965415b3fd8c8f      
#declare X = 0.72;
#declare W = 0.14; // frame 73 of job f3965415b3fd8c8f      
#declare X = 0.73;
#declare W = 0.15; // frame 74 of job f3965415b3fd8c8f      
#declare X = 0.74;
#declare W = 0.15; // frame 75 of job f3965415b3fd8c8f      
#declare X = 0.75;
#declare W = 0.15; // frame 76 of job f3965415b3fd8c8f      
#declare X = 0.76;
#declare W = 0.15; // frame 77 of job f3965415b3fd8c8f      
#declare X = 0.77;
#declare W = 0.15; // frame 78 of job f3965415b3fd8c8f      
#declare X = 0.78;
#declare W = 0.16; // frame 79 of job f3965415b3fd8c8f      
#declare X = 0.79;
#declare W = 0.16; // frame 80 of job f3965415b3fd8c8f      
#declare X = 0.80;
#declare W = 0.16; // frame 81 of job f3965415b3fd8c8f      
#declare X = 0.81;
#declare W = 0.16; // frame 82 of job f3965415b3fd8c8f      
#declare X = 0.82;
#declare W = 0.16; // frame 83 of job f3965415b3fd8c8f      
#declare X = 0.83;
#declare W = 0.17; // frame 84 of job f3965415b3fd8c8f      
#declare X = 0.84;
#declare W = 0.17; // frame 85 of job f3965415b3fd8c8f      
#declare X = 0.85;
#declare W = 0.17; // frame 86 of job f3965415b3fd8c8f      
#declare X = 0.86;
#declare W = 0.17; // frame 87 of job f3965415b3fd8c8f      
#declare X = 0.87;
#declare W = 0.17; // frame 88 of job f3965415b3fd8c8f      
#declare X = 0.88;
#declare W = 0.18; // frame 89 of job f3965415b3fd8c8f      
#declare X = 0.89;
#declare W = 0.18; // frame 90 of job f3965415b3fd8c8f      
#declare X = 0.90;
#declare W = 0.18; // frame 91 of job f3965415b3fd8c8f      
#declare X = 0.91;
#declare W = 0.18; // frame 92 of job f3965415b3fd8c8f      
#declare X = 0.92;
#declare W = 0.18; // frame 93 of job f3965415b3fd8c8f      
#declare X = 0.93;
#declare W = 0.19; // frame 94 of job f3965415b3fd8c8f      
#declare X = 0.94;
#declare W = 0.19; // frame 95 of job f3965415b3fd8c8f      
#declare X = 0.95;
#declare W = 0.19; // frame 96 of job f3965415b3fd8c8f      
#declare X = 0.96;
#declare W = 0.19; // frame 97 of job f3965415b3fd8c8f      
#declare X = 0.97;
#declare W = 0.19; // frame 98 of job f3965415b3fd8c8f      
#declare X = 0.98;
#declare W = 0.20; // frame 99 of job f3965415b3fd8c8f      
#declare X = 0.99;
#declare W = 0.20; // frame 100 of job f3965415b3fd8c8f     
#declare X = 1.00;
#declare W = 0.20; // frame 101 of job f3965415b3fd8c8f     
#declare X = 1.01;
#declare W = 0.20; // frame 102 of job f3965415b3fd8c8f     
#declare X = 1.02;
#declare W = 0.20; // frame 103 of job f3965415b3fd8c8f     
#declare X = 1.03;
#declare W = 0.21; // frame 104 of job f3965415b3fd8c8f     
#declare X = 1.04;
#declare W = 0.21; // frame 105 of job f3965415b3fd8c8f     
#declare X = 1.05;
#declare W = 0.21; // frame 106 of job f3965415b3fd8c8f     
#declare X = 1.06;
#declare W = 0.21; // frame 107 of job f3965415b3fd8c8f     
#declare X = 1.07;
#declare W = 0.21; // frame 108 of job f3965415b3fd8c8f     
#declare X = 1.08;
#declare W = 0.22; // frame 109 of job f3965415b3fd8c8f     
#declare X = 1.09;
#declare W = 0.22; // frame 110 of job f3965415b3fd8c8f     
#declare X = 1.10;
#declare W = 0.22; // frame 111 of job f3965415b3fd8c8f     
#declare X = 1.11;
#declare W = 0.22; // frame 112 of job f3965415b3fd8c8f     
#declare X = 1.12;
#declare W = 0.22; // frame 113 of job f3965415b3fd8c8f     
#declare X = 1.13;
#declare W = 0.23; // frame 114 of job f3965415b3fd8c8f     
#declare X = 1.14;
#declare W = 0.23; // frame 115 of job f3965415b3fd8c8f     
#declare X = 1.15;
#declare W = 0.23; // frame 116 of job f3965415b3fd8c8f     
#declare X = 1.16;
#declare W = 0.23; // frame 117 of job f3965415b3fd8c8f     
#declare X = 1.17;
#declare W = 0.23; // frame 118 of job f3965415b3fd8c8f     
#declare X = 1.18;
#declare W = 0.24; // frame 119 of job f3965415b3fd8c8f     
#declare X = 1.19;
#declare W = 0.24; // frame 120 of job f3965415b3fd8c8f     
#declare X = 1.20;
#declare W = 0.24; // frame 121 of job f3965415b3fd8c8f     
#declare X = 1.21;
#declare W = 0.24; // frame 122 of job f3965415b3fd8c8f     
#declare X = 1.22;
#declare W = 0.24; // frame 123 of job f3965415b3fd8c8f     
#declare X = 1.23;
#declare W = 0.25; // frame 124 of job f3965415b3fd8c8f     
#declare X = 1.24;
#declare W = 0.25; // frame 125 of job f3965415b3fd8c8f     
#declare X = 1.25;
#declare W = 0.25; // frame 126 of job f3965415b3fd8c8f     
#declare X = 1.26;
#declare W = 0.25; // frame 127 of job f3965415b3fd8c8f     
#declare X = 1.27;
#declare W = 0.25; // frame 128 of job f3965415b3fd8c8f     
#declare X = 1.28;
#declare W = 0.26; // frame 129 of job f3965415b3fd8c8f     
#declare X = 1.29;
#declare W = 0.26; // frame 130 of job f3965415b3fd8c8f     
#declare X = 1.30;
#declare W = 0.26; // frame 131 of job f3965415b3fd8c8f     
#declare X = 1.31;
#declare W = 0.26; // frame 132 of job f3965415b3fd8c8f     
#declare X = 1.32;
#declare W = 0.26; // frame 133 of job f3965415b3fd8c8f     
#declare X = 1.33;
#declare W = 0.27; // frame 134 of job f3965415b3fd8c8f     
#declare X = 1.34;
#declare W = 0.27; // frame 135 of job f3965415b3fd8c8f     
#declare X = 1.35;
#declare W = 0.27; // frame 136 of job f3965415b3fd8c8f     
#declare X = 1.36;
#declare W = 0.27; // frame 137 of job f3965415b3fd8c8f     
#declare X = 1.37;
#declare W = 0.27; // frame 138 of job f3965415b3fd8c8f     
#declare X = 1.38;
#declare W = 0.28; // frame 139 of job f3965415b3fd8c8f     
#declare X = 1.39;
#declare W = 0.28; // frame 140 of job f3965415b3fd8c8f     
#declare X = 1.40;
#declare W = 0.28; // frame 141 of job f3965415b3fd8c8f     
#declare X = 1.41;
#declare W = 0.28; // frame 142 of job f3965415b3fd8c8f     
#declare X = 1.42;
#declare W = 0.28; // frame 143 of job f3965415b3fd8c8f     
#declare X = 1.43;
#declare W = 0.29; // frame 144 of job f3965415b3fd8c8f     
#declare X = 1.44;
#declare W = 0.29; // frame 145 of job f3965415b3fd8c8f     
#declare X = 1.45;
#declare W = 0.29; // frame 146 of job f3965415b3fd8c8f     
#declare X = 1.46;
#declare W = 0.29; // frame 147 of job f3965415b3fd8c8f     
#declare X = 1.47;
#declare W = 0.29; // frame 148 of job f3965415b3fd8c8f     
#declare X = 1.48;
#declare W = 0.30; // frame 149 of job f3965415b3fd8c8f     
#declare X = 1.49;
#declare W = 0.30; // frame 150 of job f3965415b3fd8c8f     
#declare X = 1.50;
#declare W = 0.30; // frame 151 of job f3965415b3fd8c8f     
#declare X = 1.51;
#declare W = 0.30; // frame 152 of job f3965415b3fd8c8f     
#declare X = 1.52;
#declare W = 0.30; // frame 153 of job f3965415b3fd8c8f     
#declare X = 1.53;
#declare W = 0.31; // frame 154 of job f3965415b3fd8c8f     
#declare X = 1.54;
#declare W = 0.31; // frame 155 of job f3965415b3fd8c8f     
#declare X = 1.55;
#declare W = 0.31; // frame 156 of job f3965415b3fd8c8f     
#declare X = 1.56;
#declare W = 0.31; // frame 157 of job f3965415b3fd8c8f     
#declare X = 1.57;
#declare W = 0.31; // frame 158 of job f3965415b3fd8c8f     
#declare X = 1.58;
#declare W = 0.32; // frame 159 of job f3965415b3fd8c8f     
#declare X = 1.59;
#declare W = 0.32; // frame 160 of job f3965415b3fd8c8f     
#declare X = 1.60;
#declare W = 0.32; // frame 161 of job f3965415b3fd8c8f     
#declare X = 1.61;
#declare W = 0.32; // frame 162 of job f3965415b3fd8c8f     
#declare X = 1.62;
#declare W = 0.32; // frame 163 of job f3965415b3fd8c8f     
#declare X = 1.63;
#declare W = 0.33; // frame 164 of job f3965415b3fd8c8f     
#declare X = 1.64;
#declare W = 0.33; // frame 165 of job f3965415b3fd8c8f     
#declare X = 1.65;
#declare W = 0.33; // frame 166 of job f3965415b3fd8c8f     
#declare X = 1.66;
#declare W = 0.33; // frame 167 of job f3965415b3fd8c8f     
#declare X = 1.67;
#declare W = 0.33; // frame 168 of job f3965415b3fd8c8f     
#declare X = 1.68;
#declare W = 0.34; // frame 169 of job f3965415b3fd8c8f     
#declare X = 1.69;
#declare W = 0.34; // frame 170 of job f3965415b3fd8c8f     
#declare X = 1.70;
#declare W = 0.34; // frame 171 of job f3965415b3fd8c8f     
#declare X = 1.71;
#declare W = 0.34; // frame 172 of job f3965415b3fd8c8f     
#declare X = 1.72;
#declare W = 0.34; // frame 173 of job f3965415b3fd8c8f     
#declare X = 1.73;
#declare W = 0.35; // frame 174 of job f3965415b3fd8c8f     
#declare X = 1.74;
#declare W = 0.35; // frame 175 of job f3965415b3fd8c8f     
#declare X = 1.75;
#declare W = 0.35; // frame 176 of job f3965415b3fd8c8f     
#declare X = 1.76;
#declare W = 0.35; // frame 177 of job f3965415b3fd8c8f     
#declare X = 1.77;
#declare W = 0.35; // frame 178 of job f3965415b3fd8c8f     
#declare X = 1.78;
#declare W = 0.36; // frame 179 of job f3965415b3fd8c8f     
#declare X = 1.79;
#declare W = 0.36; // frame 180 of job f3965415b3fd8c8f     
#declare X = 1.80;
#declare W = 0.36; // frame 181 of job f3965415b3fd8c8f     
#declare X = 1.81;
#declare W = 0.36; // frame 182 of job f3965415b3fd8c8f     
#declare X = 1.82;
#declare W = 0.36; // frame 183 of job f3965415b3fd8c8f     
#declare X = 1.83;
#declare W = 0.37; // frame 184 of job f3965415b3fd8c8f     
#declare X = 1.84;
#declare W = 0.37; // frame 185 of job f3965415b3fd8c8f     
#declare X = 1.85;
#declare W = 0.37; // frame 186 of job f3965415b3fd8c8f     
#declare X = 1.86;
#declare W = 0.37; // frame 187 of job f3965415b3fd8c8f     
#declare X = 1.87;
#declare W = 0.37; // frame 188 of job f3965415b3fd8c8f     
#declare X = 1.88;
#declare W = 0.38; // frame 189 of job f3965415b3fd8c8f     
#declare X = 1.89;
#declare W = 0.38; // frame 190 of job f3965415b3fd8c8f     
#declare X = 1.90;
#declare W = 0.38; // frame 191 of job f3965415b3fd8c8f     
#declare X = 1.91;
#declare W = 0.38; // frame 192 of job f3965415b3fd8c8f     
#declare X = 1.92;
#declare W = 0.38; // frame 193 of job f3965415b3fd8c8f     
#declare X = 1.93;
#declare W = 0.39; // frame 194 of job f3965415b3fd8c8f     
#declare X = 1.94;
#declare W = 0.39; // frame 195 of job f3965415b3fd8c8f     
#declare X = 1.95;
#declare W = 0.39; // frame 196 of job f3965415b3fd8c8f     
#declare X = 1.96;
#declare W = 0.39; // frame 197 of job f3965415b3fd8c8f     
#declare X = 1.97;
#declare W = 0.39; // frame 198 of job f3965415b3fd8c8f     
#declare X = 1.98;
#declare W = 0.40; // frame 199 of job f3965415b3fd8c8f     
#declare X = 1.99;
#declare W = 0.40; // frame 200 of job f3965415b3fd8c8f     
#declare X = 2.00;
#declare W = 0.40; // frame 201 of job f3965415b3fd8c8f     
#declare X = 2.01;
#declare W = 0.40; // frame 202 of job f3965415b3fd8c8f     
#declare X = 2.02;
#declare W = 0.40; // frame 203 of job f3965415b3fd8c8f     
#declare X = 2.03;
#declare W = 0.41; // frame 204 of job f3965415b3fd8c8f     
#declare X = 2.04;
#declare W = 0.41; // frame 205 of job f3965415b3fd8c8f     
#declare X = 2.05;
#declare W = 0.41; // frame 206 of job f3965415b3fd8c8f     
#declare X = 2.06;
#declare W = 0.41; // frame 207 of job f3965415b3fd8c8f     
#declare X = 2.07;
#declare W = 0.41; // frame 208 of job f3965415b3fd8c8f     
#declare X = 2.08;
#declare W = 0.42; // frame 209 of job f3965415b3fd8c8f     
#declare X = 2.09;
#declare W = 0.42; // frame 210 of job f3965415b3fd8c8f     
#declare X = 2.10;
#declare W = 0.42; // frame 211 of job f3965415b3fd8c8f     
#declare X = 2.11;
#declare W = 0.42; // frame 212 of job f3965415b3fd8c8f     
#declare X = 2.12;
#declare W = 0.42; // frame 213 of job f3965415b3fd8c8f     
#declare X = 2.13;
#declare W = 0.43; // frame 214 of job f3965415b3fd8c8f     
#declare X = 2.14;
#declare W = 0.43; // frame 215 of job f3965415b3fd8c8f     
#declare X = 2.15;
#declare W = 0.43; // frame 216 of job f3965415b3fd8c8f     
#declare X = 2.16;
#declare W = 0.43; // frame 217 of job f3965415b3fd8c8f     
#declare X = 2.17;
#declare W = 0.43; // frame 218 of job f3965415b3fd8c8f     
#declare X = 2.18;
#declare W = 0.44; // frame 219 of job f3965415b3fd8c8f     
#declare X = 2.19;
#declare W = 0.44; // frame 220 of job f3965415b3fd8c8f     
#declare X = 2.20;
#declare W = 0.44; // frame 221 of job f3965415b3fd8c8f     
#declare X = 2.21;
#declare W = 0.44; // frame 222 of job f3965415b3fd8c8f     
#declare X = 2.22;
#declare W = 0.44; // frame 223 of job f3965415b3fd8c8f     
#declare X = 2.23;
#declare W = 0.45; // frame 224 of job f3965415b3fd8c8f     
#declare X = 2.24;
#declare W = 0.45; // frame 225 of job f3965415b3fd8c8f     
#declare X = 2.25;
#declare W = 0.45; // frame 226 of job f3965415b3fd8c8f     
#declare X = 2.26;
#declare W = 0.45; // frame 227 of job f3965415b3fd8c8f     
#declare X = 2.27;
#declare W = 0.45; // frame 228 of job f3965415b3fd8c8f     
#declare X = 2.28;
#declare W = 0.46; // frame 229 of job f3965415b3fd8c8f     
#declare X = 2.29;
#declare W = 0.46; // frame 230 of job f3965415b3fd8c8f     
#declare X = 2.30;
#declare W = 0.46; // frame 231 of job f3965415b3fd8c8f     
#declare X = 2.31;
#declare W = 0.46; // frame 232 of job f3965415b3fd8c8f     
#declare X = 2.32;
#declare W = 0.46; // frame 233 of job f3965415b3fd8c8f     
#declare X = 2.33;
#declare W = 0.47; // frame 234 of job f3965415b3fd8c8f     
#declare X = 2.34;
#declare W = 0.47; // frame 235 of job f3965415b3fd8c8f     
#declare X = 2.35;
#declare W = 0.47; // frame 236 of job f3965415b3fd8c8f     
#declare X = 2.36;
#declare W = 0.47; // frame 237 of job f3965415b3fd8c8f     
#declare X = 2.37;
#declare W = 0.47; // frame 238 of job f3965415b3fd8c8f     
#declare X = 2.38;
#declare W = 0.48; // frame 239 of job f3965415b3fd8c8f     
#declare X = 2.39;
#declare W = 0.48; // frame 240 of job f3965415b3fd8c8f     
#declare X = 2.40;
#declare W = 0.48; // frame 241 of job f3965415b3fd8c8f     
#declare X = 2.41;
#declare W = 0.48; // frame 242 of job f3965415b3fd8c8f     
#declare X = 2.42;
#declare W = 0.48; // frame 243 of job f3965415b3fd8c8f     
#declare X = 2.43;
#declare W = 0.49; // frame 244 of job f3965415b3fd8c8f     
#declare X = 2.44;
#declare W = 0.49; // frame 245 of job f3965415b3fd8c8f     
#declare X = 2.45;
#declare W = 0.49; // frame 246 of job f3965415b3fd8c8f     
#declare X = 2.46;
#declare W = 0.49; // frame 247 of job f3965415b3fd8c8f     
#declare X = 2.47;
#declare W = 0.49; // frame 248 of job f3965415b3fd8c8f     
#declare X = 2.48;
#declare W = 0.50; // frame 249 of job f3965415b3fd8c8f     
#declare X = 2.49;
#declare W = 0.50; // frame 250 of job f3965415b3fd8c8f     
#declare X = 2.50;
#declare W = 0.50; // frame 251 of job f3965415b3fd8c8f     
#declare X = 2.51;
#declare W = 0.50; // frame 252 of job f3965415b3fd8c8f     
#declare X = 2.52;
#declare W = 0.50; // frame 253 of job f3965415b3fd8c8f     
#declare X = 2.53;
#declare W = 0.51; // frame 254 of job f3965415b3fd8c8f     
#declare X = 2.54;
#declare W = 0.51; // frame 255 of job f3965415b3fd8c8f     
#declare X = 2.55;
#declare W = 0.51; // frame 256 of job f3965415b3fd8c8f     
#declare X = 2.56;
#declare W = 0.51; // frame 257 of job f3965415b3fd8c8f     
#declare X = 2.57;
#declare W = 0.51; // frame 258 of job f3965415b3fd8c8f     
#declare X = 2.58;
#declare W = 0.52; // frame 259 of job f3965415b3fd8c8f     
#declare X = 2.59;
#declare W = 0.52; // frame 260 of job f3965415b3fd8c8f     
#declare X = 2.60;
#declare W = 0.52; // frame 261 of job f3965415b3fd8c8f     
#declare X = 2.61;
#declare W = 0.52; // frame 262 of job f3965415b3fd8c8f     
#declare X = 2.62;
#declare W = 0.52; // frame 263 of job f3965415b3fd8c8f     
#declare X = 2.63;
#declare W = 0.53; // frame 264 of job f3965415b3fd8c8f     
#declare X = 2.64;
#declare W = 0.53; // frame 265 of job f3965415b3fd8c8f     
#declare X = 2.65;
#declare W = 0.53; // frame 266 of job f3965415b3fd8c8f     
#declare X = 2.66;
#declare W = 0.53; // frame 267 of job f3965415b3fd8c8f     
#declare X = 2.67;
#declare W = 0.53; // frame 268 of job f3965415b3fd8c8f     
#declare X = 2.68;
#declare W = 0.54; // frame 269 of job f3965415b3fd8c8f     
#declare X = 2.69;
#declare W = 0.54; // frame 270 of job f3965415b3fd8c8f     
#declare X = 2.70;
#declare W = 0.54; // frame 271 of job f3965415b3fd8c8f     
#declare X = 2.71;
#declare W = 0.54; // frame 272 of job f3965415b3fd8c8f     
#declare X = 2.72;
#declare W = 0.54; // frame 273 of job f3965415b3fd8c8f     
#declare X = 2.73;
#declare W = 0.55; // frame 274 of job f3965415b3fd8c8f     
#declare X = 2.74;
#declare W = 0.55; // frame 275 of job f3965415b3fd8c8f     
#declare X = 2.75;
#declare W = 0.55; // frame 276 of job f3965415b3fd8c8f     
#declare X = 2.76;
#declare W = 0.55; // frame 277 of job f3965415b3fd8c8f     
#declare X = 2.77;
#declare W = 0.55; // frame 278 of job f3965415b3fd8c8f     
#declare X = 2.78;
#declare W = 0.56; // frame 279 of job f3965415b3fd8c8f     
#declare X = 2.79;
#declare W = 0.56; // frame 280 of job f3965415b3fd8c8f     
#declare X = 2.80;
#declare W = 0.56; // frame 281 of job f3965415b3fd8c8f     
#declare X = 2.81;
#declare W = 0.56; // frame 282 of job f3965415b3fd8c8f     
#declare X = 2.82;
#declare W = 0.56; // frame 283 of job f3965415b3fd8c8f     
#declare X = 2.83;
#declare W = 0.57; // frame 284 of job f3965415b3fd8c8f     
#declare X = 2.84;
#declare W = 0.57; // frame 285 of job f3965415b3fd8c8f     
#declare X = 2.85;
#declare W = 0.57; // frame 286 of job f3965415b3fd8c8f     
#declare X = 2.86;
#declare W = 0.57; // frame 287 of job f3965415b3fd8c8f     
#declare X = 2.87;
#declare W = 0.57; // frame 288 of job f3965415b3fd8c8f     
#declare X = 2.88;
#declare W = 0.58; // frame 289 of job f3965415b3fd8c8f     
#declare X = 2.89;
#declare W = 0.58; // frame 290 of job f3965415b3fd8c8f     
#declare X = 2.90;
#declare W = 0.58; // frame 291 of job f3965415b3fd8c8f     
#declare X = 2.91;
#declare W = 0.58; // frame 292 of job f3965415b3fd8c8f     
#declare X = 2.92;
#declare W = 0.58; // frame 293 of job f3965415b3fd8c8f     
#declare X = 2.93;
#declare W = 0.59; // frame 294 of job f3965415b3fd8c8f     
#declare X = 2.94;
#declare W = 0.59; // frame 295 of job f3965415b3fd8c8f     
#declare X = 2.95;
#declare W = 0.59; // frame 296 of job f3965415b3fd8c8f     
#declare X = 2.96;
#declare W = 0.59; // frame 297 of job f3965415b3fd8c8f     
#declare X = 2.97;
#declare W = 0.59; // frame 298 of job f3965415b3fd8c8f     
#declare X = 2.98;
#declare W = 0.60; // frame 299 of job f3965415b3fd8c8f     
#declare X = 2.99;
#declare W = 0.60; // frame 300 of job f3965415b3fd8c8f     
#declare X = 3.00;
#declare W = 0.60; // frame 301 of job f3965415b3fd8c8f     
#declare X = 3.01;
#declare W = 0.60; // frame 302 of job f3965415b3fd8c8f     
#declare X = 3.02;
#declare W = 0.60; // frame 303 of job f3965415b3fd8c8f     
#declare X = 3.03;
#declare W = 0.61; // frame 304 of job f3965415b3fd8c8f     
#declare X = 3.04;
#declare W = 0.61; // frame 305 of job f3965415b3fd8c8f     
#declare X = 3.05;
#declare W = 0.61; // frame 306 of job f3965415b3fd8c8f     
#declare X = 3.06;
#declare W = 0.61; // frame 307 of job f3965415b3fd8c8f     
#declare X = 3.07;
#declare W = 0.61; // frame 308 of job f3965415b3fd8c8f     
#declare X = 3.08;
#declare W = 0.62; // frame 309 of job f3965415b3fd8c8f     
#declare X = 3.09;
#declare W = 0.62; // frame 310 of job f3965415b3fd8c8f     
#declare X = 3.10;
#declare W = 0.62; // frame 311 of job f3965415b3fd8c8f     
#declare X = 3.11;
#declare W = 0.62; // frame 312 of job f3965415b3fd8c8f     
#declare X = 3.12;
#declare W = 0.62; // frame 313 of job f3965415b3fd8c8f     
#declare X = 3.13;
#declare W = 0.63; // frame 314 of job f3965415b3fd8c8f     
#declare X = 3.14;
#declare W = 0.63; // frame 315 of job f3965415b3fd8c8f     
#declare X = 3.15;
#declare W = 0.63; // frame 316 of job f3965415b3fd8c8f     
#declare X = 3.16;
#declare W = 0.63; // frame 317 of job f3965415b3fd8c8f     
#declare X = 3.17;
#declare W = 0.63; // frame 318 of job f3965415b3fd8c8f     
#declare X = 3.18;
#declare W = 0.64; // frame 319 of job f3965415b3fd8c8f     
#declare X = 3.19;
#declare W = 0.64; // frame 320 of job f3965415b3fd8c8f     
#declare X = 3.20;
#declare W = 0.64; // frame 321 of job f3965415b3fd8c8f     
#declare X = 3.21;
#declare W = 0.64; // frame 322 of job f3965415b3fd8c8f     
#declare X = 3.22;
#declare W = 0.64; // frame 323 of job f3965415b3fd8c8f     
#declare X = 3.23;
#declare W = 0.65; // frame 324 of job f3965415b3fd8c8f     
#declare X = 3.24;
#declare W = 0.65; // frame 325 of job f3965415b3fd8c8f     
#declare X = 3.25;
#declare W = 0.65; // frame 326 of job f3965415b3fd8c8f     
#declare X = 3.26;
#declare W = 0.65; // frame 327 of job f3965415b3fd8c8f     
#declare X = 3.27;
#declare W = 0.65; // frame 328 of job f3965415b3fd8c8f     
#declare X = 3.28;
#declare W = 0.66; // frame 329 of job f3965415b3fd8c8f     
#declare X = 3.29;
#declare W = 0.66; // frame 330 of job f3965415b3fd8c8f     
#declare X = 3.30;
#declare W = 0.66; // frame 331 of job f3965415b3fd8c8f     
#declare X = 3.31;
#declare W = 0.66; // frame 332 of job f3965415b3fd8c8f     
#declare X = 3.32;
#declare W = 0.66; // frame 333 of job f3965415b3fd8c8f     
#declare X = 3.33;
#declare W = 0.67; // frame 334 of job f3965415b3fd8c8f     
#declare X = 3.34;
#declare W = 0.67; // frame 335 of job f3965415b3fd8c8f     
#declare X = 3.35;
#declare W = 0.67; // frame 336 of job f3965415b3fd8c8f     
#declare X = 3.36;
#declare W = 0.67; // frame 337 of job f3965415b3fd8c8f     
#declare X = 3.37;
#declare W = 0.67; // frame 338 of job f3965415b3fd8c8f     
#declare X = 3.38;
#declare W = 0.68; // frame 339 of job f3965415b3fd8c8f     
#declare X = 3.39;
#declare W = 0.68; // frame 340 of job f3965415b3fd8c8f     
#declare X = 3.40;
#declare W = 0.68; // frame 341 of job f3965415b3fd8c8f     
#declare X = 3.41;
#declare W = 0.68; // frame 342 of job f3965415b3fd8c8f     
#declare X = 3.42;
#declare W = 0.68; // frame 343 of job f3965415b3fd8c8f     
#declare X = 3.43;
#declare W = 0.69; // frame 344 of job f3965415b3fd8c8f     
#declare X = 3.44;
#declare W = 0.69; // frame 345 of job f3965415b3fd8c8f     
#declare X = 3.45;
#declare W = 0.69; // frame 346 of job f3965415b3fd8c8f     
#declare X = 3.46;
#declare W = 0.69; // frame 347 of job f3965415b3fd8c8f     
#declare X = 3.47;
#declare W = 0.69; // frame 348 of job f3965415b3fd8c8f     
#declare X = 3.48;
#declare W = 0.70; // frame 349 of job f3965415b3fd8c8f     
#declare X = 3.49;
#declare W = 0.70; // frame 350 of job f3965415b3fd8c8f     
#declare X = 3.50;
#declare W = 0.70; // frame 351 of job f3965415b3fd8c8f     
#declare X = 3.51;
#declare W = 0.70; // frame 352 of job f3965415b3fd8c8f     
#declare X = 3.52;
#declare W = 0.70; // frame 353 of job f3965415b3fd8c8f     
#declare X = 3.53;
#declare W = 0.71; // frame 354 of job f3965415b3fd8c8f     
#declare X = 3.54;
#declare W = 0.71; // frame 355 of job f3965415b3fd8c8f     
#declare X = 3.55;
#declare W = 0.71; // frame 356 of job f3965415b3fd8c8f     
#declare X = 3.56;
#declare W = 0.71; // frame 357 of job f3965415b3fd8c8f     
#declare X = 3.57;
#declare W = 0.71; // frame 358 of job f3965415b3fd8c8f     
#declare X = 3.58;
#declare W = 0.72; // frame 359 of job f3965415b3fd8c8f     
#declare X = 3.59;
#declare W = 0.72; // frame 360 of job f3965415b3fd8c8f     
#declare X = 3.60;
#declare W = 0.72; // frame 361 of job f3965415b3fd8c8f     
#declare X = 3.61;
#declare W = 0.72; // frame 362 of job f3965415b3fd8c8f     
#declare X = 3.62;
#declare W = 0.72; // frame 363 of job f3965415b3fd8c8f     
#declare X = 3.63;
#declare W = 0.73; // frame 364 of job f3965415b3fd8c8f     
#declare X = 3.64;
#declare W = 0.73; // frame 365 of job f3965415b3fd8c8f     
#declare X = 3.65;
#declare W = 0.73; // frame 366 of job f3965415b3fd8c8f     
#declare X = 3.66;
#declare W = 0.73; // frame 367 of job f3965415b3fd8c8f     
#declare X = 3.67;
#declare W = 0.73; // frame 368 of job f3965415b3fd8c8f     
#declare X = 3.68;
#declare W = 0.74; // frame 369 of job f3965415b3fd8c8f     
#declare X = 3.69;
#declare W = 0.74; // frame 370 of job f3965415b3fd8c8f     
#declare X = 3.70;
#declare W = 0.74; // frame 371 of job f3965415b3fd8c8f     
#declare X = 3.71;
#declare W = 0.74; // frame 372 of job f3965415b3fd8c8f     
#declare X = 3.72;
#declare W = 0.74; // frame 373 of job f3965415b3fd8c8f     
#declare X = 3.73;
#declare W = 0.75; // frame 374 of job f3965415b3fd8c8f     
#declare X = 3.74;
#declare W = 0.75; // frame 375 of job f3965415b3fd8c8f     
#declare X = 3.75;
#declare W = 0.75; // frame 376 of job f3965415b3fd8c8f     
#declare X = 3.76;
#declare W = 0.75; // frame 377 of job f3965415b3fd8c8f     
#declare X = 3.77;
#declare W = 0.75; // frame 378 of job f3965415b3fd8c8f     
#declare X = 3.78;
#declare W = 0.76; // frame 379 of job f3965415b3fd8c8f     
#declare X = 3.79;
#declare W = 0.76; // frame 380 of job f3965415b3fd8c8f     
#declare X = 3.80;
#declare W = 0.76; // frame 381 of job f3965415b3fd8c8f     
#declare X = 3.81;
#declare W = 0.76; // frame 382 of job f3965415b3fd8c8f     
#declare X = 3.82;
#declare W = 0.76; // frame 383 of job f3965415b3fd8c8f     
#declare X = 3.83;
#declare W = 0.77; // frame 384 of job f3965415b3fd8c8f     
#declare X = 3.84;
#declare W = 0.77; // frame 385 of job f3965415b3fd8c8f     
#declare X = 3.85;
#declare W = 0.77; // frame 386 of job f3965415b3fd8c8f     
#declare X = 3.86;
#declare W = 0.77; // frame 387 of job f3965415b3fd8c8f     
#declare X = 3.87;
#declare W = 0.77; // frame 388 of job f3965415b3fd8c8f     
#declare X = 3.88;
#declare W = 0.78; // frame 389 of job f3965415b3fd8c8f     
#declare X = 3.89;
#declare W = 0.78; // frame 390 of job f3965415b3fd8c8f     
#declare X = 3.90;
#declare W = 0.78; // frame 391 of job f3965415b3fd8c8f     
#declare X = 3.91;
#declare W = 0.78; // frame 392 of job f3965415b3fd8c8f     
#declare X = 3.92;
#declare W = 0.78; // frame 393 of job f3965415b3fd8c8f     
#declare X = 3.93;
#declare W = 0.79; // frame 394 of job f3965415b3fd8c8f     
#declare X = 3.94;
#declare W = 0.79; // frame 395 of job f3965415b3fd8c8f     
#declare X = 3.95;
#declare W = 0.79; // frame 396 of job f3965415b3fd8c8f     
#declare X = 3.96;
#declare W = 0.79; // frame 397 of job f3965415b3fd8c8f     
#declare X = 3.97;
#declare W = 0.79; // frame 398 of job f3965415b3fd8c8f     
#declare X = 3.98;
#declare W = 0.80; // frame 399 of job f3965415b3fd8c8f     
#declare X = 3.99;
#declare W = 0.80; // frame 400 of job f3965415b3fd8c8f     
#declare X = 4.00;
#declare W = 0.80; // frame 401 of job f3965415b3fd8c8f     
#declare X = 4.01;
#declare W = 0.80; // frame 402 of job f3965415b3fd8c8f     
#declare X = 4.02;
#declare W = 0.80; // frame 403 of job f3965415b3fd8c8f     
#declare X = 4.03;
#declare W = 0.81; // frame 404 of job f3965415b3fd8c8f     
#declare X = 4.04;
#declare W = 0.81; // frame 405 of job f3965415b3fd8c8f     
#declare X = 4.05;
#declare W = 0.81; // frame 406 of job f3965415b3fd8c8f     
#declare X = 4.06;
#declare W = 0.81; // frame 407 of job f3965415b3fd8c8f     
#declare X = 4.07;
#declare W = 0.81; // frame 408 of job f3965415b3fd8c8f     
#declare X = 4.08;
#declare W = 0.82; // frame 409 of job f3965415b3fd8c8f     
#declare X = 4.09;
#declare W = 0.82; // frame 410 of job f3965415b3fd8c8f     
#declare X = 4.10;
#declare W = 0.82; // frame 411 of job f3965415b3fd8c8f     
#declare X = 4.11;
#declare W = 0.82; // frame 412 of job f3965415b3fd8c8f     
#declare X = 4.12;
#declare W = 0.82; // frame 413 of job f3965415b3fd8c8f     
#declare X = 4.13;
#declare W = 0.83; // frame 414 of job f3965415b3fd8c8f     
#declare X = 4.14;
#declare W = 0.83; // frame 415 of job f3965415b3fd8c8f     
#declare X = 4.15;
#declare W = 0.83; // frame 416 of job f3965415b3fd8c8f     
#declare X = 4.16;
#declare W = 0.83; // frame 417 of job f3965415b3fd8c8f     
#declare X = 4.17;
#declare W = 0.83; // frame 418 of job f3965415b3fd8c8f     
#declare X = 4.18;
#declare W = 0.84; // frame 419 of job f3965415b3fd8c8f     
#declare X = 4.19;
#declare W = 0.84; // frame 420 of job f3965415b3fd8c8f     
#declare X = 4.20;
#declare W = 0.84; // frame 421 of job f3965415b3fd8c8f     
#declare X = 4.21;
#declare W = 0.84; // frame 422 of job f3965415b3fd8c8f     
#declare X = 4.22;
#declare W = 0.84; // frame 423 of job f3965415b3fd8c8f     
#declare X = 4.23;
#declare W = 0.85; // frame 424 of job f3965415b3fd8c8f     
#declare X = 4.24;
#declare W = 0.85; // frame 425 of job f3965415b3fd8c8f     
#declare X = 4.25;
#declare W = 0.85; // frame 426 of job f3965415b3fd8c8f     
#declare X = 4.26;
#declare W = 0.85; // frame 427 of job f3965415b3fd8c8f     
#declare X = 4.27;
#declare W = 0.85; // frame 428 of job f3965415b3fd8c8f     
#declare X = 4.28;
#declare W = 0.86; // frame 429 of job f3965415b3fd8c8f     
#declare X = 4.29;
#declare W = 0.86; // frame 430 of job f3965415b3fd8c8f     
#declare X = 4.30;
#declare W = 0.86; // frame 431 of job f3965415b3fd8c8f     
#declare X = 4.31;
#declare W = 0.86; // frame 432 of job f3965415b3fd8c8f     
#declare X = 4.32;
#declare W = 0.86; // frame 433 of job f3965415b3fd8c8f     
#declare X = 4.33;
#declare W = 0.87; // frame 434 of job f3965415b3fd8c8f     
#declare X = 4.34;
#declare W = 0.87; // frame 435 of job f3965415b3fd8c8f     
#declare X = 4.35;
#declare W = 0.87; // frame 436 of job f3965415b3fd8c8f     
#declare X = 4.36;
#declare W = 0.87; // frame 437 of job f3965415b3fd8c8f     
#declare X = 4.37;
#declare W = 0.87; // frame 438 of job f3965415b3fd8c8f     
#declare X = 4.38;
#declare W = 0.88; // frame 439 of job f3965415b3fd8c8f     
#declare X = 4.39;
#declare W = 0.88; // frame 440 of job f3965415b3fd8c8f     
#declare X = 4.40;
#declare W = 0.88; // frame 441 of job f3965415b3fd8c8f     
#declare X = 4.41;
#declare W = 0.88; // frame 442 of job f3965415b3fd8c8f     
#declare X = 4.42;
#declare W = 0.88; // frame 443 of job f3965415b3fd8c8f     
#declare X = 4.43;
#declare W = 0.89; // frame 444 of job f3965415b3fd8c8f     
#declare X = 4.44;
#declare W = 0.89; // frame 445 of job f3965415b3fd8c8f     
#declare X = 4.45;
#declare W = 0.89; // frame 446 of job f3965415b3fd8c8f     
#declare X = 4.46;
#declare W = 0.89; // frame 447 of job f3965415b3fd8c8f     
#declare X = 4.47;
#declare W = 0.89; // frame 448 of job f3965415b3fd8c8f     
#declare X = 4.48;
#declare W = 0.90; // frame 449 of job f3965415b3fd8c8f     
#declare X = 4.49;
#declare W = 0.90; // frame 450 of job f3965415b3fd8c8f     
#declare X = 4.50;
#declare W = 0.90; // frame 451 of job f3965415b3fd8c8f     
#declare X = 4.51;
#declare W = 0.90; // frame 452 of job f3965415b3fd8c8f     
#declare X = 4.52;
#declare W = 0.90; // frame 453 of job f3965415b3fd8c8f     
#declare X = 4.53;
#declare W = 0.91; // frame 454 of job f3965415b3fd8c8f     
#declare X = 4.54;
#declare W = 0.91; // frame 455 of job f3965415b3fd8c8f     
#declare X = 4.55;
#declare W = 0.91; // frame 456 of job f3965415b3fd8c8f     
#declare X = 4.56;
#declare W = 0.91; // frame 457 of job f3965415b3fd8c8f     
#declare X = 4.57;
#declare W = 0.91; // frame 458 of job f3965415b3fd8c8f     
#declare X = 4.58;
#declare W = 0.92; // frame 459 of job f3965415b3fd8c8f     
#declare X = 4.59;
#declare W = 0.92; // frame 460 of job f3965415b3fd8c8f     
#declare X = 4.60;
#declare W = 0.92; // frame 461 of job f3965415b3fd8c8f     
#declare X = 4.61;
#declare W = 0.92; // frame 462 of job f3965415b3fd8c8f     
#declare X = 4.62;
#declare W = 0.92; // frame 463 of job f3965415b3fd8c8f     
#declare X = 4.63;
#declare W = 0.93; // frame 464 of job f3965415b3fd8c8f     
#declare X = 4.64;
#declare W = 0.93; // frame 465 of job f3965415b3fd8c8f     
#declare X = 4.65;
#declare W = 0.93; // frame 466 of job f3965415b3fd8c8f     
#declare X = 4.66;
#declare W = 0.93; // frame 467 of job f3965415b3fd8c8f     
#declare X = 4.67;
#declare W = 0.93; // frame 468 of job f3965415b3fd8c8f     
#declare X = 4.68;
#declare W = 0.94; // frame 469 of job f3965415b3fd8c8f     
#declare X = 4.69;
#declare W = 0.94; // frame 470 of job f3965415b3fd8c8f     
#declare X = 4.70;
#declare W = 0.94; // frame 471 of job f3965415b3fd8c8f     
#declare X = 4.71;
#declare W = 0.94; // frame 472 of job f3965415b3fd8c8f     
#declare X = 4.72;
#declare W = 0.94; // frame 473 of job f3965415b3fd8c8f     
#declare X = 4.73;
#declare W = 0.95; // frame 474 of job f3965415b3fd8c8f     
#declare X = 4.74;
#declare W = 0.95; // frame 475 of job f3965415b3fd8c8f     
#declare X = 4.75;
#declare W = 0.95; // frame 476 of job f3965415b3fd8c8f     
#declare X = 4.76;
#declare W = 0.95; // frame 477 of job f3965415b3fd8c8f     
#declare X = 4.77;
#declare W = 0.95; // frame 478 of job f3965415b3fd8c8f     
#declare X = 4.78;
#declare W = 0.96; // frame 479 of job f3965415b3fd8c8f     
#declare X = 4.79;
#declare W = 0.96; // frame 480 of job f3965415b3fd8c8f     
#declare X = 4.80;
#declare W = 0.96; // frame 481 of job f3965415b3fd8c8f     
#declare X = 4.81;
#declare W = 0.96; // frame 482 of job f3965415b3fd8c8f     
#declare X = 4.82;
#declare W = 0.96; // frame 483 of job f3965415b3fd8c8f     
#declare X = 4.83;
#declare W = 0.97; // frame 484 of job f3965415b3fd8c8f     
#declare X = 4.84;
#declare W = 0.97; // frame 485 of job f3965415b3fd8c8f     
#declare X = 4.85;
#declare W = 0.97; // frame 486 of job f3965415b3fd8c8f     
#declare X = 4.86;
#declare W = 0.97; // frame 487 of job f3965415b3fd8c8f     
#declare X = 4.87;
#declare W = 0.97; // frame 488 of job f3965415b3fd8c8f     
#declare X = 4.88;
#declare W = 0.98; // frame 489 of job f3965415b3fd8c8f     
#declare X = 4.89;
#declare W = 0.98; // frame 490 of job f3965415b3fd8c8f     
#declare X = 4.90;
#declare W = 0.98; // frame 491 of job f3965415b3fd8c8f     
#declare X = 4.91;
#declare W = 0.98; // frame 492 of job f3965415b3fd8c8f     
#declare X = 4.92;
#declare W = 0.98; // frame 493 of job f3965415b3fd8c8f     
#declare X = 4.93;
#declare W = 0.99; // frame 494 of job f3965415b3fd8c8f     
#declare X = 4.94;
#declare W = 0.99; // frame 495 of job f3965415b3fd8c8f     
#declare X = 4.95;
#declare W = 0.99; // frame 496 of job f3965415b3fd8c8f     
#declare X = 4.96;
#declare W = 0.99; // frame 497 of job f3965415b3fd8c8f     
#declare X = 4.97;
#declare W = 0.99; // frame 498 of job f3965415b3fd8c8f     
#declare X = 4.99;
#declare W = 1.00; // frame 499 of job f3965415b3fd8c8f     
#declare X = 5.00;
#declare W = 1.00; // frame 500 of job f3965415b3fd8c8f     
#declare X = 5.01;
#declare W = 1.00; // frame 501 of job f3965415b3fd8c8f     
#declare X = 5.02;
#declare W = 1.00; // frame 502 of job f3965415b3fd8c8f     
#declare X = 5.03;
#declare W = 1.00; // frame 503 of job f3965415b3fd8c8f     
#declare X = 5.04;
#declare W = 0.99; // frame 504 of job f3965415b3fd8c8f     
#declare X = 5.05;
#declare W = 0.99; // frame 505 of job f3965415b3fd8c8f     
#declare X = 5.06;
#declare W = 0.99; // frame 506 of job f3965415b3fd8c8f     
#declare X = 5.07;
#declare W = 0.99; // frame 507 of job f3965415b3fd8c8f     
#declare X = 5.08;
#declare W = 0.99; // frame 508 of job f3965415b3fd8c8f     
#declare X = 5.09;
#declare W = 0.98; // frame 509 of job f3965415b3fd8c8f     
#declare X = 5.10;
#declare W = 0.98; // frame 510 of job f3965415b3fd8c8f     
#declare X = 5.11;
#declare W = 0.98; // frame 511 of job f3965415b3fd8c8f     
#declare X = 5.12;
#declare W = 0.98; // frame 512 of job f3965415b3fd8c8f     
#declare X = 5.13;
#declare W = 0.98; // frame 513 of job f3965415b3fd8c8f     
#declare X = 5.14;
#declare W = 0.97; // frame 514 of job f3965415b3fd8c8f     
#declare X = 5.15;
#declare W = 0.97; // frame 515 of job f3965415b3fd8c8f     
#declare X = 5.16;
#declare W = 0.97; // frame 516 of job f3965415b3fd8c8f     
#declare X = 5.17;
#declare W = 0.97; // frame 517 of job f3965415b3fd8c8f     
#declare X = 5.18;
#declare W = 0.97; // frame 518 of job f3965415b3fd8c8f     
#declare X = 5.19;
#declare W = 0.96; // frame 519 of job f3965415b3fd8c8f     
#declare X = 5.20;
#declare W = 0.96; // frame 520 of job f3965415b3fd8c8f     
#declare X = 5.21;
#declare W = 0.96; // frame 521 of job f3965415b3fd8c8f     
#declare X = 5.22;
#declare W = 0.96; // frame 522 of job f3965415b3fd8c8f     
#declare X = 5.23;
#declare W = 0.96; // frame 523 of job f3965415b3fd8c8f     
#declare X = 5.24;
#declare W = 0.95; // frame 524 of job f3965415b3fd8c8f     
#declare X = 5.25;
#declare W = 0.95; // frame 525 of job f3965415b3fd8c8f     
#declare X = 5.26;
#declare W = 0.95; // frame 526 of job f3965415b3fd8c8f     
#declare X = 5.27;
#declare W = 0.95; // frame 527 of job f3965415b3fd8c8f     
#declare X = 5.28;
#declare W = 0.95; // frame 528 of job f3965415b3fd8c8f     
#declare X = 5.29;
#declare W = 0.94; // frame 529 of job f3965415b3fd8c8f     
#declare X = 5.30;
#declare W = 0.94; // frame 530 of job f3965415b3fd8c8f     
#declare X = 5.31;
#declare W = 0.94; // frame 531 of job f3965415b3fd8c8f     
#declare X = 5.32;
#declare W = 0.94; // frame 532 of job f3965415b3fd8c8f     
#declare X = 5.33;
#declare W = 0.94; // frame 533 of job f3965415b3fd8c8f     
#declare X = 5.34;
#declare W = 0.93; // frame 534 of job f3965415b3fd8c8f     
#declare X = 5.35;
#declare W = 0.93; // frame 535 of job f3965415b3fd8c8f     
#declare X = 5.36;
#declare W = 0.93; // frame 536 of job f3965415b3fd8c8f     
#declare X = 5.37;
#declare W = 0.93; // frame 537 of job f3965415b3fd8c8f     
#declare X = 5.38;
#declare W = 0.93; // frame 538 of job f3965415b3fd8c8f     
#declare X = 5.39;
#declare W = 0.92; // frame 539 of job f3965415b3fd8c8f     
#declare X = 5.40;
#declare W = 0.92; // frame 540 of job f3965415b3fd8c8f     
#declare X = 5.41;
#declare W = 0.92; // frame 541 of job f3965415b3fd8c8f     
#declare X = 5.42;
#declare W = 0.92; // frame 542 of job f3965415b3fd8c8f     
#declare X = 5.43;
#declare W = 0.92; // frame 543 of job f3965415b3fd8c8f     
#declare X = 5.44;
#declare W = 0.91; // frame 544 of job f3965415b3fd8c8f     
#declare X = 5.45;
#declare W = 0.91; // frame 545 of job f3965415b3fd8c8f     
#declare X = 5.46;
#declare W = 0.91; // frame 546 of job f3965415b3fd8c8f     
#declare X = 5.47;
#declare W = 0.91; // frame 547 of job f3965415b3fd8c8f     
#declare X = 5.48;
#declare W = 0.91; // frame 548 of job f3965415b3fd8c8f     
#declare X = 5.49;
#declare W = 0.90; // frame 549 of job f3965415b3fd8c8f     
#declare X = 5.50;
#declare W = 0.90; // frame 550 of job f3965415b3fd8c8f     
#declare X = 5.51;
#declare W = 0.90; // frame 551 of job f3965415b3fd8c8f     
#declare X = 5.52;
#declare W = 0.90; // frame 552 of job f3965415b3fd8c8f     
#declare X = 5.53;
#declare W = 0.90; // frame 553 of job f3965415b3fd8c8f     
#declare X = 5.54;
#declare W = 0.89; // frame 554 of job f3965415b3fd8c8f     
#declare X = 5.55;
#declare W = 0.89; // frame 555 of job f3965415b3fd8c8f     
#declare X = 5.56;
#declare W = 0.89; // frame 556 of job f3965415b3fd8c8f     
#declare X = 5.57;
#declare W = 0.89; // frame 557 of job f3965415b3fd8c8f     
#declare X = 5.58;
#declare W = 0.89; // frame 558 of job f3965415b3fd8c8f     
#declare X = 5.59;
#declare W = 0.88; // frame 559 of job f3965415b3fd8c8f     
#declare X = 5.60;
#declare W = 0.88; // frame 560 of job f3965415b3fd8c8f     
#declare X = 5.61;
#declare W = 0.88; // frame 561 of job f3965415b3fd8c8f     
#declare X = 5.62;
#declare W = 0.88; // frame 562 of job f3965415b3fd8c8f     
#declare X = 5.63;
#declare W = 0.88; // frame 563 of job f3965415b3fd8c8f     
#declare X = 5.64;
#declare W = 0.87; // frame 564 of job f3965415b3fd8c8f     
#declare X = 5.65;
#declare W = 0.87; // frame 565 of job f3965415b3fd8c8f     
#declare X = 5.66;
#declare W = 0.87; // frame 566 of job f3965415b3fd8c8f     
#declare X = 5.67;
#declare W = 0.87; // frame 567 of job f3965415b3fd8c8f     
#declare X = 5.68;
#declare W = 0.87; // frame 568 of job f3965415b3fd8c8f     
#declare X = 5.69;
#declare W = 0.86; // frame 569 of job f3965415b3fd8c8f     
#declare X = 5.70;
#declare W = 0.86; // frame 570 of job f3965415b3fd8c8f     
#declare X = 5.71;
#declare W = 0.86; // frame 571 of job f3965415b3fd8c8f     
#declare X = 5.72;
#declare W = 0.86; // frame 572 of job f3965415b3fd8c8f     
#declare X = 5.73;
#declare W = 0.86; // frame 573 of job f3965415b3fd8c8f     
#declare X = 5.74;
#declare W = 0.85; // frame 574 of job f3965415b3fd8c8f     
#declare X = 5.75;
#declare W = 0.85; // frame 575 of job f3965415b3fd8c8f     
#declare X = 5.76;
#declare W = 0.85; // frame 576 of job f3965415b3fd8c8f     
#declare X = 5.77;
#declare W = 0.85; // frame 577 of job f3965415b3fd8c8f     
#declare X = 5.78;
#declare W = 0.85; // frame 578 of job f3965415b3fd8c8f     
#declare X = 5.79;
#declare W = 0.84; // frame 579 of job f3965415b3fd8c8f     
#declare X = 5.80;
#declare W = 0.84; // frame 580 of job f3965415b3fd8c8f     
#declare X = 5.81;
#declare W = 0.84; // frame 581 of job f3965415b3fd8c8f     
#declare X = 5.82;
#declare W = 0.84; // frame 582 of job f3965415b3fd8c8f     
#declare X = 5.83;
#declare W = 0.84; // frame 583 of job f3965415b3fd8c8f     
#declare X = 5.84;
#declare W = 0.83; // frame 584 of job f3965415b3fd8c8f     
#declare X = 5.85;
#declare W = 0.83; // frame 585 of job f3965415b3fd8c8f     
#declare X = 5.86;
#declare W = 0.83; // frame 586 of job f3965415b3fd8c8f     
#declare X = 5.87;
#declare W = 0.83; // frame 587 of job f3965415b3fd8c8f     
#declare X = 5.88;
#declare W = 0.83; // frame 588 of job f3965415b3fd8c8f     
#declare X = 5.89;
#declare W = 0.82; // frame 589 of job f3965415b3fd8c8f     
#declare X = 5.90;
#declare W = 0.82; // frame 590 of job f3965415b3fd8c8f     
#declare X = 5.91;
#declare W = 0.82; // frame 591 of job f3965415b3fd8c8f     
#declare X = 5.92;
#declare W = 0.82; // frame 592 of job f3965415b3fd8c8f     
#declare X = 5.93;
#declare W = 0.82; // frame 593 of job f3965415b3fd8c8f     
#declare X = 5.94;
#declare W = 0.81; // frame 594 of job f3965415b3fd8c8f     
#declare X = 5.95;
#declare W = 0.81; // frame 595 of job f3965415b3fd8c8f     
#declare X = 5.96;
#declare W = 0.81; // frame 596 of job f3965415b3fd8c8f     
#declare X = 5.97;
#declare W = 0.81; // frame 597 of job f3965415b3fd8c8f     
#declare X = 5.98;
#declare W = 0.81; // frame 598 of job f3965415b3fd8c8f     
#declare X = 5.99;
#declare W = 0.80; // frame 599 of job f3965415b3fd8c8f     
#declare X = 6.00;
#declare W = 0.80; // frame 600 of job f3965415b3fd8c8f     
#declare X = 6.01;
#declare W = 0.80; // frame 601 of job f3965415b3fd8c8f     
#declare X = 6.02;
#declare W = 0.80; // frame 602 of job f3965415b3fd8c8f     
#declare X = 6.03;
#declare W = 0.80; // frame 603 of job f3965415b3fd8c8f     
#declare X = 6.04;
#declare W = 0.79; // frame 604 of job f3965415b3fd8c8f     
#declare X = 6.05;
#declare W = 0.79; // frame 605 of job f3965415b3fd8c8f     
#declare X = 6.06;
#declare W = 0.79; // frame 606 of job f3965415b3fd8c8f     
#declare X = 6.07;
#declare W = 0.79; // frame 607 of job f3965415b3fd8c8f     
#declare X = 6.08;
#declare W = 0.79; // frame 608 of job f3965415b3fd8c8f     
#declare X = 6.09;
#declare W = 0.78; // frame 609 of job f3965415b3fd8c8f     
#declare X = 6.10;
#declare W = 0.78; // frame 610 of job f3965415b3fd8c8f     
#declare X = 6.11;
#declare W = 0.78; // frame 611 of job f3965415b3fd8c8f     
#declare X = 6.12;
#declare W = 0.78; // frame 612 of job f3965415b3fd8c8f     
#declare X = 6.13;
#declare W = 0.78; // frame 613 of job f3965415b3fd8c8f     
#declare X = 6.14;
#declare W = 0.77; // frame 614 of job f3965415b3fd8c8f     
#declare X = 6.15;
#declare W = 0.77; // frame 615 of job f3965415b3fd8c8f     
#declare X = 6.16;
#declare W = 0.77; // frame 616 of job f3965415b3fd8c8f     
#declare X = 6.17;
#declare W = 0.77; // frame 617 of job f3965415b3fd8c8f     
#declare X = 6.18;
#declare W = 0.77; // frame 618 of job f3965415b3fd8c8f     
#declare X = 6.19;
#declare W = 0.76; // frame 619 of job f3965415b3fd8c8f     
#declare X = 6.20;
#declare W = 0.76; // frame 620 of job f3965415b3fd8c8f     
#declare X = 6.21;
#declare W = 0.76; // frame 621 of job f3965415b3fd8c8f     
#declare X = 6.22;
#declare W = 0.76; // frame 622 of job f3965415b3fd8c8f     
#declare X = 6.23;
#declare W = 0.76; // frame 623 of job f3965415b3fd8c8f     
#declare X = 6.24;
#declare W = 0.75; // frame 624 of job f3965415b3fd8c8f     
#declare X = 6.25;
#declare W = 0.75; // frame 625 of job f3965415b3fd8c8f     
#declare X = 6.26;
#declare W = 0.75; // frame 626 of job f3965415b3fd8c8f     
#declare X = 6.27;
#declare W = 0.75; // frame 627 of job f3965415b3fd8c8f     
#declare X = 6.28;
#declare W = 0.75; // frame 628 of job f3965415b3fd8c8f     
#declare X = 6.29;
#declare W = 0.74; // frame 629 of job f3965415b3fd8c8f     
#declare X = 6.30;
#declare W = 0.74; // frame 630 of job f3965415b3fd8c8f     
#declare X = 6.31;
#declare W = 0.74; // frame 631 of job f3965415b3fd8c8f     
#declare X = 6.32;
#declare W = 0.74; // frame 632 of job f3965415b3fd8c8f     
#declare X = 6.33;
#declare W = 0.74; // frame 633 of job f3965415b3fd8c8f     
#declare X = 6.34;
#declare W = 0.73; // frame 634 of job f3965415b3fd8c8f     
#declare X = 6.35;
#declare W = 0.73; // frame 635 of job f3965415b3fd8c8f     
#declare X = 6.36;
#declare W = 0.73; // frame 636 of job f3965415b3fd8c8f     
#declare X = 6.37;
#declare W = 0.73; // frame 637 of job f3965415b3fd8c8f     
#declare X = 6.38;
#declare W = 0.73; // frame 638 of job f3965415b3fd8c8f     
#declare X = 6.39;
#declare W = 0.72; // frame 639 of job f3965415b3fd8c8f     
#declare X = 6.40;
#declare W = 0.72; // frame 640 of job f3965415b3fd8c8f     
#declare X = 6.41;
#declare W = 0.72; // frame 641 of job f3965415b3fd8c8f     
#declare X = 6.42;
#declare W = 0.72; // frame 642 of job f3965415b3fd8c8f     
#declare X = 6.43;
#declare W = 0.72; // frame 643 of job f3965415b3fd8c8f     
#declare X = 6.44;
#declare W = 0.71; // frame 644 of job f3965415b3fd8c8f     
#declare X = 6.45;
#declare W = 0.71; // frame 645 of job f3965415b3fd8c8f     
#declare X = 6.46;
#declare W = 0.71; // frame 646 of job f3965415b3fd8c8f     
#declare X = 6.47;
#declare W = 0.71; // frame 647 of job f3965415b3fd8c8f     
#declare X = 6.48;
#declare W = 0.71; // frame 648 of job f3965415b3fd8c8f     
#declare X = 6.49;
#declare W = 0.70; // frame 649 of job f3965415b3fd8c8f     
#declare X = 6.50;
#declare W = 0.70; // frame 650 of job f3965415b3fd8c8f     
#declare X = 6.51;
#declare W = 0.70; // frame 651 of job f3965415b3fd8c8f     
#declare X = 6.52;
#declare W = 0.70; // frame 652 of job f3965415b3fd8c8f     
#declare X = 6.53;
#declare W = 0.70; // frame 653 of job f3965415b3fd8c8f     
#declare X = 6.54;
#declare W = 0.69; // frame 654 of job f3965415b3fd8c8f     
#declare X = 6.55;
#declare W = 0.69; // frame 655 of job f3965415b3fd8c8f     
#declare X = 6.56;
#declare W = 0.69; // frame 656 of job f3965415b3fd8c8f     
#declare X = 6.57;
#declare W = 0.69; // frame 657 of job f3965415b3fd8c8f     
#declare X = 6.58;
#declare W = 0.69; // frame 658 of job f3965415b3fd8c8f     
#declare X = 6.59;
#declare W = 0.68; // frame 659 of job f3965415b3fd8c8f     
#declare X = 6.60;
#declare W = 0.68; // frame 660 of job f3965415b3fd8c8f     
#declare X = 6.61;
#declare W = 0.68; // frame 661 of job f3965415b3fd8c8f     
#declare X = 6.62;
#declare W = 0.68; // frame 662 of job f3965415b3fd8c8f     
#declare X = 6.63;
#declare W = 0.68; // frame 663 of job f3965415b3fd8c8f     
#declare X = 6.64;
#declare W = 0.67; // frame 664 of job f3965415b3fd8c8f     
#declare X = 6.65;
#declare W = 0.67; // frame 665 of job f3965415b3fd8c8f     
#declare X = 6.66;
#declare W = 0.67; // frame 666 of job f3965415b3fd8c8f     
#declare X = 6.67;
#declare W = 0.67; // frame 667 of job f3965415b3fd8c8f     
#declare X = 6.68;
#declare W = 0.67; // frame 668 of job f3965415b3fd8c8f     
#declare X = 6.69;
#declare W = 0.66; // frame 669 of job f3965415b3fd8c8f     
#declare X = 6.70;
#declare W = 0.66; // frame 670 of job f3965415b3fd8c8f     
#declare X = 6.71;
#declare W = 0.66; // frame 671 of job f3965415b3fd8c8f     
#declare X = 6.72;
#declare W = 0.66; // frame 672 of job f3965415b3fd8c8f     
#declare X = 6.73;
#declare W = 0.66; // frame 673 of job f3965415b3fd8c8f     
#declare X = 6.74;
#declare W = 0.65; // frame 674 of job f3965415b3fd8c8f     
#declare X = 6.75;
#declare W = 0.65; // frame 675 of job f3965415b3fd8c8f     
#declare X = 6.76;
#declare W = 0.65; // frame 676 of job f3965415b3fd8c8f     
#declare X = 6.77;
#declare W = 0.65; // frame 677 of job f3965415b3fd8c8f     
#declare X = 6.78;
#declare W = 0.65; // frame 678 of job f3965415b3fd8c8f     
#declare X = 6.79;
#declare W = 0.64; // frame 679 of job f3965415b3fd8c8f     
#declare X = 6.80;
#declare W = 0.64; // frame 680 of job f3965415b3fd8c8f     
#declare X = 6.81;
#declare W = 0.64; // frame 681 of job f3965415b3fd8c8f     
#declare X = 6.82;
#declare W = 0.64; // frame 682 of job f3965415b3fd8c8f     
#declare X = 6.83;
#declare W = 0.64; // frame 683 of job f3965415b3fd8c8f     
#declare X = 6.84;
#declare W = 0.63; // frame 684 of job f3965415b3fd8c8f     
#declare X = 6.85;
#declare W = 0.63; // frame 685 of job f3965415b3fd8c8f     
#declare X = 6.86;
#declare W = 0.63; // frame 686 of job f3965415b3fd8c8f     
#declare X = 6.87;
#declare W = 0.63; // frame 687 of job f3965415b3fd8c8f     
#declare X = 6.88;
#declare W = 0.63; // frame 688 of job f3965415b3fd8c8f     
#declare X = 6.89;
#declare W = 0.62; // frame 689 of job f3965415b3fd8c8f     
#declare X = 6.90;
#declare W = 0.62; // frame 690 of job f3965415b3fd8c8f     
#declare X = 6.91;
#declare W = 0.62; // frame 691 of job f3965415b3fd8c8f     
#declare X = 6.92;
#declare W = 0.62; // frame 692 of job f3965415b3fd8c8f     
#declare X = 6.93;
#declare W = 0.62; // frame 693 of job f3965415b3fd8c8f     
#declare X = 6.94;
#declare W = 0.61; // frame 694 of job f3965415b3fd8c8f     
#declare X = 6.95;
#declare W = 0.61; // frame 695 of job f3965415b3fd8c8f     
#declare X = 6.96;
#declare W = 0.61; // frame 696 of job f3965415b3fd8c8f     
#declare X = 6.97;
#declare W = 0.61; // frame 697 of job f3965415b3fd8c8f     
#declare X = 6.98;
#declare W = 0.61; // frame 698 of job f3965415b3fd8c8f     
#declare X = 6.99;
#declare W = 0.60; // frame 699 of job f3965415b3fd8c8f     
#declare X = 7.00;
#declare W = 0.60; // frame 700 of job f3965415b3fd8c8f     
#declare X = 7.01;
#declare W = 0.60; // frame 701 of job f3965415b3fd8c8f     
#declare X = 7.02;
#declare W = 0.60; // frame 702 of job f3965415b3fd8c8f     
#declare X = 7.03;
#declare W = 0.60; // frame 703 of job f3965415b3fd8c8f     
#declare X = 7.04;
#declare W = 0.59; // frame 704 of job f3965415b3fd8c8f     
#declare X = 7.05;
#declare W = 0.59; // frame 705 of job f3965415b3fd8c8f     
#declare X = 7.06;
#declare W = 0.59; // frame 706 of job f3965415b3fd8c8f     
#declare X = 7.07;
#declare W = 0.59; // frame 707 of job f3965415b3fd8c8f     
#declare X = 7.08;
#declare W = 0.59; // frame 708 of job f3965415b3fd8c8f     
#declare X = 7.09;
#declare W = 0.58; // frame 709 of job f3965415b3fd8c8f     
#declare X = 7.10;
#declare W = 0.58; // frame 710 of job f3965415b3fd8c8f     
#declare X = 7.11;
#declare W = 0.58; // frame 711 of job f3965415b3fd8c8f     
#declare X = 7.12;
#declare W = 0.58; // frame 712 of job f3965415b3fd8c8f     
#declare X = 7.13;
#declare W = 0.58; // frame 713 of job f3965415b3fd8c8f     
#declare X = 7.14;
#declare W = 0.57; // frame 714 of job f3965415b3fd8c8f     
#declare X = 7.15;
#declare W = 0.57; // frame 715 of job f3965415b3fd8c8f     
#declare X = 7.16;
#declare W = 0.57; // frame 716 of job f3965415b3fd8c8f     
#declare X = 7.17;
#declare W = 0.57; // frame 717 of job f3965415b3fd8c8f     
#declare X = 7.18;
#declare W = 0.57; // frame 718 of job f3965415b3fd8c8f     
#declare X = 7.19;
#declare W = 0.56; // frame 719 of job f3965415b3fd8c8f     
#declare X = 7.20;
#declare W = 0.56; // frame 720 of job f3965415b3fd8c8f     
#declare X = 7.21;
#declare W = 0.56; // frame 721 of job f3965415b3fd8c8f     
#declare X = 7.22;
#declare W = 0.56; // frame 722 of job f3965415b3fd8c8f     
#declare X = 7.23;
#declare W = 0.56; // frame 723 of job f3965415b3fd8c8f     
#declare X = 7.24;
#declare W = 0.55; // frame 724 of job f3965415b3fd8c8f     
#declare X = 7.25;
#declare W = 0.55; // frame 725 of job f3965415b3fd8c8f     
#declare X = 7.26;
#declare W = 0.55; // frame 726 of job f3965415b3fd8c8f     
#declare X = 7.27;
#declare W = 0.55; // frame 727 of job f3965415b3fd8c8f     
#declare X = 7.28;
#declare W = 0.55; // frame 728 of job f3965415b3fd8c8f     
#declare X = 7.29;
#declare W = 0.54; // frame 729 of job f3965415b3fd8c8f     
#declare X = 7.30;
#declare W = 0.54; // frame 730 of job f3965415b3fd8c8f     
#declare X = 7.31;
#declare W = 0.54; // frame 731 of job f3965415b3fd8c8f     
#declare X = 7.32;
#declare W = 0.54; // frame 732 of job f3965415b3fd8c8f     
#declare X = 7.33;
#declare W = 0.54; // frame 733 of job f3965415b3fd8c8f     
#declare X = 7.34;
#declare W = 0.53; // frame 734 of job f3965415b3fd8c8f     
#declare X = 7.35;
#declare W = 0.53; // frame 735 of job f3965415b3fd8c8f     
#declare X = 7.36;
#declare W = 0.53; // frame 736 of job f3965415b3fd8c8f     
#declare X = 7.37;
#declare W = 0.53; // frame 737 of job f3965415b3fd8c8f     
#declare X = 7.38;
#declare W = 0.53; // frame 738 of job f3965415b3fd8c8f     
#declare X = 7.39;
#declare W = 0.52; // frame 739 of job f3965415b3fd8c8f     
#declare X = 7.40;
#declare W = 0.52; // frame 740 of job f3965415b3fd8c8f     
#declare X = 7.41;
#declare W = 0.52; // frame 741 of job f3965415b3fd8c8f     
#declare X = 7.42;
#declare W = 0.52; // frame 742 of job f3965415b3fd8c8f     
#declare X = 7.43;
#declare W = 0.52; // frame 743 of job f3965415b3fd8c8f     
#declare X = 7.44;
#declare W = 0.51; // frame 744 of job f3965415b3fd8c8f     
#declare X = 7.45;
#declare W = 0.51; // frame 745 of job f3965415b3fd8c8f     
#declare X = 7.46;
#declare W = 0.51; // frame 746 of job f3965415b3fd8c8f     
#declare X = 7.47;
#declare W = 0.51; // frame 747 of job f3965415b3fd8c8f     
#declare X = 7.48;
#declare W = 0.51; // frame 748 of job f3965415b3fd8c8f     
#declare X = 7.49;
#declare W = 0.50; // frame 749 of job f3965415b3fd8c8f     
#declare X = 7.50;
#declare W = 0.50; // frame 750 of job f3965415b3fd8c8f     
#declare X = 7.51;
#declare W = 0.50; // frame 751 of job f3965415b3fd8c8f     
#declare X = 7.52;
#declare W = 0.50; // frame 752 of job f3965415b3fd8c8f     
#declare X = 7.53;
#declare W = 0.50; // frame 753 of job f3965415b3fd8c8f     
#declare X = 7.54;
#declare W = 0.49; // frame 754 of job f3965415b3fd8c8f     
#declare X = 7.55;
#declare W = 0.49; // frame 755 of job f3965415b3fd8c8f     
#declare X = 7.56;
#declare W = 0.49; // frame 756 of job f3965415b3fd8c8f     
#declare X = 7.57;
#declare W = 0.49; // frame 757 of job f3965415b3fd8c8f     
#declare X = 7.58;
#declare W = 0.49; // frame 758 of job f3965415b3fd8c8f     
#declare X = 7.59;
#declare W = 0.48; // frame 759 of job f3965415b3fd8c8f     
#declare X = 7.60;
#declare W = 0.48; // frame 760 of job f3965415b3fd8c8f     
#declare X = 7.61;
#declare W = 0.48; // frame 761 of job f3965415b3fd8c8f     
#declare X = 7.62;
#declare W = 0.48; // frame 762 of job f3965415b3fd8c8f     
#declare X = 7.63;
#declare W = 0.48; // frame 763 of job f3965415b3fd8c8f     
#declare X = 7.64;
#declare W = 0.47; // frame 764 of job f3965415b3fd8c8f     
#declare X = 7.65;
#declare W = 0.47; // frame 765 of job f3965415b3fd8c8f     
#declare X = 7.66;
#declare W = 0.47; // frame 766 of job f3965415b3fd8c8f     
#declare X = 7.67;
#declare W = 0.47; // frame 767 of job f3965415b3fd8c8f     
#declare X = 7.68;
#declare W = 0.47; // frame 768 of job f3965415b3fd8c8f     
#declare X = 7.69;
#declare W = 0.46; // frame 769 of job f3965415b3fd8c8f     
#declare X = 7.70;
#declare W = 0.46; // frame 770 of job f3965415b3fd8c8f     
#declare X = 7.71;
#declare W = 0.46; // frame 771 of job f3965415b3fd8c8f     
#declare X = 7.72;
#declare W = 0.46; // frame 772 of job f3965415b3fd8c8f     
#declare X = 7.73;
#declare W = 0.46; // frame 773 of job f3965415b3fd8c8f     
#declare X = 7.74;
#declare W = 0.45; // frame 774 of job f3965415b3fd8c8f     
#declare X = 7.75;
#declare W = 0.45; // frame 775 of job f3965415b3fd8c8f     
#declare X = 7.76;
#declare W = 0.45; // frame 776 of job f3965415b3fd8c8f     
#declare X = 7.77;
#declare W = 0.45; // frame 777 of job f3965415b3fd8c8f     
#declare X = 7.78;
#declare W = 0.45; // frame 778 of job f3965415b3fd8c8f     
#declare X = 7.79;
#declare W = 0.44; // frame 779 of job f3965415b3fd8c8f     
#declare X = 7.80;
#declare W = 0.44; // frame 780 of job f3965415b3fd8c8f     
#declare X = 7.81;
#declare W = 0.44; // frame 781 of job f3965415b3fd8c8f     
#declare X = 7.82;
#declare W = 0.44; // frame 782 of job f3965415b3fd8c8f     
#declare X = 7.83;
#declare W = 0.44; // frame 783 of job f3965415b3fd8c8f     
#declare X = 7.84;
#declare W = 0.43; // frame 784 of job f3965415b3fd8c8f     
#declare X = 7.85;
#declare W = 0.43; // frame 785 of job f3965415b3fd8c8f     
#declare X = 7.86;
#declare W = 0.43; // frame 786 of job f3965415b3fd8c8f     
#declare X = 7.87;
#declare W = 0.43; // frame 787 of job f3965415b3fd8c8f     
#declare X = 7.88;
#declare W = 0.43; // frame 788 of job f3965415b3fd8c8f     
#declare X = 7.89;
#declare W = 0.42; // frame 789 of job f3965415b3fd8c8f     
#declare X = 7.90;
#declare W = 0.42; // frame 790 of job f3965415b3fd8c8f     
#declare X = 7.91;
#declare W = 0.42; // frame 791 of job f3965415b3fd8c8f     
#declare X = 7.92;
#declare W = 0.42; // frame 792 of job f3965415b3fd8c8f     
#declare X = 7.93;
#declare W = 0.42; // frame 793 of job f3965415b3fd8c8f     
#declare X = 7.94;
#declare W = 0.41; // frame 794 of job f3965415b3fd8c8f     
#declare X = 7.95;
#declare W = 0.41; // frame 795 of job f3965415b3fd8c8f     
#declare X = 7.96;
#declare W = 0.41; // frame 796 of job f3965415b3fd8c8f     
#declare X = 7.97;
#declare W = 0.41; // frame 797 of job f3965415b3fd8c8f     
#declare X = 7.98;
#declare W = 0.41; // frame 798 of job f3965415b3fd8c8f     
#declare X = 7.99;
#declare W = 0.40; // frame 799 of job f3965415b3fd8c8f     
#declare X = 8.00;
#declare W = 0.40; // frame 800 of job f3965415b3fd8c8f     
#declare X = 8.01;
#declare W = 0.40; // frame 801 of job f3965415b3fd8c8f     
#declare X = 8.02;
#declare W = 0.40; // frame 802 of job f3965415b3fd8c8f     
#declare X = 8.03;
#declare W = 0.40; // frame 803 of job f3965415b3fd8c8f     
#declare X = 8.04;
#declare W = 0.39; // frame 804 of job f3965415b3fd8c8f     
#declare X = 8.05;
#declare W = 0.39; // frame 805 of job f3965415b3fd8c8f     
#declare X = 8.06;
#declare W = 0.39; // frame 806 of job f3965415b3fd8c8f     
#declare X = 8.07;
#declare W = 0.39; // frame 807 of job f3965415b3fd8c8f     
#declare X = 8.08;
#declare W = 0.39; // frame 808 of job f3965415b3fd8c8f     
#declare X = 8.09;
#declare W = 0.38; // frame 809 of job f3965415b3fd8c8f     
#declare X = 8.10;
#declare W = 0.38; // frame 810 of job f3965415b3fd8c8f     
#declare X = 8.11;
#declare W = 0.38; // frame 811 of job f3965415b3fd8c8f     
#declare X = 8.12;
#declare W = 0.38; // frame 812 of job f3965415b3fd8c8f     
#declare X = 8.13;
#declare W = 0.38; // frame 813 of job f3965415b3fd8c8f     
#declare X = 8.14;
#declare W = 0.37; // frame 814 of job f3965415b3fd8c8f     
#declare X = 8.15;
#declare W = 0.37; // frame 815 of job f3965415b3fd8c8f     
#declare X = 8.16;
#declare W = 0.37; // frame 816 of job f3965415b3fd8c8f     
#declare X = 8.17;
#declare W = 0.37; // frame 817 of job f3965415b3fd8c8f     
#declare X = 8.18;
#declare W = 0.37; // frame 818 of job f3965415b3fd8c8f     
#declare X = 8.19;
#declare W = 0.36; // frame 819 of job f3965415b3fd8c8f     
#declare X = 8.20;
#declare W = 0.36; // frame 820 of job f3965415b3fd8c8f     
#declare X = 8.21;
#declare W = 0.36; // frame 821 of job f3965415b3fd8c8f     
#declare X = 8.22;
#declare W = 0.36; // frame 822 of job f3965415b3fd8c8f     
#declare X = 8.23;
#declare W = 0.36; // frame 823 of job f3965415b3fd8c8f     
#declare X = 8.24;
#declare W = 0.35; // frame 824 of job f3965415b3fd8c8f     
#declare X = 8.25;
#declare W = 0.35; // frame 825 of job f3965415b3fd8c8f     
#declare X = 8.26;
#declare W = 0.35; // frame 826 of job f3965415b3fd8c8f     
#declare X = 8.27;
#declare W = 0.35; // frame 827 of job f3965415b3fd8c8f     
#declare X = 8.28;
#declare W = 0.35; // frame 828 of job f3965415b3fd8c8f     
#declare X = 8.29;
#declare W = 0.34; // frame 829 of job f3965415b3fd8c8f     
#declare X = 8.30;
#declare W = 0.34; // frame 830 of job f3965415b3fd8c8f     
#declare X = 8.31;
#declare W = 0.34; // frame 831 of job f3965415b3fd8c8f     
#declare X = 8.32;
#declare W = 0.34; // frame 832 of job f3965415b3fd8c8f     
#declare X = 8.33;
#declare W = 0.34; // frame 833 of job f3965415b3fd8c8f     
#declare X = 8.34;
#declare W = 0.33; // frame 834 of job f3965415b3fd8c8f     
#declare X = 8.35;
#declare W = 0.33; // frame 835 of job f3965415b3fd8c8f     
#declare X = 8.36;
#declare W = 0.33; // frame 836 of job f3965415b3fd8c8f     
#declare X = 8.37;
#declare W = 0.33; // frame 837 of job f3965415b3fd8c8f     
#declare X = 8.38;
#declare W = 0.33; // frame 838 of job f3965415b3fd8c8f     
#declare X = 8.39;
#declare W = 0.32; // frame 839 of job f3965415b3fd8c8f     
#declare X = 8.40;
#declare W = 0.32; // frame 840 of job f3965415b3fd8c8f     
#declare X = 8.41;
#declare W = 0.32; // frame 841 of job f3965415b3fd8c8f     
#declare X = 8.42;
#declare W = 0.32; // frame 842 of job f3965415b3fd8c8f     
#declare X = 8.43;
#declare W = 0.32; // frame 843 of job f3965415b3fd8c8f     
#declare X = 8.44;
#declare W = 0.31; // frame 844 of job f3965415b3fd8c8f     
#declare X = 8.45;
#declare W = 0.31; // frame 845 of job f3965415b3fd8c8f     
#declare X = 8.46;
#declare W = 0.31; // frame 846 of job f3965415b3fd8c8f     
#declare X = 8.47;
#declare W = 0.31; // frame 847 of job f3965415b3fd8c8f     
#declare X = 8.48;
#declare W = 0.31; // frame 848 of job f3965415b3fd8c8f     
#declare X = 8.49;
#declare W = 0.30; // frame 849 of job f3965415b3fd8c8f     
#declare X = 8.50;
#declare W = 0.30; // frame 850 of job f3965415b3fd8c8f     
#declare X = 8.51;
#declare W = 0.30; // frame 851 of job f3965415b3fd8c8f     
#declare X = 8.52;
#declare W = 0.30; // frame 852 of job f3965415b3fd8c8f     
#declare X = 8.53;
#declare W = 0.30; // frame 853 of job f3965415b3fd8c8f     
#declare X = 8.54;
#declare W = 0.29; // frame 854 of job f3965415b3fd8c8f     
#declare X = 8.55;
#declare W = 0.29; // frame 855 of job f3965415b3fd8c8f     
#declare X = 8.56;
#declare W = 0.29; // frame 856 of job f3965415b3fd8c8f     
#declare X = 8.57;
#declare W = 0.29; // frame 857 of job f3965415b3fd8c8f     
#declare X = 8.58;
#declare W = 0.29; // frame 858 of job f3965415b3fd8c8f     
#declare X = 8.59;
#declare W = 0.28; // frame 859 of job f3965415b3fd8c8f     
#declare X = 8.60;
#declare W = 0.28; // frame 860 of job f3965415b3fd8c8f     
#declare X = 8.61;
#declare W = 0.28; // frame 861 of job f3965415b3fd8c8f     
#declare X = 8.62;
#declare W = 0.28; // frame 862 of job f3965415b3fd8c8f     
#declare X = 8.63;
#declare W = 0.28; // frame 863 of job f3965415b3fd8c8f     
#declare X = 8.64;
#declare W = 0.27; // frame 864 of job f3965415b3fd8c8f     
#declare X = 8.65;
#declare W = 0.27; // frame 865 of job f3965415b3fd8c8f     
#declare X = 8.66;
#declare W = 0.27; // frame 866 of job f3965415b3fd8c8f     
#declare X = 8.67;
#declare W = 0.27; // frame 867 of job f3965415b3fd8c8f     
#declare X = 8.68;
#declare W = 0.27; // frame 868 of job f3965415b3fd8c8f     
#declare X = 8.69;
#declare W = 0.26; // frame 869 of job f3965415b3fd8c8f     
#declare X = 8.70;
#declare W = 0.26; // frame 870 of job f3965415b3fd8c8f     
#declare X = 8.71;
#declare W = 0.26; // frame 871 of job f3965415b3fd8c8f     
#declare X = 8.72;
#declare W = 0.26; // frame 872 of job f3965415b3fd8c8f     
#declare X = 8.73;
#declare W = 0.26; // frame 873 of job f3965415b3fd8c8f     
#declare X = 8.74;
#declare W = 0.25; // frame 874 of job f3965415b3fd8c8f     
#declare X = 8.75;
#declare W = 0.25; // frame 875 of job f3965415b3fd8c8f     
#declare X = 8.76;
#declare W = 0.25; // frame 876 of job f3965415b3fd8c8f     
#declare X = 8.77;
#declare W = 0.25; // frame 877 of job f3965415b3fd8c8f     
#declare X = 8.78;
#declare W = 0.25; // frame 878 of job f3965415b3fd8c8f     
#declare X = 8.79;
#declare W = 0.24; // frame 879 of job f3965415b3fd8c8f     
#declare X = 8.80;
#declare W = 0.24; // frame 880 of job f3965415b3fd8c8f     
#declare X = 8.81;
#declare W = 0.24; // frame 881 of job f3965415b3fd8c8f     
#declare X = 8.82;
#declare W = 0.24; // frame 882 of job f3965415b3fd8c8f     
#declare X = 8.83;
#declare W = 0.24; // frame 883 of job f3965415b3fd8c8f     
#declare X = 8.84;
#declare W = 0.23; // frame 884 of job f3965415b3fd8c8f     
#declare X = 8.85;
#declare W = 0.23; // frame 885 of job f3965415b3fd8c8f     
#declare X = 8.86;
#declare W = 0.23; // frame 886 of job f3965415b3fd8c8f     
#declare X = 8.87;
#declare W = 0.23; // frame 887 of job f3965415b3fd8c8f     
#declare X = 8.88;
#declare W = 0.23; // frame 888 of job f3965415b3fd8c8f     
#declare X = 8.89;
#declare W = 0.22; // frame 889 of job f3965415b3fd8c8f     
#declare X = 8.90;
#declare W = 0.22; // frame 890 of job f3965415b3fd8c8f     
#declare X = 8.91;
#declare W = 0.22; // frame 891 of job f3965415b3fd8c8f     
#declare X = 8.92;
#declare W = 0.22; // frame 892 of job f3965415b3fd8c8f     
#declare X = 8.93;
#declare W = 0.22; // frame 893 of job f3965415b3fd8c8f     
#declare X = 8.94;
#declare W = 0.21; // frame 894 of job f3965415b3fd8c8f     
#declare X = 8.95;
#declare W = 0.21; // frame 895 of job f3965415b3fd8c8f     
#declare X = 8.96;
#declare W = 0.21; // frame 896 of job f3965415b3fd8c8f     
#declare X = 8.97;
#declare W = 0.21; // frame 897 of job f3965415b3fd8c8f     
#declare X = 8.98;
#declare W = 0.21; // frame 898 of job f3965415b3fd8c8f     
#declare X = 8.99;
#declare W = 0.20; // frame 899 of job f3965415b3fd8c8f     
#declare X = 9.00;
#declare W = 0.20; // frame 900 of job f3965415b3fd8c8f     
#declare X = 9.01;
#declare W = 0.20; // frame 901 of job f3965415b3fd8c8f     
#declare X = 9.02;
#declare W = 0.20; // frame 902 of job f3965415b3fd8c8f     
#declare X = 9.03;
#declare W = 0.20; // frame 903 of job f3965415b3fd8c8f     
#declare X = 9.04;
#declare W = 0.19; // frame 904 of job f3965415b3fd8c8f     
#declare X = 9.05;
#declare W = 0.19; // frame 905 of job f3965415b3fd8c8f     
#declare X = 9.06;
#declare W = 0.19; // frame 906 of job f3965415b3fd8c8f     
#declare X = 9.07;
#declare W = 0.19; // frame 907 of job f3965415b3fd8c8f     
#declare X = 9.08;
#declare W = 0.19; // frame 908 of job f3965415b3fd8c8f     
#declare X = 9.09;
#declare W = 0.18; // frame 909 of job f3965415b3fd8c8f     
#declare X = 9.10;
#declare W = 0.18; // frame 910 of job f3965415b3fd8c8f     
#declare X = 9.11;
#declare W = 0.18; // frame 911 of job f3965415b3fd8c8f     
#declare X = 9.12;
#declare W = 0.18; // frame 912 of job f3965415b3fd8c8f     
#declare X = 9.13;
#declare W = 0.18; // frame 913 of job f3965415b3fd8c8f     
#declare X = 9.14;
#declare W = 0.17; // frame 914 of job f3965415b3fd8c8f     
#declare X = 9.15;
#declare W = 0.17; // frame 915 of job f3965415b3fd8c8f     
#declare X = 9.16;
#declare W = 0.17; // frame 916 of job f3965415b3fd8c8f     
#declare X = 9.17;
#declare W = 0.17; // frame 917 of job f3965415b3fd8c8f     
#declare X = 9.18;
#declare W = 0.17; // frame 918 of job f3965415b3fd8c8f     
#declare X = 9.19;
#declare W = 0.16; // frame 919 of job f3965415b3fd8c8f     
#declare X = 9.20;
#declare W = 0.16; // frame 920 of job f3965415b3fd8c8f     
#declare X = 9.21;
#declare W = 0.16; // frame 921 of job f3965415b3fd8c8f     
#declare X = 9.22;
#declare W = 0.16; // frame 922 of job f3965415b3fd8c8f     
#declare X = 9.23;
#declare W = 0.16; // frame 923 of job f3965415b3fd8c8f     
#declare X = 9.24;
#declare W = 0.15; // frame 924 of job f3965415b3fd8c8f     
#declare X = 9.25;
#declare W = 0.15; // frame 925 of job f3965415b3fd8c8f     
#declare X = 9.26;
#declare W = 0.15; // frame 926 of job f3965415b3fd8c8f     
#declare X = 9.27;
#declare W = 0.15; // frame 927 of job f3965415b3fd8c8f     
#declare X = 9.28;
#declare W = 0.15; // frame 928 of job f3965415b3fd8c8f     
#declare X = 9.29;
#declare W = 0.14; // frame 929 of job f3965415b3fd8c8f     
#declare X = 9.30;
#declare W = 0.14; // frame 930 of job f3965415b3fd8c8f     
#declare X = 9.31;
#declare W = 0.14; // frame 931 of job f3965415b3fd8c8f     
#declare X = 9.32;
#declare W = 0.14; // frame 932 of job f3965415b3fd8c8f     
#declare X = 9.33;
#declare W = 0.14; // frame 933 of job f3965415b3fd8c8f     
#declare X = 9.34;
#declare W = 0.13; // frame 934 of job f3965415b3fd8c8f     
#declare X = 9.35;
#declare W = 0.13; // frame 935 of job f3965415b3fd8c8f     
#declare X = 9.36;
#declare W = 0.13; // frame 936 of job f3965415b3fd8c8f     
#declare X = 9.37;
#declare W = 0.13; // frame 937 of job f3965415b3fd8c8f     
#declare X = 9.38;
#declare W = 0.13; // frame 938 of job f3965415b3fd8c8f     
#declare X = 9.39;
#declare W = 0.12; // frame 939 of job f3965415b3fd8c8f     
#declare X = 9.40;
#declare W = 0.12; // frame 940 of job f3965415b3fd8c8f     
#declare X = 9.41;
#declare W = 0.12; // frame 941 of job f3965415b3fd8c8f     
#declare X = 9.42;
#declare W = 0.12; // frame 942 of job f3965415b3fd8c8f     
#declare X = 9.43;
#declare W = 0.12; // frame 943 of job f3965415b3fd8c8f     
#declare X = 9.44;
#declare W = 0.11; // frame 944 of job f3965415b3fd8c8f     
#declare X = 9.45;
#declare W = 0.11; // frame 945 of job f3965415b3fd8c8f     
#declare X = 9.46;
#declare W = 0.11; // frame 946 of job f3965415b3fd8c8f     
#declare X = 9.47;
#declare W = 0.11; // frame 947 of job f3965415b3fd8c8f     
#declare X = 9.48;
#declare W = 0.11; // frame 948 of job f3965415b3fd8c8f     
#declare X = 9.49;
#declare W = 0.10; // frame 949 of job f3965415b3fd8c8f     
#declare X = 9.50;
#declare W = 0.10; // frame 950 of job f3965415b3fd8c8f     
#declare X = 9.51;
#declare W = 0.10; // frame 951 of job f3965415b3fd8c8f     
#declare X = 9.52;
#declare W = 0.10; // frame 952 of job f3965415b3fd8c8f     
#declare X = 9.53;
#declare W = 0.10; // frame 953 of job f3965415b3fd8c8f     
#declare X = 9.54;
#declare W = 0.09; // frame 954 of job f3965415b3fd8c8f     
#declare X = 9.55;
#declare W = 0.09; // frame 955 of job f3965415b3fd8c8f     
#declare X = 9.56;
#declare W = 0.09; // frame 956 of job f3965415b3fd8c8f     
#declare X = 9.57;
#declare W = 0.09; // frame 957 of job f3965415b3fd8c8f     
#declare X = 9.58;
#declare W = 0.09; // frame 958 of job f3965415b3fd8c8f     
#declare X = 9.59;
#declare W = 0.08; // frame 959 of job f3965415b3fd8c8f     
#declare X = 9.60;
#declare W = 0.08; // frame 960 of job f3965415b3fd8c8f     
#declare X = 9.61;
#declare W = 0.08; // frame 961 of job f3965415b3fd8c8f     
#declare X = 9.62;
#declare W = 0.08; // frame 962 of job f3965415b3fd8c8f     
#declare X = 9.63;
#declare W = 0.08; // frame 963 of job f3965415b3fd8c8f     
#declare X = 9.64;
#declare W = 0.07; // frame 964 of job f3965415b3fd8c8f     
#declare X = 9.65;
#declare W = 0.07; // frame 965 of job f3965415b3fd8c8f     
#declare X = 9.66;
#declare W = 0.07; // frame 966 of job f3965415b3fd8c8f     
#declare X = 9.67;
#declare W = 0.07; // frame 967 of job f3965415b3fd8c8f     
#declare X = 9.68;
#declare W = 0.07; // frame 968 of job f3965415b3fd8c8f     
#declare X = 9.69;
#declare W = 0.06; // frame 969 of job f3965415b3fd8c8f     
#declare X = 9.70;
#declare W = 0.06; // frame 970 of job f3965415b3fd8c8f     
#declare X = 9.71;
#declare W = 0.06; // frame 971 of job f3965415b3fd8c8f     
#declare X = 9.72;
#declare W = 0.06; // frame 972 of job f3965415b3fd8c8f     
#declare X = 9.73;
#declare W = 0.06; // frame 973 of job f3965415b3fd8c8f     
#declare X = 9.74;
#declare W = 0.05; // frame 974 of job f3965415b3fd8c8f     
#declare X = 9.75;
#declare W = 0.05; // frame 975 of job f3965415b3fd8c8f     
#declare X = 9.76;
#declare W = 0.05; // frame 976 of job f3965415b3fd8c8f     
#declare X = 9.77;
#declare W = 0.05; // frame 977 of job f3965415b3fd8c8f     
#declare X = 9.78;
#declare W = 0.05; // frame 978 of job f3965415b3fd8c8f     
#declare X = 9.79;
#declare W = 0.04; // frame 979 of job f3965415b3fd8c8f     
#declare X = 9.80;
#declare W = 0.04; // frame 980 of job f3965415b3fd8c8f     
#declare X = 9.81;
#declare W = 0.04; // frame 981 of job f3965415b3fd8c8f     
#declare X = 9.82;
#declare W = 0.04; // frame 982 of job f3965415b3fd8c8f     
#declare X = 9.83;
#declare W = 0.04; // frame 983 of job f3965415b3fd8c8f     
#declare X = 9.84;
#declare W = 0.03; // frame 984 of job f3965415b3fd8c8f     
#declare X = 9.85;
#declare W = 0.03; // frame 985 of job f3965415b3fd8c8f     
#declare X = 9.86;
#declare W = 0.03; // frame 986 of job f3965415b3fd8c8f     
#declare X = 9.87;
#declare W = 0.03; // frame 987 of job f3965415b3fd8c8f     
#declare X = 9.88;
#declare W = 0.03; // frame 988 of job f3965415b3fd8c8f     
#declare X = 9.89;
#declare W = 0.02; // frame 989 of job f3965415b3fd8c8f     
#declare X = 9.90;
#declare W = 0.02; // frame 990 of job f3965415b3fd8c8f     
#declare X = 9.91;
#declare W = 0.02; // frame 991 of job f3965415b3fd8c8f     
#declare X = 9.92;
#declare W = 0.02; // frame 992 of job f3965415b3fd8c8f     
#declare X = 9.93;
#declare W = 0.02; // frame 993 of job f3965415b3fd8c8f     
#declare X = 9.94;
#declare W = 0.01; // frame 994 of job f3965415b3fd8c8f     
#declare X = 9.95;
#declare W = 0.01; // frame 995 of job f3965415b3fd8c8f     
#declare X = 9.96;
#declare W = 0.01; // frame 996 of job f3965415b3fd8c8f     
#declare X = 9.97;
#declare W = 0.01; // frame 997 of job f3965415b3fd8c8f     
#declare X = 9.98;
#declare W = 0.01; // frame 998 of job f3965415b3fd8c8f     
#declare X = 9.99;
#declare W = 0.00; // frame 999 of job f3965415b3fd8c8f     
#declare X = 10.00;
#declare W = 0.00; // frame 1000 of job f3965415b3fd8c8f   
#declare X = 10.00;
#declare W = 0.00; // frame 1001 of job f3965415b3fd8c8f   
