# --- The command line

framewise_usage() {
  printf '%s\n' "usage: $0 [-j N] [--force] [--draft] [--verbose] [--order spread] [--frame-timeout S] [FRAMES]..." \
    "       $0 --array-task [--frames-per-task K] [-j N] [--force] [--draft] [--verbose] [--frame-timeout S]" \
    "       $0 --include FRAME" \
    "       $0 --video FILE [--draft] [FRAMES] | --contact-sheet FILE.png [--draft] [FRAMES]" \
    "       $0 --status [-j N] [FRAMES] | --clean [--drafts]" \
    "Renders the frames named, numbered 1 to $frames, or all of them; a frame" \
    "that this job has made is skipped unless --force is given. FRAMES is a" \
    "frame, FIRST-LAST, or FIRST-LASTxSTEP (every STEPth frame from FIRST)," \
    "or a list of these separated by commas: 1-100x10,50 renders 1, 11, ..." \
    "91 and 50." \
    "-j N, --jobs N: N renderers at once, sharing the cores." \
    "--draft: drafts of the frames, half the width and height, of low quality" \
    "  and without anti-aliasing, into draft/ under the images' names; drafts" \
    "  resume as images do, and never count as the images." \
    "--order spread: the first frame, the last, the middle, then the quarters" \
    "  and so on, so that a run stopped early has sampled the whole motion;" \
    "  --order asked (the default) renders them in the order named." \
    "--verbose: the renderer's own output instead of a log per run of frames;" \
    "  with -j, each line told by its frames (\"frames 3-4: ...\"), on stderr." \
    "--frame-timeout S: a frame that renders for more than S seconds has its" \
    "  renderer stopped, and fails; 0, the job's own unless it sets one, for none." \
    "--array-task: the frames of this task of an array job, from the" \
    "  scheduler's index (SLURM_ARRAY_TASK_ID, SGE_TASK_ID, PBS_ARRAY_INDEX," \
    "  LSB_JOBINDEX from 1; JOB_COMPLETION_INDEX, AWS_BATCH_JOB_ARRAY_INDEX" \
    "  from 0): task I renders frames (I-1)*K+1 to I*K, K being $per_task unless" \
    "  --frames-per-task says; where the array has a step S (SLURM_ARRAY_TASK_STEP," \
    "  SGE_TASK_STEPSIZE, LSB_JOBINDEX_STEP), tasks I to I+S-1, up to the array's" \
    "  last (SLURM_ARRAY_TASK_MAX, SGE_TASK_LAST, LSB_JOBINDEX_END)." \
    "--include FRAME: that frame's include file, on standard output." \
    "--video FILE: the frames, done, in order at $fps a second, made into FILE by" \
    "  ffmpeg (or the program FFMPEG names): .mp4 or .mkv (H.264), .webm (VP9)," \
    "  .gif; refused, naming them, while frames asked are not done." \
    "--contact-sheet FILE.png: the frames in a grid under their numbers, through" \
    "  ImageMagick's montage (or MONTAGE): at most 100, every Nth of a longer job." \
    "--status: what the folder holds for the job, rendering nothing: the frames" \
    "  done, missing, failed or claimed, the images it no longer makes, the" \
    "  frames' times and the time left at -j N." \
    "--clean: removes the images, drafts and notes of frames past the job's end" \
    "  and the notes whose image is gone, naming each; --drafts: the drafts too."
}

