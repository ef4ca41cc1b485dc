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
# N - 1 in three digits or more, and .tga. A frame that this job has made is
# skipped, so running the script again renders exactly the frames missing,
# or changed.
# Each frame renders in a private folder of its own, so frames render side
# by side, here or on machines that share this folder:
#   seq 1 24 | xargs -P 8 -n 1 ./ball-keys.sh
# and as an array job, 1 frame(s) a task:
#   sbatch ./ball-keys.sh --array-task
#SBATCH --array=1-24

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# shellcheck disable=SC2016,SC1003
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
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=69
first_record=165       
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=1

# -D first: no preview, as the DOS renderer by default, and a typed +d wins.
# Today's renderer otherwise draws one on the terminal and fails without one.
# It reads each argument as options again, so a blank, a quote or an = in a
# name would break it: it is given the scene and its folder from the
# frame's folder, as ../NAME and .. where the scene stands beside the
# script under a plain name, or else through links of their own there,
# names no include file can have.
framewise_render() {
  exec "$renderer" -D '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w320' '+h240' "+I$scene_arg" "+L$library_arg" "+O$1"
}

framewise_after() {
  :
}

framewise_fail() {
  printf '%s: %s\n' "$0" "$1" >&2
  exit "${2:-1}"
}

work=
# A folder of the frame's own, named for this run's number; one left by
# another run of the same number (used again in a container, say) is passed
# over. Named before it is made, so that a signal while it is made still
# removes it; a folder that this run did not make is never removed.
framewise_make_work() {
  attempt=0
  work=.framewise-$$-$1
  until mkdir -- "$work" 2>/dev/null; do
    work=
    attempt=$((attempt + 1))
    if [ "$attempt" -gt 99 ]; then framewise_fail "frame $1: cannot make a folder .framewise-$$-N-$1"; fi
    work=.framewise-$$-$attempt-$1
  done
}
# The renderer runs in the background, waited for: a signal to the script
# then ends it at once, as the renderer is stopped here before its folder
# goes, instead of waiting for the frame to finish.
renderer_pid=
framewise_clean() {
  if [ -n "$renderer_pid" ]; then
    kill -TERM "$renderer_pid" 2>/dev/null
    wait "$renderer_pid" 2>/dev/null
    renderer_pid=
  fi
  if [ -n "$work" ]; then rm -rf -- "$work"; fi
  work=
}
trap framewise_clean EXIT
trap 'framewise_clean; trap - HUP; kill -HUP $$' HUP
trap 'framewise_clean; trap - INT; kill -INT $$' INT
trap 'framewise_clean; trap - TERM; kill -TERM $$' TERM

case $scene in
  /*) scene_path=$scene ;;
  *) scene_path=$PWD/$scene ;;
esac
scene_dir=${scene_path%/*}
case $scene_path in
  "$PWD"/*/* | "$PWD"/*[!A-Za-z0-9._-]*) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
  "$PWD"/*) scene_arg=../${scene_path##*/} library_arg=.. ;;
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

# A frame is done when its image was made by a render of this frame's values,
# switches, size, names and per-frame command, and of the scene as it reads
# now, and its per-frame command then succeeded: a note of all that stands
# in .framewise.done/ under the image's name, written after the image.
# Anything else at the image's name, or an image changed after its note, is
# rendered over.
# Frame $1's include file, into record: empty without variables.
framewise_record() {
  record=
  if [ "$variables" -gt 0 ]; then
    record=$(dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count=1 2>/dev/null) ||
      framewise_fail "frame $1: cannot read its include file from $0"
    record=${record%"${record##*[! ]}"}
  fi
}

framewise_frame() {
  # The root, N - 1 in three digits or more, .tga; no command, no fork.
  image=$(($1 - 1))
  case $image in
    ? ) image=00$image ;;
    ?? ) image=0$image ;;
  esac
  image=$root$image.tga
  framewise_record "$1"
  done_note=.framewise.done/$image
  made_by="$render_key $scene_sum
