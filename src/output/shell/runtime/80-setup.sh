# --- What a run needs before it renders

# The scene, into scene_path and scene_dir, and how the renderer is given
# it from a frame's folder, into scene_arg and library_arg. The renderer
# reads each argument as options again, so a blank, a quote or an = in a
# name would break it: it is given the scene and its folder as ../../NAME
# and ../.. where the scene stands beside the script under a plain name, or
# else through links of their own there, names no include file can have.
# A scene that is not there ends the script before anything renders.
# The job's folder, the one the script lies in, made the working folder
# where the script was started from another: it renders there exactly as
# when started in it. A copy that a scheduler runs from a spool folder of
# its own, beside no scene, renders in the folder it was started in. The
# script's own file, to read its records from wherever it runs, into
# script_file.
framewise_go_home() {
  script_file=$0
  # A link to the script, as one on PATH, stands for the job's script.
  if [ -L "$script_file" ] && linked=`readlink -f -- "$script_file" 2> /dev/null` && [ -n "$linked" ]; then
    script_file=$linked
  fi
  case $script_file in
    */*) script_dir=${script_file%/*} ;;
    *) return ;;
  esac
  script_dir=`cd -- "${script_dir:-/}" 2> /dev/null && pwd -P` || return
  if [ "$script_dir" = "`pwd -P`" ]; then return; fi
  case $scene in
    /*) return ;;
  esac
  if [ -f "$script_dir/$scene" ] && cd -P -- "$script_dir"; then
    script_file=$script_dir/${script_file##*/}
  fi
}

framewise_find_scene() {
  case $scene in
    /*) scene_path=$scene ;;
    *) scene_path=$PWD/$scene ;;
  esac
  scene_dir=${scene_path%/*}
  if [ ! -f "$scene_path" ] || [ ! -r "$scene_path" ]; then
    # Run in its own folder, the script names what is wrong with the scene
    # itself.
    case $script_file in
      */*) script_dir=${script_file%/*} ;;
      *) script_dir=. ;;
    esac
    script_dir=`cd -- "$script_dir" 2> /dev/null && pwd -P` || script_dir=
    if [ "$script_dir" = "`pwd -P`" ]; then
      if [ -e "$scene_path" ]; then
        framewise_fail "cannot read the scene, $scene, in $PWD"
      fi
      framewise_fail "the scene, $scene, is not in $PWD, the job's folder"
    fi
    framewise_fail "cannot read the scene, $scene, from $PWD: run the script in the job's folder"
  fi
  case $scene_path in
    "$PWD"/*/* | "$PWD"/*[!A-Za-z0-9._-]*) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
    "$PWD"/*) scene_arg=../../${scene_path##*/} library_arg=../.. ;;
    *) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
  esac
}

# The job's size and image type as framewise_render gives them to the
# renderer, the last +W, +H and +F of its words: into width, height and
# image_ext (png for +FN, else tga). Read from the words as echo writes
# them.
framewise_render_words() {
  # shellcheck disable=SC2209
  words=`renderer=echo; framewise_render`
  width=
  height=
  for word in $words; do
    case $word in
      +[Ww][0-9]*) width=${word#??} ;;
      +[Hh][0-9]*) height=${word#??} ;;
      +[Ff][Nn]*) image_ext=png ;;
      +[Ff]?*) image_ext=tga ;;
    esac
  done
  if framewise_number "$width" && [ "$number" -gt 0 ]; then width=$number; else framewise_fail "cannot tell the job's width"; fi
  if framewise_number "$height" && [ "$number" -gt 0 ]; then height=$number; else framewise_fail "cannot tell the job's height"; fi
}

# The images' folder, where the root names one, is made as needed. Drafts
# go into draft/ beside the script under the images' own names, in folders
# made as needed, half the size, of low quality and without
# anti-aliasing, with notes of their own: their render key says draft.
# Into image_root, image_ext, and for drafts draft_words and render_key.
framewise_check_root() {
  framewise_render_words
  image_root=$root
  draft_words=
  if [ -n "$draft" ]; then
    image_root=draft/${root#/}
    folder=${image_root%/*}
    if [ -z "$afterwards" ]; then mkdir -p -- "$folder" || framewise_fail "cannot make the drafts' folder, $folder"; fi
    width=$((width / 2)) height=$((height / 2))
    if [ "$width" -lt 1 ]; then width=1; fi
    if [ "$height" -lt 1 ]; then height=1; fi
    draft_words="+W$width +H$height +Q4 -A"
    render_key="$render_key draft"
    return
  fi
  case $root in
    */*)
      folder=${root%/*}
      if [ -z "$afterwards" ] && [ ! -d "${folder:-/}" ] && ! mkdir -p -- "$folder" 2> /dev/null; then
        framewise_fail "cannot make the images' folder, $folder"
      fi
      ;;
  esac
}

# The renderer, into renderer: found as named, here, since from a frame's
# folder a relative name, or a name found through a relative PATH entry,
# would point elsewhere.
framewise_find_renderer() {
  renderer=${POVRAY:-povray}
  case $renderer in
    */*) ;;
    *)
      if found=`command -v -- "$renderer"`; then
        case $found in */*) renderer=$found ;; esac
      fi
      ;;
  esac
  case $renderer in
    /*) ;;
    */*) renderer=$PWD/$renderer ;;
  esac
}

# The cores a batch scheduler gave this job, or else the machine's, shared
# among the renderers, into threads; one renderer on the whole machine
# takes its own default, all of them.
framewise_share_cores() {
  cores=${SLURM_CPUS_PER_TASK:-${SLURM_CPUS_ON_NODE:-${NSLOTS:-${NCPUS:-${LSB_DJOB_NUMPROC:-}}}}}
  threads=
  if [ -z "$cores" ] && [ "$jobs" -gt 1 ]; then cores=`nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null`; fi
  if framewise_number "$cores"; then
    threads=$((number / jobs))
    if [ "$threads" -lt 1 ]; then threads=1; fi
  elif [ "$jobs" -gt 1 ]; then
    threads=1
  fi
}