# The options and frames of the command line, into force, draft, verbose,
# array_task, jobs, per_task, order and list; --help and --include end the
# script.
framewise_options() {
  force=
  draft=
  array_task=
  order=asked
  verbose=
  jobs=1
  list=
  # What the run does at the job's end instead of rendering, and its file.
  afterwards=
  end_file=
  drafts=
  # A frame timeout of the job's, where its head sets one.
  frame_timeout=${job_frame_timeout:-0}
  framewise_number "$frame_timeout" || framewise_fail "not a frame timeout: $frame_timeout" 2
  frame_timeout=$number
  while [ $# -gt 0 ]; do
    case $1 in
      --help)
        framewise_usage
        exit 0
        ;;
      --force) force=1 ;;
      --draft) draft=1 ;;
      --verbose) verbose=1 ;;
      --array-task) array_task=1 ;;
      -j | --jobs | --frames-per-task)
        [ $# -gt 1 ] || framewise_fail "$1 needs a count" 2
        framewise_count "$1" "$2"
        if [ "$1" = --frames-per-task ]; then per_task=$number; else jobs=$number; fi
        shift
        ;;
      --frame-timeout | --frame-timeout=*)
        case $1 in
          *=*) seconds=${1#*=} ;;
          *)
            [ $# -gt 1 ] || framewise_fail "--frame-timeout needs a number of seconds" 2
            seconds=$2
            shift
            ;;
        esac
        framewise_number "$seconds" || framewise_fail "--frame-timeout needs a number of seconds, 0 for none, not: $seconds" 2
        frame_timeout=$number
        ;;
      -j?*)
        framewise_count -j "${1#-j}"
        jobs=$number
        ;;
      --jobs=* | --frames-per-task=*)
        framewise_count "${1%%=*}" "${1#*=}"
        if [ "${1%%=*}" = --frames-per-task ]; then per_task=$number; else jobs=$number; fi
        ;;
      --order)
        [ $# -gt 1 ] || framewise_fail "--order needs spread or asked" 2
        order=$2
        shift
        ;;
      --order=*) order=${1#--order=} ;;
      --video | --contact-sheet)
        [ $# -gt 1 ] || framewise_fail "$1 needs a file" 2
        afterwards=${1#--} end_file=$2
        shift
        ;;
      --status | --clean) afterwards=${1#--} ;;
      --drafts) drafts=1 ;;
      --include)
        [ $# -gt 1 ] || framewise_fail "--include needs a frame" 2
        framewise_frame_number "$2"
        framewise_record "$number" || framewise_fail "frame $number: $fault"
        printf '%s\n' "$record"
        exit 0
        ;;
      --* | -[!0-9]*) framewise_fail "unknown option: $1" 2 ;;
      *) framewise_add_list "$1" ;;
    esac
    shift
  done
  case $order in
    spread | asked) ;;
    *) framewise_fail "--order takes spread or asked, not: $order" 2 ;;
  esac
  if [ -n "$drafts" ] && [ "$afterwards" != clean ]; then framewise_fail "--drafts goes with --clean" 2; fi
}

# The frames of this task of an array job, into list: the scheduler's index
# counts from 1, or from 0 for the two that count so. Where the scheduler
# gives a task a step of the array (Slurm's --array=1-99:10, Grid Engine's
# -t 1-99:10, LSF's [1-99:10]), the task renders the tasks of its whole
# step, task I of step S tasks I to I+S-1, but none past the array's last
# task where the scheduler tells it. An index past the job's tasks is a
# fault of the array's, status 2.
framewise_task_frames() {
  step=
  array_last=
  if [ -n "${SLURM_ARRAY_TASK_ID:-}" ]; then
    index=$SLURM_ARRAY_TASK_ID step=${SLURM_ARRAY_TASK_STEP:-} array_last=${SLURM_ARRAY_TASK_MAX:-}
  elif [ -n "${SGE_TASK_ID:-}" ]; then
    index=$SGE_TASK_ID step=${SGE_TASK_STEPSIZE:-} array_last=${SGE_TASK_LAST:-}
  elif [ -n "${PBS_ARRAY_INDEX:-}" ]; then
    index=$PBS_ARRAY_INDEX
  elif [ -n "${LSB_JOBINDEX:-}" ]; then
    index=$LSB_JOBINDEX step=${LSB_JOBINDEX_STEP:-} array_last=${LSB_JOBINDEX_END:-}
  else
    index=
    from_zero=${JOB_COMPLETION_INDEX:-${AWS_BATCH_JOB_ARRAY_INDEX:-}}
    if [ -n "$from_zero" ]; then
      framewise_number "$from_zero" || framewise_fail "not an array index: $from_zero" 2
      index=$((number + 1))
    fi
  fi
  [ -n "$index" ] || framewise_fail "--array-task: no array index is set" 2
  # A step or a last task that is no count (Grid Engine's "undefined"
  # outside an array) says nothing.
  if framewise_number "$step" && [ "$number" -gt 0 ]; then step=$number; else step=1; fi
  if framewise_number "$array_last" && [ "$number" -gt 0 ]; then array_last=$number; else array_last=; fi
  if framewise_number "$index" && [ "$number" -gt 0 ]; then task=$number; else framewise_fail "not an array index: $index" 2; fi
  tasks=$(((frames + per_task - 1) / per_task))
  if [ "$task" -gt "$tasks" ]; then
    framewise_fail "array task $task is past this job's $tasks tasks of $per_task frame(s) each" 2
  fi
  last_task=$((task + step - 1))
  if [ -n "$array_last" ] && [ "$last_task" -gt "$array_last" ] && [ "$array_last" -ge "$task" ]; then
    last_task=$array_last
  fi
  last=$((last_task * per_task))
  if [ "$last" -gt "$frames" ]; then last=$frames; fi
  framewise_add_frames "$(((task - 1) * per_task + 1))" "$last"
}