$record"
  if [ -z "$force" ] && [ -f "$image" ] && [ -s "$image" ] && [ -f "$done_note" ] && [ "$(cat -- "$done_note")" = "$made_by" ] &&
    [ -z "$(find "$image" -newer "$done_note")" ]; then
    return 0
  fi
  if [ -d "$image" ]; then framewise_fail "frame $1: a folder stands at its image's name, $image"; fi
  rm -f -- "$done_note"
  framewise_make_work "$1"
  if [ "$library_arg" = .. ]; then :; elif ln -s -- "$scene_path" "$work/$scene_arg" &&
    ln -s -- "$scene_dir" "$work/$library_arg"; then :; else
    framewise_fail "frame $1: cannot link the scene into $work"
  fi
  # Without variables the scene's own include file stands, as in DOS.
  if [ "$variables" -gt 0 ]; then
    case $include in
      */*) mkdir -p -- "$work/${include%/*}" || framewise_fail "frame $1: cannot make the include file's folder" ;;
    esac
    printf '%s\n' "$record" > "$work/$include" || framewise_fail "frame $1: cannot write the include file"
  fi
  (cd "$work" && framewise_render frame.tga) &
  renderer_pid=$!
  wait "$renderer_pid"
  rendered=$?
  renderer_pid=
  if [ "$rendered" -ne 0 ]; then framewise_fail "frame $1: the renderer failed with status $rendered"; fi
  mv -f -- "$work/frame.tga" "$image" || framewise_fail "frame $1: cannot move its image to $image"
  framewise_clean
  framewise_after "$image" || framewise_fail "frame $1: the per-frame command failed with status $?"
  # Written in place: a note cut short by a kill only matches nothing.
  if { [ -d "${done_note%/*}" ] || mkdir -p -- "${done_note%/*}"; } && printf '%s\n' "$made_by" > "$done_note"; then
    :
  else
    framewise_fail "frame $1: cannot note it as done in .framewise.done"
  fi
}

framewise_usage() {
  printf '%s\n' "usage: $0 [--force] [FRAME | FIRST-LAST]..." \
    "       $0 --array-task [--frames-per-task K] [--force]" \
    "       $0 --include FRAME" \
    "Renders the frames named, numbered 1 to $frames, or all of them; a frame" \
    "that this job has made is skipped unless --force is given." \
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

# Frames $1 to $2 at the end of the list of frames to render.
framewise_add_frames() {
  next=$1
  while [ "$next" -le "$2" ]; do
    list="$list $next"
    next=$((next + 1))
  done
}

force=
array_task=
list=
while [ $# -gt 0 ]; do
  case $1 in
    --help)
      framewise_usage
      exit 0
      ;;
    --force) force=1 ;;
    --array-task) array_task=1 ;;
    --frames-per-task | --frames-per-task=*)
      if [ "$1" = --frames-per-task ]; then
        [ $# -gt 1 ] || framewise_fail "--frames-per-task needs a count" 2
        shift
        count=$1
      else
        count=${1#*=}
      fi
      if framewise_number "$count" && [ "$n" -gt 0 ]; then per_task=$n; else
        framewise_fail "not a count of frames: $count" 2
      fi
      ;;
    --include)
      [ $# -gt 1 ] || framewise_fail "--include needs a frame" 2
      framewise_frame_number "$2"
      framewise_record "$n"
      printf '%s\n' "$record"
      exit 0
      ;;
    --*) framewise_fail "unknown option: $1" 2 ;;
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
# The list holds numbers only, split at blanks.
for n in $list; do
  framewise_frame "$n"
done
exit 0
#                                                  
#declare BALL = -2.00;
#declare HOP = 0.00;
#declare SPIN = 0.00;   
#declare BALL = -1.98;
#declare HOP = 0.43;
#declare SPIN = 6.73;   
#declare BALL = -1.94;
#declare HOP = 0.77;
#declare SPIN = 17.14;  
#declare BALL = -1.86;
#declare HOP = 1.01;
#declare SPIN = 29.39;  
#declare BALL = -1.76;
#declare HOP = 1.15;
#declare SPIN = 41.63;  
#declare BALL = -1.62;
#declare HOP = 1.20;
#declare SPIN = 52.04;  
#declare BALL = -1.46;
#declare HOP = 1.15;
#declare SPIN = 58.78;  
#declare BALL = -1.26;
#declare HOP = 1.01;
#declare SPIN = 60.00;  
#declare BALL = -1.03;
#declare HOP = 0.77;
#declare SPIN = 55.11;  
#declare BALL = -0.78;
#declare HOP = 0.43;
#declare SPIN = 45.23;  
#declare BALL = -0.49;
#declare HOP = 0.00;
#declare SPIN = 31.96;  
#declare BALL = -0.17;
#declare HOP = 0.22;
#declare SPIN = 16.88;  
#declare BALL = 0.17;
#declare HOP = 0.38;
#declare SPIN = 1.55;    
#declare BALL = 0.49;
#declare HOP = 0.47;
#declare SPIN = -12.42;  
#declare BALL = 0.78;
#declare HOP = 0.50;
#declare SPIN = -23.47;  
#declare BALL = 1.03;
#declare HOP = 0.47;
#declare SPIN = -30.00;  
#declare BALL = 1.26;
#declare HOP = 0.38;
#declare SPIN = -31.79;  
#declare BALL = 1.46;
#declare HOP = 0.22;
#declare SPIN = -30.23;  
#declare BALL = 1.62;
#declare HOP = 0.00;
#declare SPIN = -26.22;  
#declare BALL = 1.76;
#declare HOP = 0.00;
#declare SPIN = -20.63;  
#declare BALL = 1.86;
#declare HOP = 0.00;
#declare SPIN = -14.33;  
#declare BALL = 1.94;
#declare HOP = 0.00;
#declare SPIN = -8.20;   
#declare BALL = 1.98;
#declare HOP = 0.00;
#declare SPIN = -3.13;   
#declare BALL = 2.00;
#declare HOP = 0.00;
#declare SPIN = 0.00;    
