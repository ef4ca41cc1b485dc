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
# frames named, numbered from 1 as above. The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame that this job has made is
# skipped, so running the script again renders exactly the frames missing,
# or changed.
# Each frame renders in a private folder of its own, so frames render side
# by side, here or on machines that share this folder:
#   seq 1 2 | xargs -P 8 -n 1 ./anim.sh

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# shellcheck disable=SC2016,SC1003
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
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=20
first_record=355       

# -D first: no preview, as the DOS renderer by default, and a typed +d wins.
# Today's renderer otherwise draws one on the terminal and fails without one.
# It reads each argument as options again, so a blank, a quote or an = in a
# name would break it: the scene and its folder reach it through links of
# their own in the frame's folder, names no include file can have.
framewise_render() {
  exec "$renderer" -D '+q9' '+v' '+a0.2' '+' '+x' '-p' +ft '+w320' '+h200' +I.framewise-scene.pov +L.framewise-scene-folder "+O$1"
}

framewise_after() {
  :
}

framewise_fail() {
  printf '%s: %s\n' "$0" "$1" >&2
  exit "${2:-1}"
}

# The frames' folders are named for this run: its number and the second it
# started, so that a number used again later (in a container, say) never
# meets the folders of the run that had it before.
run_name=$$-$(date +%s)
work=
# A folder of the frame's own. Named before it is made, so that a signal
# while it is made still removes it; a folder of that name that this run
# did not make is never removed.
framewise_make_work() {
  work=.framewise-$run_name-$1
  if mkdir -- "$work"; then :; else
    work=
    framewise_fail "frame $1: cannot make the folder .framewise-$run_name-$1"
  fi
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
framewise_frame() {
  image=$(printf '%s%03d.tga' "$root" "$(($1 - 1))")
  record=
  if [ "$variables" -gt 0 ]; then
    record=$(dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count=1 2>/dev/null) ||
      framewise_fail "frame $1: cannot read its include file from $0"
    record=${record%"${record##*[! ]}"}
  fi
  done_note=.framewise.done/$image
  made_by="$render_key $scene_sum
$record"
  if [ -f "$image" ] && [ -s "$image" ] && [ -f "$done_note" ] && [ "$(cat -- "$done_note")" = "$made_by" ] &&
    [ -z "$(find "$image" -newer "$done_note")" ]; then
    return 0
  fi
  if [ -d "$image" ]; then framewise_fail "frame $1: a folder stands at its image's name, $image"; fi
  rm -f -- "$done_note"
  framewise_make_work "$1"
  if ln -s -- "$scene_path" "$work/.framewise-scene.pov" && ln -s -- "$scene_dir" "$work/.framewise-scene-folder"; then
    :
  else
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
  if mkdir -p -- "${done_note%/*}" && printf '%s\n' "$made_by" > "$done_note.$run_name" &&
    mv -f -- "$done_note.$run_name" "$done_note"; then
    :
  else
    rm -f -- "$done_note.$run_name"
    framewise_fail "frame $1: cannot note it as done in .framewise.done"
  fi
}

for arg in "$@"; do
  n=${arg#"${arg%%[!0]*}"}
  case $n in
    '' | *[!0-9]*) framewise_fail "not a frame of this job of $frames frames: $arg" 2 ;;
  esac
  if [ ${#n} -gt 5 ] || [ "$n" -gt "$frames" ]; then
    framewise_fail "not a frame of this job of $frames frames: $arg" 2
  fi
done
if [ $# -eq 0 ]; then
  n=1
  while [ "$n" -le "$frames" ]; do
    framewise_frame "$n"
    n=$((n + 1))
  done
else
  for arg in "$@"; do
    framewise_frame "${arg#"${arg%%[!0]*}"}"
  done
fi
exit 0
#   
#declare X = 0.00; 
#declare X = 1.00; 
