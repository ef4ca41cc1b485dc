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
# frames named, numbered from 1 as above. The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame whose image exists is
# skipped, so running the script again renders exactly the frames missing.
# Each frame renders in a private folder of its own, so frames render side
# by side, here or on machines that share this folder:
#   seq 1 3 | xargs -P 8 -n 1 ./anim.sh

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# shellcheck disable=SC2016,SC1003
set -f
# Nothing inherited changes how words split or where cd goes.
unset CDPATH IFS

scene='scene.pov'
include='vars.inc'
root='ANIM'
frames=3
variables=2
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=41
first_record=127       

# -D first: no preview, as the DOS renderer by default, and a typed +d wins.
# Today's renderer otherwise draws one on the terminal and fails without one.
# It reads each argument as options again, so a blank, a quote or an = in a
# name would break it: the scene and its folder reach it through links of
# their own in the frame's folder, names no include file can have.
framewise_render() {
  "$renderer" -D '+q9' '+v' '+a0.30' '+x' '-p' +ft '+w320' '+h200' +I.framewise-scene.pov +L.framewise-scene-folder "+O$1"
}

framewise_after() {
  command -- 'post' "$1"
}

framewise_fail() {
  printf '%s: %s\n' "$0" "$1" >&2
  exit "${2:-1}"
}

work=
# A folder of the frame's own; one left by another run is passed over, and
# only a folder this run made is ever removed.
framewise_make_work() {
  dir=.framewise-$$-$1
  attempt=0
  until mkdir -- "$dir" 2>/dev/null; do
    attempt=$((attempt + 1))
    if [ "$attempt" -gt 99 ]; then framewise_fail "frame $1: cannot make a folder such as $dir"; fi
    dir=.framewise-$$-$attempt-$1
  done
  work=$dir
}
framewise_clean() {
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

framewise_frame() {
  image=$(printf '%s%03d.tga' "$root" "$(($1 - 1))")
  if [ -e "$image" ]; then return 0; fi
  framewise_make_work "$1"
  if ln -s -- "$scene_path" "$work/.framewise-scene.pov" && ln -s -- "$scene_dir" "$work/.framewise-scene-folder"; then
    :
  else
    framewise_fail "frame $1: cannot link the scene into $work"
  fi
  # Without variables the scene's own include file stands, as in DOS.
  if [ "$variables" -gt 0 ]; then
    record=$(dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count=1 2>/dev/null) ||
      framewise_fail "frame $1: cannot read its include file from $0"
    record=${record%"${record##*[! ]}"}
    case $include in
      */*) mkdir -p -- "$work/${include%/*}" || framewise_fail "frame $1: cannot make the include file's folder" ;;
    esac
    printf '%s\n' "$record" > "$work/$include" || framewise_fail "frame $1: cannot write the include file"
  fi
  if (cd "$work" && framewise_render frame.tga); then :; else
    framewise_fail "frame $1: the renderer failed with status $?"
  fi
  mv -f -- "$work/frame.tga" "$image" || framewise_fail "frame $1: cannot move its image to $image"
  framewise_clean
  framewise_after "$image" || framewise_fail "frame $1: the per-frame command failed with status $?"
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
#declare Y = 2.00;   
#declare X = 5.00;
#declare Y = 5.00;   
#declare X = 10.00;
#declare Y = 2.00;  
