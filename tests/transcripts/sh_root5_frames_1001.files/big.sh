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
# or changed.
# Each frame renders in a private folder of its own, so frames render side
# by side, here or on machines that share this folder:
#   seq 1 1001 | xargs -P 8 -n 1 ./big.sh
# and as an array job, 2 frame(s) a task:
#   sbatch ./big.sh --array-task
#SBATCH --array=1-501

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# shellcheck disable=SC2016,SC1003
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
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=41
first_record=267       
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=2

# -D first: no preview, as the DOS renderer by default, and a typed +d wins.
# Today's renderer otherwise draws one on the terminal and fails without one.
# It reads each argument as options again, so a blank, a quote or an = in a
# name would break it: it is given the scene and its folder from the
# frame's folder, as ../NAME and .. where the scene stands beside the
# script under a plain name, or else through links of their own there,
# names no include file can have.
framewise_render() {
  exec "$renderer" -D '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w1024' '+h768' "+I$scene_arg" "+L$library_arg" "+O$1"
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
#declare X = 0.00;
#declare W = 0.00;   
#declare X = 0.01;
#declare W = 0.00;   
#declare X = 0.02;
#declare W = 0.00;   
#declare X = 0.03;
#declare W = 0.01;   
#declare X = 0.04;
#declare W = 0.01;   
#declare X = 0.05;
#declare W = 0.01;   
#declare X = 0.06;
#declare W = 0.01;   
#declare X = 0.07;
#declare W = 0.01;   
#declare X = 0.08;
#declare W = 0.02;   
#declare X = 0.09;
#declare W = 0.02;   
#declare X = 0.10;
#declare W = 0.02;   
#declare X = 0.11;
#declare W = 0.02;   
#declare X = 0.12;
#declare W = 0.02;   
#declare X = 0.13;
#declare W = 0.03;   
#declare X = 0.14;
#declare W = 0.03;   
#declare X = 0.15;
#declare W = 0.03;   
#declare X = 0.16;
#declare W = 0.03;   
#declare X = 0.17;
#declare W = 0.03;   
#declare X = 0.18;
#declare W = 0.04;   
#declare X = 0.19;
#declare W = 0.04;   
#declare X = 0.20;
#declare W = 0.04;   
#declare X = 0.21;
#declare W = 0.04;   
#declare X = 0.22;
#declare W = 0.04;   
#declare X = 0.23;
#declare W = 0.05;   
#declare X = 0.24;
#declare W = 0.05;   
#declare X = 0.25;
#declare W = 0.05;   
#declare X = 0.26;
#declare W = 0.05;   
#declare X = 0.27;
#declare W = 0.05;   
#declare X = 0.28;
#declare W = 0.06;   
#declare X = 0.29;
#declare W = 0.06;   
#declare X = 0.30;
#declare W = 0.06;   
#declare X = 0.31;
#declare W = 0.06;   
#declare X = 0.32;
#declare W = 0.06;   
#declare X = 0.33;
#declare W = 0.07;   
#declare X = 0.34;
#declare W = 0.07;   
#declare X = 0.35;
#declare W = 0.07;   
#declare X = 0.36;
#declare W = 0.07;   
#declare X = 0.37;
#declare W = 0.07;   
#declare X = 0.38;
#declare W = 0.08;   
#declare X = 0.39;
#declare W = 0.08;   
#declare X = 0.40;
#declare W = 0.08;   
#declare X = 0.41;
#declare W = 0.08;   
#declare X = 0.42;
#declare W = 0.08;   
#declare X = 0.43;
#declare W = 0.09;   
#declare X = 0.44;
#declare W = 0.09;   
#declare X = 0.45;
#declare W = 0.09;   
#declare X = 0.46;
#declare W = 0.09;   
#declare X = 0.47;
#declare W = 0.09;   
#declare X = 0.48;
#declare W = 0.10;   
#declare X = 0.49;
#declare W = 0.10;   
#declare X = 0.50;
#declare W = 0.10;   
#declare X = 0.51;
#declare W = 0.10;   
#declare X = 0.52;
#declare W = 0.10;   
#declare X = 0.53;
#declare W = 0.11;   
#declare X = 0.54;
#declare W = 0.11;   
#declare X = 0.55;
#declare W = 0.11;   
#declare X = 0.56;
#declare W = 0.11;   
#declare X = 0.57;
#declare W = 0.11;   
#declare X = 0.58;
#declare W = 0.12;   
#declare X = 0.59;
#declare W = 0.12;   
#declare X = 0.60;
#declare W = 0.12;   
#declare X = 0.61;
#declare W = 0.12;   
#declare X = 0.62;
#declare W = 0.12;   
#declare X = 0.63;
#declare W = 0.13;   
#declare X = 0.64;
#declare W = 0.13;   
#declare X = 0.65;
#declare W = 0.13;   
#declare X = 0.66;
#declare W = 0.13;   
#declare X = 0.67;
#declare W = 0.13;   
#declare X = 0.68;
#declare W = 0.14;   
#declare X = 0.69;
#declare W = 0.14;   
#declare X = 0.70;
#declare W = 0.14;   
#declare X = 0.71;
#declare W = 0.14;   
#declare X = 0.72;
#declare W = 0.14;   
#declare X = 0.73;
#declare W = 0.15;   
#declare X = 0.74;
#declare W = 0.15;   
#declare X = 0.75;
#declare W = 0.15;   
#declare X = 0.76;
#declare W = 0.15;   
#declare X = 0.77;
#declare W = 0.15;   
#declare X = 0.78;
#declare W = 0.16;   
#declare X = 0.79;
#declare W = 0.16;   
#declare X = 0.80;
#declare W = 0.16;   
#declare X = 0.81;
#declare W = 0.16;   
#declare X = 0.82;
#declare W = 0.16;   
#declare X = 0.83;
#declare W = 0.17;   
#declare X = 0.84;
#declare W = 0.17;   
#declare X = 0.85;
#declare W = 0.17;   
#declare X = 0.86;
#declare W = 0.17;   
#declare X = 0.87;
#declare W = 0.17;   
#declare X = 0.88;
#declare W = 0.18;   
#declare X = 0.89;
#declare W = 0.18;   
#declare X = 0.90;
#declare W = 0.18;   
#declare X = 0.91;
#declare W = 0.18;   
#declare X = 0.92;
#declare W = 0.18;   
#declare X = 0.93;
#declare W = 0.19;   
#declare X = 0.94;
#declare W = 0.19;   
#declare X = 0.95;
#declare W = 0.19;   
#declare X = 0.96;
#declare W = 0.19;   
#declare X = 0.97;
#declare W = 0.19;   
#declare X = 0.98;
#declare W = 0.20;   
#declare X = 0.99;
#declare W = 0.20;   
#declare X = 1.00;
#declare W = 0.20;   
#declare X = 1.01;
#declare W = 0.20;   
#declare X = 1.02;
#declare W = 0.20;   
#declare X = 1.03;
#declare W = 0.21;   
#declare X = 1.04;
#declare W = 0.21;   
#declare X = 1.05;
#declare W = 0.21;   
#declare X = 1.06;
#declare W = 0.21;   
#declare X = 1.07;
#declare W = 0.21;   
#declare X = 1.08;
#declare W = 0.22;   
#declare X = 1.09;
#declare W = 0.22;   
#declare X = 1.10;
#declare W = 0.22;   
#declare X = 1.11;
#declare W = 0.22;   
#declare X = 1.12;
#declare W = 0.22;   
#declare X = 1.13;
#declare W = 0.23;   
#declare X = 1.14;
#declare W = 0.23;   
#declare X = 1.15;
#declare W = 0.23;   
#declare X = 1.16;
#declare W = 0.23;   
#declare X = 1.17;
#declare W = 0.23;   
#declare X = 1.18;
#declare W = 0.24;   
#declare X = 1.19;
#declare W = 0.24;   
#declare X = 1.20;
#declare W = 0.24;   
#declare X = 1.21;
#declare W = 0.24;   
#declare X = 1.22;
#declare W = 0.24;   
#declare X = 1.23;
#declare W = 0.25;   
#declare X = 1.24;
#declare W = 0.25;   
#declare X = 1.25;
#declare W = 0.25;   
#declare X = 1.26;
#declare W = 0.25;   
#declare X = 1.27;
#declare W = 0.25;   
#declare X = 1.28;
#declare W = 0.26;   
#declare X = 1.29;
#declare W = 0.26;   
#declare X = 1.30;
#declare W = 0.26;   
#declare X = 1.31;
#declare W = 0.26;   
#declare X = 1.32;
#declare W = 0.26;   
#declare X = 1.33;
#declare W = 0.27;   
#declare X = 1.34;
#declare W = 0.27;   
#declare X = 1.35;
#declare W = 0.27;   
#declare X = 1.36;
#declare W = 0.27;   
#declare X = 1.37;
#declare W = 0.27;   
#declare X = 1.38;
#declare W = 0.28;   
#declare X = 1.39;
#declare W = 0.28;   
#declare X = 1.40;
#declare W = 0.28;   
#declare X = 1.41;
#declare W = 0.28;   
#declare X = 1.42;
#declare W = 0.28;   
#declare X = 1.43;
#declare W = 0.29;   
#declare X = 1.44;
#declare W = 0.29;   
#declare X = 1.45;
#declare W = 0.29;   
#declare X = 1.46;
#declare W = 0.29;   
#declare X = 1.47;
#declare W = 0.29;   
#declare X = 1.48;
#declare W = 0.30;   
#declare X = 1.49;
#declare W = 0.30;   
#declare X = 1.50;
#declare W = 0.30;   
#declare X = 1.51;
#declare W = 0.30;   
#declare X = 1.52;
#declare W = 0.30;   
#declare X = 1.53;
#declare W = 0.31;   
#declare X = 1.54;
#declare W = 0.31;   
#declare X = 1.55;
#declare W = 0.31;   
#declare X = 1.56;
#declare W = 0.31;   
#declare X = 1.57;
#declare W = 0.31;   
#declare X = 1.58;
#declare W = 0.32;   
#declare X = 1.59;
#declare W = 0.32;   
#declare X = 1.60;
#declare W = 0.32;   
#declare X = 1.61;
#declare W = 0.32;   
#declare X = 1.62;
#declare W = 0.32;   
#declare X = 1.63;
#declare W = 0.33;   
#declare X = 1.64;
#declare W = 0.33;   
#declare X = 1.65;
#declare W = 0.33;   
#declare X = 1.66;
#declare W = 0.33;   
#declare X = 1.67;
#declare W = 0.33;   
#declare X = 1.68;
#declare W = 0.34;   
#declare X = 1.69;
#declare W = 0.34;   
#declare X = 1.70;
#declare W = 0.34;   
#declare X = 1.71;
#declare W = 0.34;   
#declare X = 1.72;
#declare W = 0.34;   
#declare X = 1.73;
#declare W = 0.35;   
#declare X = 1.74;
#declare W = 0.35;   
#declare X = 1.75;
#declare W = 0.35;   
#declare X = 1.76;
#declare W = 0.35;   
#declare X = 1.77;
#declare W = 0.35;   
#declare X = 1.78;
#declare W = 0.36;   
#declare X = 1.79;
#declare W = 0.36;   
#declare X = 1.80;
#declare W = 0.36;   
#declare X = 1.81;
#declare W = 0.36;   
#declare X = 1.82;
#declare W = 0.36;   
#declare X = 1.83;
#declare W = 0.37;   
#declare X = 1.84;
#declare W = 0.37;   
#declare X = 1.85;
#declare W = 0.37;   
#declare X = 1.86;
#declare W = 0.37;   
#declare X = 1.87;
#declare W = 0.37;   
#declare X = 1.88;
#declare W = 0.38;   
#declare X = 1.89;
#declare W = 0.38;   
#declare X = 1.90;
#declare W = 0.38;   
#declare X = 1.91;
#declare W = 0.38;   
#declare X = 1.92;
#declare W = 0.38;   
#declare X = 1.93;
#declare W = 0.39;   
#declare X = 1.94;
#declare W = 0.39;   
#declare X = 1.95;
#declare W = 0.39;   
#declare X = 1.96;
#declare W = 0.39;   
#declare X = 1.97;
#declare W = 0.39;   
#declare X = 1.98;
#declare W = 0.40;   
#declare X = 1.99;
#declare W = 0.40;   
#declare X = 2.00;
#declare W = 0.40;   
#declare X = 2.01;
#declare W = 0.40;   
#declare X = 2.02;
#declare W = 0.40;   
#declare X = 2.03;
#declare W = 0.41;   
#declare X = 2.04;
#declare W = 0.41;   
#declare X = 2.05;
#declare W = 0.41;   
#declare X = 2.06;
#declare W = 0.41;   
#declare X = 2.07;
#declare W = 0.41;   
#declare X = 2.08;
#declare W = 0.42;   
#declare X = 2.09;
#declare W = 0.42;   
#declare X = 2.10;
#declare W = 0.42;   
#declare X = 2.11;
#declare W = 0.42;   
#declare X = 2.12;
#declare W = 0.42;   
#declare X = 2.13;
#declare W = 0.43;   
#declare X = 2.14;
#declare W = 0.43;   
#declare X = 2.15;
#declare W = 0.43;   
#declare X = 2.16;
#declare W = 0.43;   
#declare X = 2.17;
#declare W = 0.43;   
#declare X = 2.18;
#declare W = 0.44;   
#declare X = 2.19;
#declare W = 0.44;   
#declare X = 2.20;
#declare W = 0.44;   
#declare X = 2.21;
#declare W = 0.44;   
#declare X = 2.22;
#declare W = 0.44;   
#declare X = 2.23;
#declare W = 0.45;   
#declare X = 2.24;
#declare W = 0.45;   
#declare X = 2.25;
#declare W = 0.45;   
#declare X = 2.26;
#declare W = 0.45;   
#declare X = 2.27;
#declare W = 0.45;   
#declare X = 2.28;
#declare W = 0.46;   
#declare X = 2.29;
#declare W = 0.46;   
#declare X = 2.30;
#declare W = 0.46;   
#declare X = 2.31;
#declare W = 0.46;   
#declare X = 2.32;
#declare W = 0.46;   
#declare X = 2.33;
#declare W = 0.47;   
#declare X = 2.34;
#declare W = 0.47;   
#declare X = 2.35;
#declare W = 0.47;   
#declare X = 2.36;
#declare W = 0.47;   
#declare X = 2.37;
#declare W = 0.47;   
#declare X = 2.38;
#declare W = 0.48;   
#declare X = 2.39;
#declare W = 0.48;   
#declare X = 2.40;
#declare W = 0.48;   
#declare X = 2.41;
#declare W = 0.48;   
#declare X = 2.42;
#declare W = 0.48;   
#declare X = 2.43;
#declare W = 0.49;   
#declare X = 2.44;
#declare W = 0.49;   
#declare X = 2.45;
#declare W = 0.49;   
#declare X = 2.46;
#declare W = 0.49;   
#declare X = 2.47;
#declare W = 0.49;   
#declare X = 2.48;
#declare W = 0.50;   
#declare X = 2.49;
#declare W = 0.50;   
#declare X = 2.50;
#declare W = 0.50;   
#declare X = 2.51;
#declare W = 0.50;   
#declare X = 2.52;
#declare W = 0.50;   
#declare X = 2.53;
#declare W = 0.51;   
#declare X = 2.54;
#declare W = 0.51;   
#declare X = 2.55;
#declare W = 0.51;   
#declare X = 2.56;
#declare W = 0.51;   
#declare X = 2.57;
#declare W = 0.51;   
#declare X = 2.58;
#declare W = 0.52;   
#declare X = 2.59;
#declare W = 0.52;   
#declare X = 2.60;
#declare W = 0.52;   
#declare X = 2.61;
#declare W = 0.52;   
#declare X = 2.62;
#declare W = 0.52;   
#declare X = 2.63;
#declare W = 0.53;   
#declare X = 2.64;
#declare W = 0.53;   
#declare X = 2.65;
#declare W = 0.53;   
#declare X = 2.66;
#declare W = 0.53;   
#declare X = 2.67;
#declare W = 0.53;   
#declare X = 2.68;
#declare W = 0.54;   
#declare X = 2.69;
#declare W = 0.54;   
#declare X = 2.70;
#declare W = 0.54;   
#declare X = 2.71;
#declare W = 0.54;   
#declare X = 2.72;
#declare W = 0.54;   
#declare X = 2.73;
#declare W = 0.55;   
#declare X = 2.74;
#declare W = 0.55;   
#declare X = 2.75;
#declare W = 0.55;   
#declare X = 2.76;
#declare W = 0.55;   
#declare X = 2.77;
#declare W = 0.55;   
#declare X = 2.78;
#declare W = 0.56;   
#declare X = 2.79;
#declare W = 0.56;   
#declare X = 2.80;
#declare W = 0.56;   
#declare X = 2.81;
#declare W = 0.56;   
#declare X = 2.82;
#declare W = 0.56;   
#declare X = 2.83;
#declare W = 0.57;   
#declare X = 2.84;
#declare W = 0.57;   
#declare X = 2.85;
#declare W = 0.57;   
#declare X = 2.86;
#declare W = 0.57;   
#declare X = 2.87;
#declare W = 0.57;   
#declare X = 2.88;
#declare W = 0.58;   
#declare X = 2.89;
#declare W = 0.58;   
#declare X = 2.90;
#declare W = 0.58;   
#declare X = 2.91;
#declare W = 0.58;   
#declare X = 2.92;
#declare W = 0.58;   
#declare X = 2.93;
#declare W = 0.59;   
#declare X = 2.94;
#declare W = 0.59;   
#declare X = 2.95;
#declare W = 0.59;   
#declare X = 2.96;
#declare W = 0.59;   
#declare X = 2.97;
#declare W = 0.59;   
#declare X = 2.98;
#declare W = 0.60;   
#declare X = 2.99;
#declare W = 0.60;   
#declare X = 3.00;
#declare W = 0.60;   
#declare X = 3.01;
#declare W = 0.60;   
#declare X = 3.02;
#declare W = 0.60;   
#declare X = 3.03;
#declare W = 0.61;   
#declare X = 3.04;
#declare W = 0.61;   
#declare X = 3.05;
#declare W = 0.61;   
#declare X = 3.06;
#declare W = 0.61;   
#declare X = 3.07;
#declare W = 0.61;   
#declare X = 3.08;
#declare W = 0.62;   
#declare X = 3.09;
#declare W = 0.62;   
#declare X = 3.10;
#declare W = 0.62;   
#declare X = 3.11;
#declare W = 0.62;   
#declare X = 3.12;
#declare W = 0.62;   
#declare X = 3.13;
#declare W = 0.63;   
#declare X = 3.14;
#declare W = 0.63;   
#declare X = 3.15;
#declare W = 0.63;   
#declare X = 3.16;
#declare W = 0.63;   
#declare X = 3.17;
#declare W = 0.63;   
#declare X = 3.18;
#declare W = 0.64;   
#declare X = 3.19;
#declare W = 0.64;   
#declare X = 3.20;
#declare W = 0.64;   
#declare X = 3.21;
#declare W = 0.64;   
#declare X = 3.22;
#declare W = 0.64;   
#declare X = 3.23;
#declare W = 0.65;   
#declare X = 3.24;
#declare W = 0.65;   
#declare X = 3.25;
#declare W = 0.65;   
#declare X = 3.26;
#declare W = 0.65;   
#declare X = 3.27;
#declare W = 0.65;   
#declare X = 3.28;
#declare W = 0.66;   
#declare X = 3.29;
#declare W = 0.66;   
#declare X = 3.30;
#declare W = 0.66;   
#declare X = 3.31;
#declare W = 0.66;   
#declare X = 3.32;
#declare W = 0.66;   
#declare X = 3.33;
#declare W = 0.67;   
#declare X = 3.34;
#declare W = 0.67;   
#declare X = 3.35;
#declare W = 0.67;   
#declare X = 3.36;
#declare W = 0.67;   
#declare X = 3.37;
#declare W = 0.67;   
#declare X = 3.38;
#declare W = 0.68;   
#declare X = 3.39;
#declare W = 0.68;   
#declare X = 3.40;
#declare W = 0.68;   
#declare X = 3.41;
#declare W = 0.68;   
#declare X = 3.42;
#declare W = 0.68;   
#declare X = 3.43;
#declare W = 0.69;   
#declare X = 3.44;
#declare W = 0.69;   
#declare X = 3.45;
#declare W = 0.69;   
#declare X = 3.46;
#declare W = 0.69;   
#declare X = 3.47;
#declare W = 0.69;   
#declare X = 3.48;
#declare W = 0.70;   
#declare X = 3.49;
#declare W = 0.70;   
#declare X = 3.50;
#declare W = 0.70;   
#declare X = 3.51;
#declare W = 0.70;   
#declare X = 3.52;
#declare W = 0.70;   
#declare X = 3.53;
#declare W = 0.71;   
#declare X = 3.54;
#declare W = 0.71;   
#declare X = 3.55;
#declare W = 0.71;   
#declare X = 3.56;
#declare W = 0.71;   
#declare X = 3.57;
#declare W = 0.71;   
#declare X = 3.58;
#declare W = 0.72;   
#declare X = 3.59;
#declare W = 0.72;   
#declare X = 3.60;
#declare W = 0.72;   
#declare X = 3.61;
#declare W = 0.72;   
#declare X = 3.62;
#declare W = 0.72;   
#declare X = 3.63;
#declare W = 0.73;   
#declare X = 3.64;
#declare W = 0.73;   
#declare X = 3.65;
#declare W = 0.73;   
#declare X = 3.66;
#declare W = 0.73;   
#declare X = 3.67;
#declare W = 0.73;   
#declare X = 3.68;
#declare W = 0.74;   
#declare X = 3.69;
#declare W = 0.74;   
#declare X = 3.70;
#declare W = 0.74;   
#declare X = 3.71;
#declare W = 0.74;   
#declare X = 3.72;
#declare W = 0.74;   
#declare X = 3.73;
#declare W = 0.75;   
#declare X = 3.74;
#declare W = 0.75;   
#declare X = 3.75;
#declare W = 0.75;   
#declare X = 3.76;
#declare W = 0.75;   
#declare X = 3.77;
#declare W = 0.75;   
#declare X = 3.78;
#declare W = 0.76;   
#declare X = 3.79;
#declare W = 0.76;   
#declare X = 3.80;
#declare W = 0.76;   
#declare X = 3.81;
#declare W = 0.76;   
#declare X = 3.82;
#declare W = 0.76;   
#declare X = 3.83;
#declare W = 0.77;   
#declare X = 3.84;
#declare W = 0.77;   
#declare X = 3.85;
#declare W = 0.77;   
#declare X = 3.86;
#declare W = 0.77;   
#declare X = 3.87;
#declare W = 0.77;   
#declare X = 3.88;
#declare W = 0.78;   
#declare X = 3.89;
#declare W = 0.78;   
#declare X = 3.90;
#declare W = 0.78;   
#declare X = 3.91;
#declare W = 0.78;   
#declare X = 3.92;
#declare W = 0.78;   
#declare X = 3.93;
#declare W = 0.79;   
#declare X = 3.94;
#declare W = 0.79;   
#declare X = 3.95;
#declare W = 0.79;   
#declare X = 3.96;
#declare W = 0.79;   
#declare X = 3.97;
#declare W = 0.79;   
#declare X = 3.98;
#declare W = 0.80;   
#declare X = 3.99;
#declare W = 0.80;   
#declare X = 4.00;
#declare W = 0.80;   
#declare X = 4.01;
#declare W = 0.80;   
#declare X = 4.02;
#declare W = 0.80;   
#declare X = 4.03;
#declare W = 0.81;   
#declare X = 4.04;
#declare W = 0.81;   
#declare X = 4.05;
#declare W = 0.81;   
#declare X = 4.06;
#declare W = 0.81;   
#declare X = 4.07;
#declare W = 0.81;   
#declare X = 4.08;
#declare W = 0.82;   
#declare X = 4.09;
#declare W = 0.82;   
#declare X = 4.10;
#declare W = 0.82;   
#declare X = 4.11;
#declare W = 0.82;   
#declare X = 4.12;
#declare W = 0.82;   
#declare X = 4.13;
#declare W = 0.83;   
#declare X = 4.14;
#declare W = 0.83;   
#declare X = 4.15;
#declare W = 0.83;   
#declare X = 4.16;
#declare W = 0.83;   
#declare X = 4.17;
#declare W = 0.83;   
#declare X = 4.18;
#declare W = 0.84;   
#declare X = 4.19;
#declare W = 0.84;   
#declare X = 4.20;
#declare W = 0.84;   
#declare X = 4.21;
#declare W = 0.84;   
#declare X = 4.22;
#declare W = 0.84;   
#declare X = 4.23;
#declare W = 0.85;   
#declare X = 4.24;
#declare W = 0.85;   
#declare X = 4.25;
#declare W = 0.85;   
#declare X = 4.26;
#declare W = 0.85;   
#declare X = 4.27;
#declare W = 0.85;   
#declare X = 4.28;
#declare W = 0.86;   
#declare X = 4.29;
#declare W = 0.86;   
#declare X = 4.30;
#declare W = 0.86;   
#declare X = 4.31;
#declare W = 0.86;   
#declare X = 4.32;
#declare W = 0.86;   
#declare X = 4.33;
#declare W = 0.87;   
#declare X = 4.34;
#declare W = 0.87;   
#declare X = 4.35;
#declare W = 0.87;   
#declare X = 4.36;
#declare W = 0.87;   
#declare X = 4.37;
#declare W = 0.87;   
#declare X = 4.38;
#declare W = 0.88;   
#declare X = 4.39;
#declare W = 0.88;   
#declare X = 4.40;
#declare W = 0.88;   
#declare X = 4.41;
#declare W = 0.88;   
#declare X = 4.42;
#declare W = 0.88;   
#declare X = 4.43;
#declare W = 0.89;   
#declare X = 4.44;
#declare W = 0.89;   
#declare X = 4.45;
#declare W = 0.89;   
#declare X = 4.46;
#declare W = 0.89;   
#declare X = 4.47;
#declare W = 0.89;   
#declare X = 4.48;
#declare W = 0.90;   
#declare X = 4.49;
#declare W = 0.90;   
#declare X = 4.50;
#declare W = 0.90;   
#declare X = 4.51;
#declare W = 0.90;   
#declare X = 4.52;
#declare W = 0.90;   
#declare X = 4.53;
#declare W = 0.91;   
#declare X = 4.54;
#declare W = 0.91;   
#declare X = 4.55;
#declare W = 0.91;   
#declare X = 4.56;
#declare W = 0.91;   
#declare X = 4.57;
#declare W = 0.91;   
#declare X = 4.58;
#declare W = 0.92;   
#declare X = 4.59;
#declare W = 0.92;   
#declare X = 4.60;
#declare W = 0.92;   
#declare X = 4.61;
#declare W = 0.92;   
#declare X = 4.62;
#declare W = 0.92;   
#declare X = 4.63;
#declare W = 0.93;   
#declare X = 4.64;
#declare W = 0.93;   
#declare X = 4.65;
#declare W = 0.93;   
#declare X = 4.66;
#declare W = 0.93;   
#declare X = 4.67;
#declare W = 0.93;   
#declare X = 4.68;
#declare W = 0.94;   
#declare X = 4.69;
#declare W = 0.94;   
#declare X = 4.70;
#declare W = 0.94;   
#declare X = 4.71;
#declare W = 0.94;   
#declare X = 4.72;
#declare W = 0.94;   
#declare X = 4.73;
#declare W = 0.95;   
#declare X = 4.74;
#declare W = 0.95;   
#declare X = 4.75;
#declare W = 0.95;   
#declare X = 4.76;
#declare W = 0.95;   
#declare X = 4.77;
#declare W = 0.95;   
#declare X = 4.78;
#declare W = 0.96;   
#declare X = 4.79;
#declare W = 0.96;   
#declare X = 4.80;
#declare W = 0.96;   
#declare X = 4.81;
#declare W = 0.96;   
#declare X = 4.82;
#declare W = 0.96;   
#declare X = 4.83;
#declare W = 0.97;   
#declare X = 4.84;
#declare W = 0.97;   
#declare X = 4.85;
#declare W = 0.97;   
#declare X = 4.86;
#declare W = 0.97;   
#declare X = 4.87;
#declare W = 0.97;   
#declare X = 4.88;
#declare W = 0.98;   
#declare X = 4.89;
#declare W = 0.98;   
#declare X = 4.90;
#declare W = 0.98;   
#declare X = 4.91;
#declare W = 0.98;   
#declare X = 4.92;
#declare W = 0.98;   
#declare X = 4.93;
#declare W = 0.99;   
#declare X = 4.94;
#declare W = 0.99;   
#declare X = 4.95;
#declare W = 0.99;   
#declare X = 4.96;
#declare W = 0.99;   
#declare X = 4.97;
#declare W = 0.99;   
#declare X = 4.99;
#declare W = 1.00;   
#declare X = 5.00;
#declare W = 1.00;   
#declare X = 5.01;
#declare W = 1.00;   
#declare X = 5.02;
#declare W = 1.00;   
#declare X = 5.03;
#declare W = 1.00;   
#declare X = 5.04;
#declare W = 0.99;   
#declare X = 5.05;
#declare W = 0.99;   
#declare X = 5.06;
#declare W = 0.99;   
#declare X = 5.07;
#declare W = 0.99;   
#declare X = 5.08;
#declare W = 0.99;   
#declare X = 5.09;
#declare W = 0.98;   
#declare X = 5.10;
#declare W = 0.98;   
#declare X = 5.11;
#declare W = 0.98;   
#declare X = 5.12;
#declare W = 0.98;   
#declare X = 5.13;
#declare W = 0.98;   
#declare X = 5.14;
#declare W = 0.97;   
#declare X = 5.15;
#declare W = 0.97;   
#declare X = 5.16;
#declare W = 0.97;   
#declare X = 5.17;
#declare W = 0.97;   
#declare X = 5.18;
#declare W = 0.97;   
#declare X = 5.19;
#declare W = 0.96;   
#declare X = 5.20;
#declare W = 0.96;   
#declare X = 5.21;
#declare W = 0.96;   
#declare X = 5.22;
#declare W = 0.96;   
#declare X = 5.23;
#declare W = 0.96;   
#declare X = 5.24;
#declare W = 0.95;   
#declare X = 5.25;
#declare W = 0.95;   
#declare X = 5.26;
#declare W = 0.95;   
#declare X = 5.27;
#declare W = 0.95;   
#declare X = 5.28;
#declare W = 0.95;   
#declare X = 5.29;
#declare W = 0.94;   
#declare X = 5.30;
#declare W = 0.94;   
#declare X = 5.31;
#declare W = 0.94;   
#declare X = 5.32;
#declare W = 0.94;   
#declare X = 5.33;
#declare W = 0.94;   
#declare X = 5.34;
#declare W = 0.93;   
#declare X = 5.35;
#declare W = 0.93;   
#declare X = 5.36;
#declare W = 0.93;   
#declare X = 5.37;
#declare W = 0.93;   
#declare X = 5.38;
#declare W = 0.93;   
#declare X = 5.39;
#declare W = 0.92;   
#declare X = 5.40;
#declare W = 0.92;   
#declare X = 5.41;
#declare W = 0.92;   
#declare X = 5.42;
#declare W = 0.92;   
#declare X = 5.43;
#declare W = 0.92;   
#declare X = 5.44;
#declare W = 0.91;   
#declare X = 5.45;
#declare W = 0.91;   
#declare X = 5.46;
#declare W = 0.91;   
#declare X = 5.47;
#declare W = 0.91;   
#declare X = 5.48;
#declare W = 0.91;   
#declare X = 5.49;
#declare W = 0.90;   
#declare X = 5.50;
#declare W = 0.90;   
#declare X = 5.51;
#declare W = 0.90;   
#declare X = 5.52;
#declare W = 0.90;   
#declare X = 5.53;
#declare W = 0.90;   
#declare X = 5.54;
#declare W = 0.89;   
#declare X = 5.55;
#declare W = 0.89;   
#declare X = 5.56;
#declare W = 0.89;   
#declare X = 5.57;
#declare W = 0.89;   
#declare X = 5.58;
#declare W = 0.89;   
#declare X = 5.59;
#declare W = 0.88;   
#declare X = 5.60;
#declare W = 0.88;   
#declare X = 5.61;
#declare W = 0.88;   
#declare X = 5.62;
#declare W = 0.88;   
#declare X = 5.63;
#declare W = 0.88;   
#declare X = 5.64;
#declare W = 0.87;   
#declare X = 5.65;
#declare W = 0.87;   
#declare X = 5.66;
#declare W = 0.87;   
#declare X = 5.67;
#declare W = 0.87;   
#declare X = 5.68;
#declare W = 0.87;   
#declare X = 5.69;
#declare W = 0.86;   
#declare X = 5.70;
#declare W = 0.86;   
#declare X = 5.71;
#declare W = 0.86;   
#declare X = 5.72;
#declare W = 0.86;   
#declare X = 5.73;
#declare W = 0.86;   
#declare X = 5.74;
#declare W = 0.85;   
#declare X = 5.75;
#declare W = 0.85;   
#declare X = 5.76;
#declare W = 0.85;   
#declare X = 5.77;
#declare W = 0.85;   
#declare X = 5.78;
#declare W = 0.85;   
#declare X = 5.79;
#declare W = 0.84;   
#declare X = 5.80;
#declare W = 0.84;   
#declare X = 5.81;
#declare W = 0.84;   
#declare X = 5.82;
#declare W = 0.84;   
#declare X = 5.83;
#declare W = 0.84;   
#declare X = 5.84;
#declare W = 0.83;   
#declare X = 5.85;
#declare W = 0.83;   
#declare X = 5.86;
#declare W = 0.83;   
#declare X = 5.87;
#declare W = 0.83;   
#declare X = 5.88;
#declare W = 0.83;   
#declare X = 5.89;
#declare W = 0.82;   
#declare X = 5.90;
#declare W = 0.82;   
#declare X = 5.91;
#declare W = 0.82;   
#declare X = 5.92;
#declare W = 0.82;   
#declare X = 5.93;
#declare W = 0.82;   
#declare X = 5.94;
#declare W = 0.81;   
#declare X = 5.95;
#declare W = 0.81;   
#declare X = 5.96;
#declare W = 0.81;   
#declare X = 5.97;
#declare W = 0.81;   
#declare X = 5.98;
#declare W = 0.81;   
#declare X = 5.99;
#declare W = 0.80;   
#declare X = 6.00;
#declare W = 0.80;   
#declare X = 6.01;
#declare W = 0.80;   
#declare X = 6.02;
#declare W = 0.80;   
#declare X = 6.03;
#declare W = 0.80;   
#declare X = 6.04;
#declare W = 0.79;   
#declare X = 6.05;
#declare W = 0.79;   
#declare X = 6.06;
#declare W = 0.79;   
#declare X = 6.07;
#declare W = 0.79;   
#declare X = 6.08;
#declare W = 0.79;   
#declare X = 6.09;
#declare W = 0.78;   
#declare X = 6.10;
#declare W = 0.78;   
#declare X = 6.11;
#declare W = 0.78;   
#declare X = 6.12;
#declare W = 0.78;   
#declare X = 6.13;
#declare W = 0.78;   
#declare X = 6.14;
#declare W = 0.77;   
#declare X = 6.15;
#declare W = 0.77;   
#declare X = 6.16;
#declare W = 0.77;   
#declare X = 6.17;
#declare W = 0.77;   
#declare X = 6.18;
#declare W = 0.77;   
#declare X = 6.19;
#declare W = 0.76;   
#declare X = 6.20;
#declare W = 0.76;   
#declare X = 6.21;
#declare W = 0.76;   
#declare X = 6.22;
#declare W = 0.76;   
#declare X = 6.23;
#declare W = 0.76;   
#declare X = 6.24;
#declare W = 0.75;   
#declare X = 6.25;
#declare W = 0.75;   
#declare X = 6.26;
#declare W = 0.75;   
#declare X = 6.27;
#declare W = 0.75;   
#declare X = 6.28;
#declare W = 0.75;   
#declare X = 6.29;
#declare W = 0.74;   
#declare X = 6.30;
#declare W = 0.74;   
#declare X = 6.31;
#declare W = 0.74;   
#declare X = 6.32;
#declare W = 0.74;   
#declare X = 6.33;
#declare W = 0.74;   
#declare X = 6.34;
#declare W = 0.73;   
#declare X = 6.35;
#declare W = 0.73;   
#declare X = 6.36;
#declare W = 0.73;   
#declare X = 6.37;
#declare W = 0.73;   
#declare X = 6.38;
#declare W = 0.73;   
#declare X = 6.39;
#declare W = 0.72;   
#declare X = 6.40;
#declare W = 0.72;   
#declare X = 6.41;
#declare W = 0.72;   
#declare X = 6.42;
#declare W = 0.72;   
#declare X = 6.43;
#declare W = 0.72;   
#declare X = 6.44;
#declare W = 0.71;   
#declare X = 6.45;
#declare W = 0.71;   
#declare X = 6.46;
#declare W = 0.71;   
#declare X = 6.47;
#declare W = 0.71;   
#declare X = 6.48;
#declare W = 0.71;   
#declare X = 6.49;
#declare W = 0.70;   
#declare X = 6.50;
#declare W = 0.70;   
#declare X = 6.51;
#declare W = 0.70;   
#declare X = 6.52;
#declare W = 0.70;   
#declare X = 6.53;
#declare W = 0.70;   
#declare X = 6.54;
#declare W = 0.69;   
#declare X = 6.55;
#declare W = 0.69;   
#declare X = 6.56;
#declare W = 0.69;   
#declare X = 6.57;
#declare W = 0.69;   
#declare X = 6.58;
#declare W = 0.69;   
#declare X = 6.59;
#declare W = 0.68;   
#declare X = 6.60;
#declare W = 0.68;   
#declare X = 6.61;
#declare W = 0.68;   
#declare X = 6.62;
#declare W = 0.68;   
#declare X = 6.63;
#declare W = 0.68;   
#declare X = 6.64;
#declare W = 0.67;   
#declare X = 6.65;
#declare W = 0.67;   
#declare X = 6.66;
#declare W = 0.67;   
#declare X = 6.67;
#declare W = 0.67;   
#declare X = 6.68;
#declare W = 0.67;   
#declare X = 6.69;
#declare W = 0.66;   
#declare X = 6.70;
#declare W = 0.66;   
#declare X = 6.71;
#declare W = 0.66;   
#declare X = 6.72;
#declare W = 0.66;   
#declare X = 6.73;
#declare W = 0.66;   
#declare X = 6.74;
#declare W = 0.65;   
#declare X = 6.75;
#declare W = 0.65;   
#declare X = 6.76;
#declare W = 0.65;   
#declare X = 6.77;
#declare W = 0.65;   
#declare X = 6.78;
#declare W = 0.65;   
#declare X = 6.79;
#declare W = 0.64;   
#declare X = 6.80;
#declare W = 0.64;   
#declare X = 6.81;
#declare W = 0.64;   
#declare X = 6.82;
#declare W = 0.64;   
#declare X = 6.83;
#declare W = 0.64;   
#declare X = 6.84;
#declare W = 0.63;   
#declare X = 6.85;
#declare W = 0.63;   
#declare X = 6.86;
#declare W = 0.63;   
#declare X = 6.87;
#declare W = 0.63;   
#declare X = 6.88;
#declare W = 0.63;   
#declare X = 6.89;
#declare W = 0.62;   
#declare X = 6.90;
#declare W = 0.62;   
#declare X = 6.91;
#declare W = 0.62;   
#declare X = 6.92;
#declare W = 0.62;   
#declare X = 6.93;
#declare W = 0.62;   
#declare X = 6.94;
#declare W = 0.61;   
#declare X = 6.95;
#declare W = 0.61;   
#declare X = 6.96;
#declare W = 0.61;   
#declare X = 6.97;
#declare W = 0.61;   
#declare X = 6.98;
#declare W = 0.61;   
#declare X = 6.99;
#declare W = 0.60;   
#declare X = 7.00;
#declare W = 0.60;   
#declare X = 7.01;
#declare W = 0.60;   
#declare X = 7.02;
#declare W = 0.60;   
#declare X = 7.03;
#declare W = 0.60;   
#declare X = 7.04;
#declare W = 0.59;   
#declare X = 7.05;
#declare W = 0.59;   
#declare X = 7.06;
#declare W = 0.59;   
#declare X = 7.07;
#declare W = 0.59;   
#declare X = 7.08;
#declare W = 0.59;   
#declare X = 7.09;
#declare W = 0.58;   
#declare X = 7.10;
#declare W = 0.58;   
#declare X = 7.11;
#declare W = 0.58;   
#declare X = 7.12;
#declare W = 0.58;   
#declare X = 7.13;
#declare W = 0.58;   
#declare X = 7.14;
#declare W = 0.57;   
#declare X = 7.15;
#declare W = 0.57;   
#declare X = 7.16;
#declare W = 0.57;   
#declare X = 7.17;
#declare W = 0.57;   
#declare X = 7.18;
#declare W = 0.57;   
#declare X = 7.19;
#declare W = 0.56;   
#declare X = 7.20;
#declare W = 0.56;   
#declare X = 7.21;
#declare W = 0.56;   
#declare X = 7.22;
#declare W = 0.56;   
#declare X = 7.23;
#declare W = 0.56;   
#declare X = 7.24;
#declare W = 0.55;   
#declare X = 7.25;
#declare W = 0.55;   
#declare X = 7.26;
#declare W = 0.55;   
#declare X = 7.27;
#declare W = 0.55;   
#declare X = 7.28;
#declare W = 0.55;   
#declare X = 7.29;
#declare W = 0.54;   
#declare X = 7.30;
#declare W = 0.54;   
#declare X = 7.31;
#declare W = 0.54;   
#declare X = 7.32;
#declare W = 0.54;   
#declare X = 7.33;
#declare W = 0.54;   
#declare X = 7.34;
#declare W = 0.53;   
#declare X = 7.35;
#declare W = 0.53;   
#declare X = 7.36;
#declare W = 0.53;   
#declare X = 7.37;
#declare W = 0.53;   
#declare X = 7.38;
#declare W = 0.53;   
#declare X = 7.39;
#declare W = 0.52;   
#declare X = 7.40;
#declare W = 0.52;   
#declare X = 7.41;
#declare W = 0.52;   
#declare X = 7.42;
#declare W = 0.52;   
#declare X = 7.43;
#declare W = 0.52;   
#declare X = 7.44;
#declare W = 0.51;   
#declare X = 7.45;
#declare W = 0.51;   
#declare X = 7.46;
#declare W = 0.51;   
#declare X = 7.47;
#declare W = 0.51;   
#declare X = 7.48;
#declare W = 0.51;   
#declare X = 7.49;
#declare W = 0.50;   
#declare X = 7.50;
#declare W = 0.50;   
#declare X = 7.51;
#declare W = 0.50;   
#declare X = 7.52;
#declare W = 0.50;   
#declare X = 7.53;
#declare W = 0.50;   
#declare X = 7.54;
#declare W = 0.49;   
#declare X = 7.55;
#declare W = 0.49;   
#declare X = 7.56;
#declare W = 0.49;   
#declare X = 7.57;
#declare W = 0.49;   
#declare X = 7.58;
#declare W = 0.49;   
#declare X = 7.59;
#declare W = 0.48;   
#declare X = 7.60;
#declare W = 0.48;   
#declare X = 7.61;
#declare W = 0.48;   
#declare X = 7.62;
#declare W = 0.48;   
#declare X = 7.63;
#declare W = 0.48;   
#declare X = 7.64;
#declare W = 0.47;   
#declare X = 7.65;
#declare W = 0.47;   
#declare X = 7.66;
#declare W = 0.47;   
#declare X = 7.67;
#declare W = 0.47;   
#declare X = 7.68;
#declare W = 0.47;   
#declare X = 7.69;
#declare W = 0.46;   
#declare X = 7.70;
#declare W = 0.46;   
#declare X = 7.71;
#declare W = 0.46;   
#declare X = 7.72;
#declare W = 0.46;   
#declare X = 7.73;
#declare W = 0.46;   
#declare X = 7.74;
#declare W = 0.45;   
#declare X = 7.75;
#declare W = 0.45;   
#declare X = 7.76;
#declare W = 0.45;   
#declare X = 7.77;
#declare W = 0.45;   
#declare X = 7.78;
#declare W = 0.45;   
#declare X = 7.79;
#declare W = 0.44;   
#declare X = 7.80;
#declare W = 0.44;   
#declare X = 7.81;
#declare W = 0.44;   
#declare X = 7.82;
#declare W = 0.44;   
#declare X = 7.83;
#declare W = 0.44;   
#declare X = 7.84;
#declare W = 0.43;   
#declare X = 7.85;
#declare W = 0.43;   
#declare X = 7.86;
#declare W = 0.43;   
#declare X = 7.87;
#declare W = 0.43;   
#declare X = 7.88;
#declare W = 0.43;   
#declare X = 7.89;
#declare W = 0.42;   
#declare X = 7.90;
#declare W = 0.42;   
#declare X = 7.91;
#declare W = 0.42;   
#declare X = 7.92;
#declare W = 0.42;   
#declare X = 7.93;
#declare W = 0.42;   
#declare X = 7.94;
#declare W = 0.41;   
#declare X = 7.95;
#declare W = 0.41;   
#declare X = 7.96;
#declare W = 0.41;   
#declare X = 7.97;
#declare W = 0.41;   
#declare X = 7.98;
#declare W = 0.41;   
#declare X = 7.99;
#declare W = 0.40;   
#declare X = 8.00;
#declare W = 0.40;   
#declare X = 8.01;
#declare W = 0.40;   
#declare X = 8.02;
#declare W = 0.40;   
#declare X = 8.03;
#declare W = 0.40;   
#declare X = 8.04;
#declare W = 0.39;   
#declare X = 8.05;
#declare W = 0.39;   
#declare X = 8.06;
#declare W = 0.39;   
#declare X = 8.07;
#declare W = 0.39;   
#declare X = 8.08;
#declare W = 0.39;   
#declare X = 8.09;
#declare W = 0.38;   
#declare X = 8.10;
#declare W = 0.38;   
#declare X = 8.11;
#declare W = 0.38;   
#declare X = 8.12;
#declare W = 0.38;   
#declare X = 8.13;
#declare W = 0.38;   
#declare X = 8.14;
#declare W = 0.37;   
#declare X = 8.15;
#declare W = 0.37;   
#declare X = 8.16;
#declare W = 0.37;   
#declare X = 8.17;
#declare W = 0.37;   
#declare X = 8.18;
#declare W = 0.37;   
#declare X = 8.19;
#declare W = 0.36;   
#declare X = 8.20;
#declare W = 0.36;   
#declare X = 8.21;
#declare W = 0.36;   
#declare X = 8.22;
#declare W = 0.36;   
#declare X = 8.23;
#declare W = 0.36;   
#declare X = 8.24;
#declare W = 0.35;   
#declare X = 8.25;
#declare W = 0.35;   
#declare X = 8.26;
#declare W = 0.35;   
#declare X = 8.27;
#declare W = 0.35;   
#declare X = 8.28;
#declare W = 0.35;   
#declare X = 8.29;
#declare W = 0.34;   
#declare X = 8.30;
#declare W = 0.34;   
#declare X = 8.31;
#declare W = 0.34;   
#declare X = 8.32;
#declare W = 0.34;   
#declare X = 8.33;
#declare W = 0.34;   
#declare X = 8.34;
#declare W = 0.33;   
#declare X = 8.35;
#declare W = 0.33;   
#declare X = 8.36;
#declare W = 0.33;   
#declare X = 8.37;
#declare W = 0.33;   
#declare X = 8.38;
#declare W = 0.33;   
#declare X = 8.39;
#declare W = 0.32;   
#declare X = 8.40;
#declare W = 0.32;   
#declare X = 8.41;
#declare W = 0.32;   
#declare X = 8.42;
#declare W = 0.32;   
#declare X = 8.43;
#declare W = 0.32;   
#declare X = 8.44;
#declare W = 0.31;   
#declare X = 8.45;
#declare W = 0.31;   
#declare X = 8.46;
#declare W = 0.31;   
#declare X = 8.47;
#declare W = 0.31;   
#declare X = 8.48;
#declare W = 0.31;   
#declare X = 8.49;
#declare W = 0.30;   
#declare X = 8.50;
#declare W = 0.30;   
#declare X = 8.51;
#declare W = 0.30;   
#declare X = 8.52;
#declare W = 0.30;   
#declare X = 8.53;
#declare W = 0.30;   
#declare X = 8.54;
#declare W = 0.29;   
#declare X = 8.55;
#declare W = 0.29;   
#declare X = 8.56;
#declare W = 0.29;   
#declare X = 8.57;
#declare W = 0.29;   
#declare X = 8.58;
#declare W = 0.29;   
#declare X = 8.59;
#declare W = 0.28;   
#declare X = 8.60;
#declare W = 0.28;   
#declare X = 8.61;
#declare W = 0.28;   
#declare X = 8.62;
#declare W = 0.28;   
#declare X = 8.63;
#declare W = 0.28;   
#declare X = 8.64;
#declare W = 0.27;   
#declare X = 8.65;
#declare W = 0.27;   
#declare X = 8.66;
#declare W = 0.27;   
#declare X = 8.67;
#declare W = 0.27;   
#declare X = 8.68;
#declare W = 0.27;   
#declare X = 8.69;
#declare W = 0.26;   
#declare X = 8.70;
#declare W = 0.26;   
#declare X = 8.71;
#declare W = 0.26;   
#declare X = 8.72;
#declare W = 0.26;   
#declare X = 8.73;
#declare W = 0.26;   
#declare X = 8.74;
#declare W = 0.25;   
#declare X = 8.75;
#declare W = 0.25;   
#declare X = 8.76;
#declare W = 0.25;   
#declare X = 8.77;
#declare W = 0.25;   
#declare X = 8.78;
#declare W = 0.25;   
#declare X = 8.79;
#declare W = 0.24;   
#declare X = 8.80;
#declare W = 0.24;   
#declare X = 8.81;
#declare W = 0.24;   
#declare X = 8.82;
#declare W = 0.24;   
#declare X = 8.83;
#declare W = 0.24;   
#declare X = 8.84;
#declare W = 0.23;   
#declare X = 8.85;
#declare W = 0.23;   
#declare X = 8.86;
#declare W = 0.23;   
#declare X = 8.87;
#declare W = 0.23;   
#declare X = 8.88;
#declare W = 0.23;   
#declare X = 8.89;
#declare W = 0.22;   
#declare X = 8.90;
#declare W = 0.22;   
#declare X = 8.91;
#declare W = 0.22;   
#declare X = 8.92;
#declare W = 0.22;   
#declare X = 8.93;
#declare W = 0.22;   
#declare X = 8.94;
#declare W = 0.21;   
#declare X = 8.95;
#declare W = 0.21;   
#declare X = 8.96;
#declare W = 0.21;   
#declare X = 8.97;
#declare W = 0.21;   
#declare X = 8.98;
#declare W = 0.21;   
#declare X = 8.99;
#declare W = 0.20;   
#declare X = 9.00;
#declare W = 0.20;   
#declare X = 9.01;
#declare W = 0.20;   
#declare X = 9.02;
#declare W = 0.20;   
#declare X = 9.03;
#declare W = 0.20;   
#declare X = 9.04;
#declare W = 0.19;   
#declare X = 9.05;
#declare W = 0.19;   
#declare X = 9.06;
#declare W = 0.19;   
#declare X = 9.07;
#declare W = 0.19;   
#declare X = 9.08;
#declare W = 0.19;   
#declare X = 9.09;
#declare W = 0.18;   
#declare X = 9.10;
#declare W = 0.18;   
#declare X = 9.11;
#declare W = 0.18;   
#declare X = 9.12;
#declare W = 0.18;   
#declare X = 9.13;
#declare W = 0.18;   
#declare X = 9.14;
#declare W = 0.17;   
#declare X = 9.15;
#declare W = 0.17;   
#declare X = 9.16;
#declare W = 0.17;   
#declare X = 9.17;
#declare W = 0.17;   
#declare X = 9.18;
#declare W = 0.17;   
#declare X = 9.19;
#declare W = 0.16;   
#declare X = 9.20;
#declare W = 0.16;   
#declare X = 9.21;
#declare W = 0.16;   
#declare X = 9.22;
#declare W = 0.16;   
#declare X = 9.23;
#declare W = 0.16;   
#declare X = 9.24;
#declare W = 0.15;   
#declare X = 9.25;
#declare W = 0.15;   
#declare X = 9.26;
#declare W = 0.15;   
#declare X = 9.27;
#declare W = 0.15;   
#declare X = 9.28;
#declare W = 0.15;   
#declare X = 9.29;
#declare W = 0.14;   
#declare X = 9.30;
#declare W = 0.14;   
#declare X = 9.31;
#declare W = 0.14;   
#declare X = 9.32;
#declare W = 0.14;   
#declare X = 9.33;
#declare W = 0.14;   
#declare X = 9.34;
#declare W = 0.13;   
#declare X = 9.35;
#declare W = 0.13;   
#declare X = 9.36;
#declare W = 0.13;   
#declare X = 9.37;
#declare W = 0.13;   
#declare X = 9.38;
#declare W = 0.13;   
#declare X = 9.39;
#declare W = 0.12;   
#declare X = 9.40;
#declare W = 0.12;   
#declare X = 9.41;
#declare W = 0.12;   
#declare X = 9.42;
#declare W = 0.12;   
#declare X = 9.43;
#declare W = 0.12;   
#declare X = 9.44;
#declare W = 0.11;   
#declare X = 9.45;
#declare W = 0.11;   
#declare X = 9.46;
#declare W = 0.11;   
#declare X = 9.47;
#declare W = 0.11;   
#declare X = 9.48;
#declare W = 0.11;   
#declare X = 9.49;
#declare W = 0.10;   
#declare X = 9.50;
#declare W = 0.10;   
#declare X = 9.51;
#declare W = 0.10;   
#declare X = 9.52;
#declare W = 0.10;   
#declare X = 9.53;
#declare W = 0.10;   
#declare X = 9.54;
#declare W = 0.09;   
#declare X = 9.55;
#declare W = 0.09;   
#declare X = 9.56;
#declare W = 0.09;   
#declare X = 9.57;
#declare W = 0.09;   
#declare X = 9.58;
#declare W = 0.09;   
#declare X = 9.59;
#declare W = 0.08;   
#declare X = 9.60;
#declare W = 0.08;   
#declare X = 9.61;
#declare W = 0.08;   
#declare X = 9.62;
#declare W = 0.08;   
#declare X = 9.63;
#declare W = 0.08;   
#declare X = 9.64;
#declare W = 0.07;   
#declare X = 9.65;
#declare W = 0.07;   
#declare X = 9.66;
#declare W = 0.07;   
#declare X = 9.67;
#declare W = 0.07;   
#declare X = 9.68;
#declare W = 0.07;   
#declare X = 9.69;
#declare W = 0.06;   
#declare X = 9.70;
#declare W = 0.06;   
#declare X = 9.71;
#declare W = 0.06;   
#declare X = 9.72;
#declare W = 0.06;   
#declare X = 9.73;
#declare W = 0.06;   
#declare X = 9.74;
#declare W = 0.05;   
#declare X = 9.75;
#declare W = 0.05;   
#declare X = 9.76;
#declare W = 0.05;   
#declare X = 9.77;
#declare W = 0.05;   
#declare X = 9.78;
#declare W = 0.05;   
#declare X = 9.79;
#declare W = 0.04;   
#declare X = 9.80;
#declare W = 0.04;   
#declare X = 9.81;
#declare W = 0.04;   
#declare X = 9.82;
#declare W = 0.04;   
#declare X = 9.83;
#declare W = 0.04;   
#declare X = 9.84;
#declare W = 0.03;   
#declare X = 9.85;
#declare W = 0.03;   
#declare X = 9.86;
#declare W = 0.03;   
#declare X = 9.87;
#declare W = 0.03;   
#declare X = 9.88;
#declare W = 0.03;   
#declare X = 9.89;
#declare W = 0.02;   
#declare X = 9.90;
#declare W = 0.02;   
#declare X = 9.91;
#declare W = 0.02;   
#declare X = 9.92;
#declare W = 0.02;   
#declare X = 9.93;
#declare W = 0.02;   
#declare X = 9.94;
#declare W = 0.01;   
#declare X = 9.95;
#declare W = 0.01;   
#declare X = 9.96;
#declare W = 0.01;   
#declare X = 9.97;
#declare W = 0.01;   
#declare X = 9.98;
#declare W = 0.01;   
#declare X = 9.99;
#declare W = 0.00;   
#declare X = 10.00;
#declare W = 0.00;  
#declare X = 10.00;
#declare W = 0.00;  
