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
# image"), and success or failure as their status. Command substitutions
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
watcher_pid=
after_pid=
guard_pid=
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

# --- Numbers and frames

# A whole number of at most 5 digits, leading zeros dropped, into n.
framewise_number() {
  case $1 in
    '' | *[!0-9]*) return 1 ;;
  esac
  n=${1#"${1%%[!0]*}"}
  if [ -z "$n" ]; then n=0; fi
  [ ${#n} -le 5 ]
}

# A frame of this job, into n; anything else ends the script with status 2.
framewise_frame_number() {
  if framewise_number "$1" && [ "$n" -ge 1 ] && [ "$n" -le "$frames" ]; then return 0; fi
  framewise_fail "not a frame of this job of $frames frames: $1" 2
}

# A count of at least 1 for option $1, into n.
framewise_count() {
  if framewise_number "$2" && [ "$n" -gt 0 ]; then return 0; fi
  framewise_fail "$1 needs a count of at least 1, not: $2" 2
}

# Frames $1 to $2, every $3th (every one without $3), at the end of the
# list of frames to render, as a range: the list is spelt out once, by
# framewise_sort_frames.
framewise_add_frames() {
  list="$list $1-$2${3:+x$3}"
}

# The frames of one argument: frames, ranges FIRST-LAST and FIRST-LASTxSTEP,
# separated by commas; added to the list, or else the script ends with
# status 2.
framewise_add_list() {
  rest=$1
  while :; do
    part=${rest%%,*}
    case $part in
      [0-9]*-*x*)
        step=${part##*x}
        if framewise_number "$step" && [ "$n" -gt 0 ]; then step=$n; else framewise_fail "not a step of frames: $part" 2; fi
        part=${part%x*}
        ;;
      *) step= ;;
    esac
    case $part in
      [0-9]*-*)
        framewise_frame_number "${part%%-*}"
        first=$n
        framewise_frame_number "${part#*-}"
        if [ "$first" -gt "$n" ]; then framewise_fail "not a range of frames: $part" 2; fi
        framewise_add_frames "$first" "$n" "$step"
        ;;
      *)
        framewise_frame_number "$part"
        framewise_add_frames "$n" "$n"
        ;;
    esac
    case $rest in
      *,*) rest=${rest#*,} ;;
      *) return 0 ;;
    esac
  done
}

# Frame $1's image name, into image, and its note's, into done_note.
framewise_image() {
  image=$(($1 - 1 + first_image))
  while [ ${#image} -lt "$image_digits" ]; do image=0$image; done
  image=$image_root$image.$image_ext
  done_note=.framewise.done/${image#/}
}

# --- The records at the end of this file

# The records of frames $1 to $2, as they stand, on standard output: they
# are counted from the end of the file, so that the head may change.
framewise_read_records() {
  tail -c "$(((frames - $1 + 1) * record_width))" -- "$script_file" | head -n "$((($2 - $1 + 1) * variables))"
}

# Frame $1's include file, into record, and its values alone, without the
# job's stamp, into values: empty without variables. It must end by naming
# frame $1 of this job; anything else is a file that changed since this run
# began, and nothing more is rendered from it: the reason, into fault.
framewise_record() {
  record=
  values=
  if [ "$variables" -gt 0 ]; then
    record=`framewise_read_records "$1" "$1"`
    record=${record%"${record##*[! ]}"}
    case $record in
      *"// frame $1 of job $job_stamp") ;;
      *)
        fault="$0 has changed since this run began; run it again"
        return 1
        ;;
    esac
    values=${record% // frame *}
  fi
}

# The include file of frames $1 to $2 on standard output, which chooses each
# frame's record by its number, and each frame's values alone in the file
# values-N of the run's folder, for its note once it is made. Fails where a
# record does not name its frame of this job.
framewise_run_include() {
  framewise_read_records "$1" "$2" |
    awk -v n="$1" -v last="$2" -v stamp="$job_stamp" -v values_file="$run_dir/values-" '
      BEGIN { print "#switch (frame_number)" }
      { sub(/ +$/, ""); lines = lines $0 "\n" }
      /\/\/ frame [0-9]+ of job [0-9a-f]+$/ {
        if ($0 !~ ("// frame " n " of job " stamp "$")) { bad = 1; exit }
        printf "#case (%d)\n%s#break\n", n, lines
        values = values_file n
        sub(/ \/\/ frame [0-9]+ of job [0-9a-f]+\n$/, "\n", lines)
        printf "%s", lines > values
        if (close(values) != 0) { bad = 1; exit }
        lines = ""
        n++
      }
      END { if (bad || n != last + 1) exit 3; print "#end" }'
}

# --- What a frame is made from, and whether it is done

# The scene as it reads now, into scene_sum: the scene and every file it
# includes by a literal name, found beside it or in the renderer's own
# library, all but the job's include file, which the script writes. A
# scene that reads final_frame renders each frame anew for another count
# of frames, so the count is part of its sum then. The files it includes,
# a line each, into scene_files.
framewise_sum_scene() {
  # Whether stat tells files' identities, found out once for the run.
  have_stat=0
  if stat -c %s -- "$script_file" > /dev/null 2>&1; then have_stat=1; fi
  scene_sum=`framewise_read_scene sum | cksum`
  scene_files=`framewise_read_scene list`
  framewise_scene_stamp
  run_scene_stamp=$scene_stamp
}

# The scene's files as $1 asks: "sum", the text to sum; "list", the names
# of the files it includes. Names go in as arguments, which awk takes as
# they are (-v would read backslashes in them as escapes).
framewise_read_scene() {
  awk '
    function readable(path,  line) {
      if ((getline line < path) < 0) return 0
      close(path)
      return 1
    }
    function visit(file, name,  line, wanted, i, path, found) {
      if (file in seen) return
      seen[file] = 1
      if (sum) print "// " name
      else if (name != "") print file
      while ((getline line < file) > 0) {
        if (sum) print line
        if (line ~ /(^|[^A-Za-z0-9_])final_frame([^A-Za-z0-9_]|$)/) reads_count = 1
        while (match(line, /#[ \t]*include[ \t]*"[^"]+"/)) {
          wanted = substr(line, RSTART, RLENGTH)
          line = substr(line, RSTART + RLENGTH)
          sub(/^#[ \t]*include[ \t]*"/, "", wanted)
          sub(/"$/, "", wanted)
          if (wanted == skip) continue
          found = ""
          for (i = wanted ~ /^\// ? 0 : 1; i <= folders && found == ""; i++) {
            path = i ? folder[i] "/" wanted : wanted
            if ((path in seen) || readable(path)) found = path
          }
          if (found != "") visit(found, wanted)
        }
      }
      close(file)
    }
    BEGIN {
      sum = ARGV[1] == "sum"
      skip = ARGV[3]
      folders = split(ARGV[4] "\n/usr/local/share/povray-3.7/include\n/usr/share/povray-3.7/include", folder, "\n")
      visit(ARGV[2], "")
      if (sum && reads_count) print "// final_frame " ARGV[5]
      exit
    }' "$1" "$scene_path" "$include" "$scene_dir" "$frames"
}

# What the scene's files are now, into scene_stamp: each one's identity
# where stat tells it, so that a file written since differs even where it
# has been put back as it was; else their sum.
framewise_scene_stamp() {
  if [ "$have_stat" -eq 1 ]; then
    # The names split at line ends alone, in the substitution's own shell.
    # shellcheck disable=SC2086
    scene_stamp=`IFS='
'
      TZ=UTC0 stat -c "$identity_format" -- "$scene_path" $scene_files 2> /dev/null` || scene_stamp=gone
  else
    scene_stamp=`framewise_read_scene sum | cksum`
  fi
}

# Whether the scene's files stand as the run found them: a frame rendered
# while one was written may hold either text, and is never noted under the
# run's sum.
framewise_scene_kept() {
  framewise_scene_stamp
  [ "$scene_stamp" = "$run_scene_stamp" ]
}

# What the image at $1 is, into identity: its size, its times of change
# and of its last change of any kind, and its file number, where stat
# tells them, so that a file put there or written since, whatever its
# times, differs; else its checksum, read whole. The part that a move
# keeps, into kept.
framewise_identity() {
  if [ "$have_stat" -eq 1 ]; then
    identity=`TZ=UTC0 stat -c "$identity_format" -- "$1"` || return 1
    kept=${identity%% | *}
  else
    identity=`cksum < "$1"` || return 1
    kept=$identity
  fi
}

# The note of frame $1, rendered with values $2 and now standing as the
# image of identity $3, into note: the values without the job's stamp, as
# another job with the same values for the frame makes the same image.
framewise_note_text() {
  note="$render_key $scene_sum"
  if [ -n "$2" ]; then note="$note
$2"; fi
  note="$note
image $3"
}

# --- One run of frames

# Frame $1 as the renderer names it in the run's folder, into made: no
# number in a job of one frame, which renders as a single image.
framewise_made_name() {
  made=$1
  if [ "$digits" -eq 0 ]; then made=; fi
  while [ ${#made} -lt "$digits" ]; do made=0$made; done
  made=$work/frame$made
}

# Whether the renderer has gone on past frame $1: then its image is whole.
framewise_moved_on() {
  framewise_made_name $(($1 + 1))
  [ -e "$made.pov-state" ] || [ -e "$made.$image_ext" ]
}

# Whether frame $1 ended whole in a render that then failed: its image
# stands, the renderer's state of it is gone, and it ends as a whole image
# does (a kill while it was written leaves it cut short).
framewise_ended_whole() {
  framewise_made_name "$1"
  [ -f "$made.$image_ext" ] && [ ! -e "$made.pov-state" ] || return 1
  if [ "$image_ext" = png ]; then
    ending=`tail -c 8 -- "$made.png" | od -An -tx1 | tr -d ' \n'`
    [ "$ending" = "$whole_png_end" ]
  else
    ending=`tail -c 18 -- "$made.tga" | tr '\000' .`
    [ "$ending" = "$whole_image_end" ]
  fi
}

# How many frames of this run have ended, into ended: counted in this
# process where it renders alone, else from the run's tally, which every
# renderer marks.
framewise_ended() {
  if [ "$jobs" -eq 1 ]; then
    ended=$((rendered + failed + others))
  else
    tally_size=`{ wc -c < "$run_dir/tally"; } 2> /dev/null || echo 0`
    ended=$((tally_size / 2))
  fi
}

# One line for frame $1 as it ends, rendered (r) or failed (f), counted in
# this process and marked in the run's tally. A rendered frame's line says
# how many of the frames to render have ended, and the time left at the
# pace since the renderers began. The outcome never depends on the tally:
# on a full disk it stays short.
framewise_tell() {
  # Its own image, whatever the caller had named last.
  told_image=$image told_note=$done_note
  framewise_image "$1"
  framewise_tell_frame "$@"
  image=$told_image done_note=$told_note
}
framewise_tell_frame() {
  if [ "$2" = r ]; then rendered=$((rendered + 1)); else failed=$((failed + 1)); fi
  printf '%s\n' "$2" 2> /dev/null >> "$run_dir/tally"
  if [ "$2" = r ]; then
    framewise_ended
    left=
    if [ "$ended" -gt 0 ] && [ "$ended" -lt "$count" ]; then
      framewise_time_left $(((now - rendering) * (count - ended) / ended / 1000))
    fi
    framewise_say_frame "frame $1 of $frames, $image: $3 ($ended of $count done$left)"
  elif { framewise_say "frame $1 of $frames, $image: $3" 2> "$run_dir/message-$run_id"; } 2> /dev/null; then
    # In one write, so that other renderers' lines do not come between the
    # lines of a log: bash writes a line at a time, cat what it reads.
    cat -- "$run_dir/message-$run_id" >&2
  else
    framewise_say "frame $1 of $frames, $image: $3"
  fi
}

framewise_failed() {
  true 2> /dev/null > "$run_dir/failed"
  framewise_tell "$1" f "failed: $2"
  return 1
}

# The per-frame command on image $1, in the background so that a signal is
# acted on at once and stops it, beside a guard that stops it should the
# run end meanwhile; its status, into after_status.
framewise_call_after() {
  framewise_hold
  (framewise_default_signals && framewise_going && framewise_after "$1") < /dev/null &
  after_pid=$!
  framewise_guard "$after_pid" > /dev/null 2>&1 &
  guard_pid=$!
  framewise_release
  framewise_wait "$after_pid"
  after_status=$waited
  after_pid=
  # Waited for, so that its end comes before the frame's line: busybox sh
  # loses a line whose write a child's end cuts short. It ends at once, as
  # its first look finds the command gone should it lose the TERM.
  kill -TERM "$guard_pid" 2> /dev/null
  wait "$guard_pid" 2> /dev/null
  guard_pid=
  [ "$after_status" -eq 0 ]
}

# In the background beside program $1: once the run's main process has
# ended, by any means, or the run no longer goes on, the program is
# stopped, and killed a second later where it ignores that.
framewise_guard() {
  framewise_default_signals
  napping=
  trap 'if [ -n "$napping" ]; then kill "$napping" 2> /dev/null; fi; exit 0' TERM
  while kill -0 "$1" 2> /dev/null; do
    if ! kill -0 $$ 2> /dev/null || ! framewise_going; then
      kill -TERM "$1" 2> /dev/null
      sleep 1
      kill -KILL "$1" 2> /dev/null
      exit 0
    fi
    sleep 1 &
    napping=$!
    wait "$napping" 2> /dev/null
    napping=
  done
}

# Process $1 waited for to its end, its status into waited: a signal that
# a trap handles (the watcher's USR1) cuts a wait short, with the process
# still there to wait for.
framewise_wait() {
  while :; do
    wait "$1" 2> /dev/null
    waited=$?
    if [ "$waited" -le 128 ] || ! kill -0 "$1" 2> /dev/null; then return; fi
  done
}

# A program as named, in place of this process, so that a signal to this
# process reaches the program; never a function of the script's. A name
# that begins with "-" is found first, as exec would read it as an option.
framewise_exec() {
  case $1 in
    -*)
      found=`command -v -- "$1"` || found=./$1
      shift
      set -- "$found" "$@"
      ;;
  esac
  exec "$@"
}

# Frame $1's image into place, its per-frame command, its note, of the
# values the run's include file gave it. Its time runs from the end of the
# frame before, or from the start of the run. Fails, having said so, where
# any of it fails; with status 2, saying nothing, where the frame's claim
# or the run itself is no longer this run's.
framewise_finish() {
  framewise_holds "$1" || return 2
  framewise_made_name "$1"
  framewise_now
  frame_ms=$((now - frame_start))
  framewise_seconds "$frame_ms"
  frame_start=$now
  # Each failure counts only where the frame is still this run's: a run
  # stopped in the middle of this and taken over meanwhile finds its
  # folder gone.
  if [ ! -f "$made.$image_ext" ]; then
    framewise_holds "$1" || return 2
    framewise_failed "$1" "the renderer made no image"
    return
  fi
  if ! framewise_identity "$made.$image_ext" 2> /dev/null; then
    framewise_holds "$1" || return 2
    framewise_failed "$1" "cannot read its image"
    return
  fi
  made_kept=$kept
  # A frame rendered while the scene was written may hold either text: it
  # is never put in place as done under the text the run began with.
  if ! framewise_scene_kept; then
    framewise_holds "$1" || return 2
    framewise_failed "$1" "the scene or a file it includes changed while it rendered; run the script again to render it from the text as it stands"
    return
  fi
  # Without a per-frame command, a signal waits from the move to the note,
  # so that an image in place is always one noted as done.
  if [ "$after_command" -eq 0 ]; then framewise_hold; fi
  if ! framewise_move "$made.$image_ext" "$image"; then
    framewise_holds "$1" || { framewise_release; return 2; }
    framewise_failed "$1" "cannot move its image to $image${moved:+: $moved}"
    framewise_release
    return 1
  fi
  # Read again in place: a move to another disk makes another file, and
  # another run may have put its own image there since.
  framewise_identity "$image" 2> /dev/null || identity=
  log=${image%.*}.log
  if [ -f "$log" ]; then rm -f -- "$log"; fi
  # The note this image earns, where it is the one the renderer made.
  note=
  if [ -n "$identity" ] && [ "$kept" = "$made_kept" ]; then
    values=
    if [ "$variables" -gt 0 ]; then
      while IFS= read -r line; do values="$values${values:+
}$line"; done 2> /dev/null < "$run_dir/values-$1"
    fi
    framewise_note_text "$1" "$values" "$identity"
  fi
  framewise_after_and_note "$1"
}

# Frame $1's per-frame command, where the job has one, and then its note,
# the text note, where it has one. A failed command leaves the image in
# place and notes that only the command is still to run: a run after
# this one runs it again without rendering the frame. Fails, having said
# so, where either fails; with status 2, saying nothing, where the frame is
# no longer this run's.
framewise_after_and_note() {
  if [ "$after_command" -eq 1 ] && ! framewise_call_after "$image"; then
    framewise_hold
    if [ -n "$note" ]; then
      framewise_holds "$1" || { framewise_release; return 2; }
      framewise_write_note "$note
$after_pending" || :
    fi
    framewise_holds "$1" || { framewise_release; return 2; }
    framewise_failed "$1" "the per-frame command failed with status $after_status"
    framewise_release
    return 1
  fi
  # A signal waits until the frame is noted and counted, so that the line
  # of a stop counts it.
  framewise_hold
  if [ -n "$note" ]; then
    # Only while the frame is this run's: one stopped before this and taken
    # over meanwhile notes nothing.
    framewise_holds "$1" || { framewise_release; return 2; }
    if ! framewise_write_note "$note"; then
      framewise_failed "$1" "cannot note it as done in .framewise.done"
      framewise_release
      return 1
    fi
    # The frame's time, for --status: a line each, appended whole, beside
    # the notes.
    if [ -z "$draft" ]; then printf '%s %s\n' "$1" "$frame_ms" 2> /dev/null >> .framewise.times || :; fi
  fi
  framewise_tell "$1" r "$took"
  framewise_release
}

# The text $1 as the note at done_note, written in place: a note cut short
# by a kill only matches nothing.
framewise_write_note() {
  { [ -d "${done_note%/*}" ] || mkdir -p -- "${done_note%/*}"; } && printf '%s\n' "$1" > "$done_note"
}

# Frame $1, whose image stands whole and noted as made with its per-frame
# command still to run, finished by that command alone.
framewise_after_only() {
  framewise_image "$1"
  framewise_now
  framewise_seconds $((now - frame_start))
  frame_start=$now
  note=
  while IFS= read -r line; do
    if [ "$line" != "$after_pending" ]; then note="$note${note:+
}$line"; fi
  done 2> /dev/null < "$done_note"
  framewise_after_and_note "$1"
}

# The image $1 moved to its name $2, which it reaches only whole: where the
# two stand on different file systems, through a name of its own beside
# $2, since a copy cut short (by a full disk, say) would stand there
# otherwise.
# What mv said of a failure, into moved.
framewise_move() {
  if [ -n "$direct_move" ]; then
    moved=`mv -f -- "$1" "$2" 2>&1` && return
    moved=${moved#mv: }
    return 1
  fi
  case $2 in
    */*) moving=${2%/*}/.framewise-part-${2##*/} ;;
    *) moving=.framewise-part-$2 ;;
  esac
  if moved=`mv -f -- "$1" "$moving" 2>&1 && mv -f -- "$moving" "$2" 2>&1`; then
    moving=
    return 0
  fi
  moved=${moved#mv: }
  rm -f -- "$moving"
  moving=
  return 1
}

# Whether images move into place by a rename alone: the run's folder and
# the images' stand on one file system. Into direct_move.
framewise_check_moves() {
  direct_move=
  folder=.
  case $image_root in */*) folder=${image_root%/*} ;; esac
  if [ "$have_stat" -eq 1 ] && devices=`stat -c %d -- "$run_dir" "${folder:-/}" 2> /dev/null`; then
    case $devices in
      *[!0-9]*[!0-9]*) ;;
      *)
        if [ "${devices%%[!0-9]*}" = "${devices##*[!0-9]}" ]; then direct_move=1; fi
        ;;
    esac
  fi
}

# In the background while the renderer runs: each frame that the renderer
# has gone on past is finished at once. The stop file says the renderer has
# ended, and USR1 cuts the nap short (one sent before the trap stands is
# ignored, not fatal). A failure stops the renderer: no later frame of the
# run is finished. So do the run's main process ending, by any means, the
# run no longer going on (it was stopped, or another run took its frames
# over), and a frame that takes longer than the frame timeout: then the
# renderer has the grace to end, and is killed. It ends with the number of
# frames it finished, or 50 more where the frame after them failed, or 120
# where the frames are no longer this run's; the time its last one ended
# goes into the run's folder.
framewise_watch() {
  napping=
  trap 'stop=1; if [ -n "$napping" ]; then kill "$napping" 2>/dev/null; fi' USR1
  framewise_subprocess
  # The claims are its worker's to let go.
  claimed=
  stop=
  n=$1
  naps=0
  stopping_at=
  while :; do
    while [ "$n" -lt "$2" ] && framewise_moved_on "$n"; do
      framewise_finish "$n"
      case $? in
        0) ;;
        2) framewise_end_renderer 1; exit 120 ;;
        *)
          kill -TERM "$renderer_pid" 2>/dev/null
          exit $((n - $1 + 50))
          ;;
      esac
      n=$((n + 1))
      printf '%s\n' "$frame_start" 2> /dev/null > "$run_dir/next-$run_id"
    done
    if [ -n "$stop" ] || [ -e "$run_dir/stop-$run_id" ]; then break; fi
    if ! kill -0 $$ 2> /dev/null || ! framewise_going; then framewise_end_renderer 1; exit 120; fi
    naps=$((naps + 1))
    if [ -n "$stopping_at" ]; then
      # A renderer past its time that ignores TERM is killed after the grace.
      if [ "$naps" -ge "$stopping_at" ]; then kill -KILL "$renderer_pid" 2> /dev/null; fi
    elif [ "$frame_timeout" -gt 0 ] && [ $((naps % naps_a_second)) -eq 0 ]; then
      framewise_now
      if [ "$frame_start" -lt "$renderer_start" ]; then frame_start=$renderer_start; fi
      if [ $((now - frame_start)) -ge $((frame_timeout * 1000)) ]; then
        printf '%s\n' "$n" 2> /dev/null > "$run_dir/timeout-$run_id"
        kill -TERM "$renderer_pid" 2> /dev/null
        stopping_at=$((naps + grace * naps_a_second))
      fi
    fi
    # Away from the script's output, which a caller may read to its end.
    sleep "$nap" > /dev/null 2>&1 &
    napping=$!
    # A nap cut short just before this wait is reported by busybox sh as
    # "Terminated" unless its words go nowhere.
    wait "$napping" 2>/dev/null
    napping=
  done
  exit $((n - $1))
}

# The renderer stopped from its watcher, and killed $1 seconds later where
# it ignores that.
framewise_end_renderer() {
  kill -TERM "$renderer_pid" 2> /dev/null || return 0
  sleep "$1"
  kill -KILL "$renderer_pid" 2> /dev/null
}

# The run's folder for frames $1 to $2, with the scene linked in where its
# name needs it and the include file; fails, having said so, where it
# cannot be made.
framewise_prepare_run() {
  # The last run's folder goes now; the last of all with the run's folder.
  if [ -n "$work" ]; then rm -rf -- "$work"; fi
  work=$run_dir/$run_id
  if mkdir -- "$work" 2> /dev/null; then :; else
    framewise_goes_on || return
    framewise_failed "$1" "cannot make a folder in $run_dir"
    return
  fi
  if [ "$library_arg" = ../.. ]; then :; elif ln -s -- "$scene_path" "$work/$scene_arg" &&
    ln -s -- "$scene_dir" "$work/$library_arg"; then :; else
    framewise_failed "$1" "cannot link the scene into $work"
    return
  fi
  # Without variables the scene's own include file stands, as in DOS.
  if [ "$variables" -eq 0 ]; then return 0; fi
  case $include in
    */*) mkdir -p -- "$work/${include%/*}" || { framewise_failed "$1" "cannot make the include file's folder"; return; } ;;
  esac
  if [ "$1" -eq "$2" ]; then
    framewise_record "$1" || { framewise_failed "$1" "$fault"; return; }
    if { printf '%s\n' "$record" > "$work/$include" && printf '%s\n' "$values" > "$run_dir/values-$1"; } 2> /dev/null
    then :; else
      framewise_goes_on || return
      framewise_failed "$1" "cannot write the include file"
      return
    fi
  else
    { framewise_run_include "$1" "$2" > "$work/$include"; } 2> /dev/null
    case $? in
      0) ;;
      3) framewise_failed "$1" "$0 has changed since this run began; run it again" ;;
      *) framewise_goes_on && framewise_failed "$1" "cannot write the include file" ;;
    esac
  fi
}

# The renderer on frames $1 to $2 in the run's folder, into renderer_pid.
# Every frame renders in the animation loop of the whole job, frame_number
# being its number, however many frames this start takes on; a job of one
# frame has no loop.
framewise_start_renderer() {
  if [ "$frames" -eq 1 ]; then
    set --
    digits=0
  else
    set -- +KFI1 "+KFF$frames" "+SF$1" "+EF$2" +KI0 +KF0
    digits=${#frames}
  fi
  # Words without blanks, split at them.
  # shellcheck disable=SC2086
  set -- "$@" $draft_words
  # The signals take their own course in the renderer's process from its
  # first step: one that the shell's handler, still standing there, held
  # would be lost, and the renderer would run on. One that came before
  # that step finds the run's mark gone.
  framewise_hold
  if [ -n "$verbose" ]; then
    (framewise_default_signals && framewise_going && cd "$work" &&
      framewise_render "+I$scene_arg" "+L$library_arg" "+Oframe.$image_ext" "$@") &
  else
    (framewise_default_signals && framewise_going && cd "$work" &&
      framewise_render "+I$scene_arg" "+L$library_arg" "+Oframe.$image_ext" "$@") > "$work/render.log" 2>&1 &
  fi
  renderer_pid=$!
  framewise_release
}

# The pause between looks for finished frames and freed claims, into nap:
# a tenth of a second where sleep takes fractions; how many make a second,
# into naps_a_second.
framewise_choose_nap() {
  if [ -n "$nap" ]; then return; fi
  nap=0.1
  naps_a_second=10
  if ! sleep 0.01 2>/dev/null; then nap=1 naps_a_second=1; fi
}

# The watcher of frames $1 to $2, into watcher_pid.
framewise_start_watcher() {
  framewise_choose_nap
  trap '' USR1
  framewise_hold
  framewise_watch "$1" "$2" &
  watcher_pid=$!
  framewise_release
  trap - USR1
}

# The watcher told to stop and waited for; how many frames it finished,
# into watched, whether it stopped on a failure, into watch_failed, and
# whether the frames are no longer this run's, into lost_frames.
framewise_stop_watcher() {
  true 2> /dev/null > "$run_dir/stop-$run_id"
  kill -USR1 "$watcher_pid" 2>/dev/null
  framewise_wait "$watcher_pid"
  watched=$waited
  watcher_pid=
  watch_failed=
  if [ "$watched" -eq 120 ]; then
    watched=0
    framewise_lost
  elif [ "$watched" -gt 100 ]; then
    # Ended by a signal, which only a run being stopped sends.
    watched=0 watch_failed=1
  elif [ "$watched" -ge 50 ]; then
    watched=$((watched - 50)) watch_failed=1
  fi
  rendered=$((rendered + watched))
  if [ -n "$watch_failed" ]; then failed=$((failed + 1)); fi
  if [ -f "$run_dir/next-$run_id" ]; then read -r frame_start < "$run_dir/next-$run_id"; fi
}

# Whether this run still goes on, and its frames are its own; else, as
# where another run took them over, framewise_lost.
framewise_goes_on() {
  if [ -z "$lost_frames" ] && [ -e "$run_dir/going" ] && kill -0 $$ 2> /dev/null; then return 0; fi
  framewise_lost
}
# The frames are no longer this run's: nothing more is done with them, and
# the main process finds a note of it.
framewise_lost() {
  lost_frames=1
  true 2> /dev/null > "$run_dir/lost"
  return 1
}

# Frames $1 to $2 in one start of the renderer. A failing frame ends the run
# there: its log is kept beside its image, and no later frame of the run is
# finished. Fails where a frame failed, or the frames are no longer this
# run's.
framewise_run() {
  starts=$((starts + 1))
  run_id=$round-$worker-$starts
  framewise_prepare_run "$1" "$2" || return
  framewise_now
  renderer_start=$now
  framewise_start_renderer "$1" "$2"
  framewise_start_watcher "$1" "$2"
  framewise_wait "$renderer_pid"
  render_status=$waited
  renderer_pid=
  framewise_stop_watcher
  n=$(($1 + watched))
  framewise_goes_on || return 1
  if [ -n "$watch_failed" ]; then return 1; fi
  if [ "$render_status" -eq 0 ]; then
    while [ "$n" -le "$2" ]; do
      framewise_finish "$n" || { if [ $? -eq 2 ]; then framewise_lost; fi; return 1; }
      n=$((n + 1))
    done
    return 0
  fi
  while [ "$n" -le "$2" ] && { framewise_moved_on "$n" || framewise_ended_whole "$n"; }; do
    framewise_finish "$n" || { if [ $? -eq 2 ]; then framewise_lost; fi; return 1; }
    n=$((n + 1))
  done
  framewise_holds "$n" || { framewise_lost; return; }
  framewise_image "$n"
  log=${image%.*}.log
  why="the renderer ended with status $render_status"
  if [ -f "$run_dir/timeout-$run_id" ]; then
    why="it took longer than the frame timeout, $frame_timeout s, and its renderer was stopped"
  fi
  if [ -z "$verbose" ] && mv -f -- "$work/render.log" "$log" 2> /dev/null; then
    log_end=`tail -n 12 -- "$log" | sed 's/^/    /'`
    framewise_failed "$n" "$why; its log, $log, ends:
$log_end"
  else
    framewise_failed "$n" "$why"
  fi
}

# The runs of frames listed in the run's folder, in turn; with -j, each
# worker takes the next run that no other has taken. After a failure no
# new run begins, here or in another worker; runs under way finish.
framewise_work() {
  run_number=0
  starts=0
  while read -r first last; do
    run_number=$((run_number + 1))
    if [ "$failed" -gt 0 ] || [ -e "$run_dir/failed" ] || ! framewise_goes_on; then break; fi
    if [ "$jobs" -eq 1 ] || mkdir -- "$run_dir/taken-$round-$run_number" 2>/dev/null; then
      framewise_take_frames "$first" "$last"
    fi
  done < "$run_dir/runs"
}

# Frames $1 to $2 claimed, and those claimed rendered, in runs of
# consecutive frames; those that another run holds are listed in the run's
# file passed-W, to be looked at again once it lets them go, and those that
# another run has rendered since they were sorted are told as such. The
# claims go as the frames end.
framewise_take_frames() {
  framewise_claim_frames "$1" "$2" || { framewise_let_go; return 1; }
  if [ -n "$passed" ]; then
    printf '%s\n' "$passed" 2> /dev/null >> "$run_dir/passed-$worker"
    printf '%s\n' "$blocked" 2> /dev/null >> "$run_dir/blocked-$worker"
  fi
  fresh=
  after_only=
  if [ -n "$noted" ]; then
    framewise_decide "$noted" "rendered by another run" || {
      framewise_failed "$1" "cannot tell whether another run rendered it"
      framewise_let_go
      return 1
    }
    framewise_count_others
    fresh=" "
    for n in $todo; do fresh="$fresh$n "; done
  fi
  # Runs of consecutive frames, each ended by the next frame that is not
  # its own; framewise_run has its own numbers, in n.
  first=
  status=0
  commands_only=$after_only
  for frame in $claimed; do
    case " $noted " in
      *" $frame "*) case $fresh in *" $frame "*) ;; *) continue ;; esac ;;
    esac
    case " $commands_only " in *" $frame "*) continue ;; esac
    framewise_image "$frame"
    # A run stopped since it claimed may find the note another run's now.
    if [ -s "$done_note" ]; then
      framewise_holds "$frame" || { framewise_lost; status=1; first=; break; }
      true > "$done_note"
    fi
    if [ -n "$first" ] && [ "$frame" -eq $((last + 1)) ]; then
      last=$frame
      continue
    fi
    if [ -n "$first" ]; then framewise_run "$first" "$last" || { status=1; first=; break; }; fi
    first=$frame
    last=$frame
  done
  if [ -n "$first" ] && [ "$status" -eq 0 ]; then framewise_run "$first" "$last" || status=1; fi
  # Frames whose image stands made, whose per-frame command failed before.
  for frame in $commands_only; do
    if [ "$status" -ne 0 ] || ! framewise_goes_on; then break; fi
    framewise_after_only "$frame" || status=1
  done
  framewise_let_go
  return "$status"
}

# The frames that framewise_decide found done, rendered by another run,
# counted into others and marked in the run's tally.
framewise_count_others() {
  others=$((others + decided_done))
  n=0
  while [ "$n" -lt "$decided_done" ]; do
    n=$((n + 1))
    printf '%s\n' o 2> /dev/null >> "$run_dir/tally"
  done
}

# --- Sharing the folder with other runs
#
# A frame is claimed by making its folder in .framewise.claims, under its
# image's name, and in it an empty file named as the claiming run's private
# folder; mkdir either makes a folder or fails, on NFS too, so one run alone
# holds a frame. A run lets go of its claims by removing its own files in
# them and then the claims' folders where they stand empty: a claim that
# another run has taken over holds that run's file, so it stays theirs.
# A live run says so every beat seconds by writing a new count into its
# folder's file alive, and its file life names its machine's boot, its
# process namespace and its process where its /proc is its own. The run
# that holds a claim is gone where its folder is gone, or it ran in this
# very boot and namespace and its process is gone, or this run has watched
# its sign of life stand unchanged for silence_limit seconds of this
# machine's clock: no file's time decides it, so machines' clocks need not
# agree. Its claims are then taken over, and its folder removed where it
# carries a run's mark: a run on another machine, or in another namespace
# of this one, that still lives is never disturbed.

# Frame $1's claim, into claim.
framewise_claim_name() {
  framewise_image "$1"
  claim=.framewise.claims/${image#/}
}

# The run holding claim $1, into holder: the name of its file there, or
# nothing where the claim holds none.
framewise_holder() {
  holder=
  set +f
  for entry in "$1"/.framewise-*; do
    if [ -e "$entry" ]; then holder=${entry##*/}; fi
  done
  set -f
}

# Frames $1 to $2 claimed for this run where no live run holds them or is
# claiming them: those claimed, into claimed, those of them with a note,
# into noted, and the others, into passed, those that a live run holds
# also into blocked. A claim that its holder lets go of
# while this run looks at it is tried again: a frame fails only where its
# claim cannot be made at all, having said so.
framewise_claim_frames() {
  claimed=
  noted=
  passed=
  blocked=
  judged=
  after_held=
  n=$1
  while [ "$n" -le "$2" ]; do
    framewise_claim_name "$n"
    # Past frames another run holds, a free one is looked at again a nap
    # later: where that run has claimed it meanwhile, it is claiming on
    # through these frames, and the rest is left to it, so that two runs
    # that start together never split one run of frames between them.
    if [ -n "$after_held" ] && [ ! -d "$claim" ]; then
      after_held=
      framewise_choose_nap
      framewise_nap "$nap"
      if [ -d "$claim" ]; then
        framewise_pass_from "$n" "$2"
        return 0
      fi
    fi
    outcome=
    tries=0
    framewise_hold
    while [ "$tries" -lt 20 ]; do
      tries=$((tries + 1))
      if mkdir -- "$claim" 2> /dev/null ||
        { [ -d "$claim" ] && framewise_claim_stale "$claim" && framewise_take_over "$claim"; }; then
        # Another run that lets go may remove the folder before this run's
        # file is in it: then it is claimed again.
        if : 2> /dev/null > "$claim/$run_dir"; then outcome=mine; break; fi
        continue
      fi
      if [ -d "$claim" ]; then
        framewise_holder "$claim"
        # One that its holder named is held; an empty one is being claimed
        # or let go just now, unless it has stood empty past the silence.
        if [ -n "$holder" ] || ! framewise_claim_stale "$claim"; then outcome=held; break; fi
        continue
      fi
      # Another run that ends removes the claims' folders it finds empty.
      mkdir -p -- "${claim%/*}" 2> /dev/null
    done
    case $outcome in
      mine)
        claimed="$claimed $n"
        framewise_release
        if [ -s "$done_note" ]; then noted="$noted $n"; fi
        ;;
      held)
        framewise_release
        blocked="$blocked $n"
        passed="$passed $n"
        after_held=1
        # Where the last of these frames is claimed too, so are those
        # between, as a rule: they are passed over at once.
        framewise_claim_name "$2"
        if [ -d "$claim" ]; then
          framewise_pass_from $((n + 1)) "$2"
          return 0
        fi
        ;;
      *)
        framewise_release
        framewise_failed "$n" "cannot claim it in .framewise.claims"
        return 1
        ;;
    esac
    n=$((n + 1))
  done
}

# Frames $1 to $2 passed over, at the end of passed.
framewise_pass_from() {
  pass=$1
  while [ "$pass" -le "$2" ]; do
    passed="$passed $pass"
    pass=$((pass + 1))
  done
}

# This run's claims, those of claimed, let go: its own files in them go,
# then the folders that stand empty, in one program each.
framewise_let_go() {
  if [ -z "$claimed" ]; then return 0; fi
  set --
  for n in $claimed; do
    framewise_claim_name "$n"
    set -- "$@" "$claim/$run_dir"
  done
  rm -f -- "$@" 2> /dev/null
  for entry; do
    shift
    set -- "$@" "${entry%/*}"
  done
  rmdir -- "$@" 2> /dev/null
  claimed=
}

# Whether frame $1's claim still holds this run's file, and the run is
# still its own: else another run took it over while this one was silent.
framewise_holds() {
  framewise_claim_name "$1"
  [ -e "$claim/$run_dir" ] && [ -e "$run_dir/going" ] && kill -0 $$ 2> /dev/null
}

# Whether the claim $1 is held by a run that is gone. One that names no
# run (its maker was cut short as it claimed) is gone where every other
# run's folder here is, since a run makes its folder before it claims;
# else by the claim's own silence, as this run watches it.
framewise_claim_stale() {
  framewise_holder "$1"
  if [ -n "$holder" ]; then framewise_gone "$holder"; return; fi
  if framewise_others_gone; then return 0; fi
  framewise_silent "$1" "claim ${1#.framewise.claims/}" -
}

# Whether the folders of runs here, all but this run's, are all of runs
# that are gone.
framewise_others_gone() {
  set +f
  for other in .framewise-*; do
    if [ -d "$other" ] && [ "$other" != "$run_dir" ] && ! framewise_gone "$other"; then
      set -f
      return 1
    fi
  done
  set -f
  return 0
}

# Claim $1, held by holder (or by no run), a run that is gone, removed,
# and the gone run's folder with it. Where another run has taken it over
# in the meantime and claimed it afresh, it is put back, and stays theirs.
framewise_clear_claim() {
  away=$1.gone-${run_dir#.framewise-}
  mv -- "$1" "$away" 2> /dev/null || return 1
  was=$holder
  framewise_holder "$away"
  if [ "$was" != "$holder" ]; then
    if [ ! -e "$1" ]; then mv -- "$away" "$1" 2> /dev/null; fi
    rm -rf -- "$away"
    holder=$was
    return 1
  fi
  rm -rf -- "$away"
  if [ -n "$holder" ] && [ "$holder" != "$run_dir" ]; then framewise_remove_run_dir "$holder"; fi
}

# Claim $1, held by holder, a run that is gone, made this run's.
framewise_take_over() {
  framewise_clear_claim "$1" && mkdir -- "$1" 2> /dev/null
}

# The claims of runs that are gone removed: those of frames they finished
# stay until then.
framewise_clear_claims() {
  framewise_claim_name 1
  set +f
  set -- "${claim%/*}"/*
  set -f
  judged=
  for claim; do
    case $claim in *.gone-*) continue ;; esac
    if [ -d "$claim" ] && framewise_claim_stale "$claim"; then framewise_clear_claim "$claim"; fi
  done
}

# Run folder $1 removed where it carries a run's mark, its own name: a
# folder that no run of a script made is never removed, whatever its name.
framewise_remove_run_dir() {
  case $1 in */* | "$run_dir") return 1 ;; esac
  if [ -f "$1/mark" ] && read -r their_mark < "$1/mark" && [ "${their_mark%% *}" = "$1" ]; then
    rm -rf -- "$1"
  fi
}

# Whether the run of private folder $1 is gone, as told above; the last
# run judged, into judged, is not judged again until judged is emptied.
framewise_gone() {
  if [ "$1" = "$judged" ]; then return "$judged_gone"; fi
  judged=$1
  judged_gone=0
  if [ ! -d "$1" ] || [ "$1" = "$run_dir" ]; then return 0; fi
  if [ -n "$life" ] && [ -f "$1/life" ] && read -r their_boot their_space their_pid < "$1/life" &&
    [ "$their_boot $their_space" = "${life% *}" ] && [ -n "${their_pid##*[!0-9]*}" ] && [ ! -d "/proc/$their_pid" ]; then
    return 0
  fi
  their_sign=-
  if [ -f "$1/alive" ]; then read -r their_sign < "$1/alive" || their_sign=-; fi
  framewise_silent "$1" "run $1" "$their_sign" && return 0
  judged_gone=1
  return 1
}

# Whether the thing $1, whose sign of life reads $3 now, has shown this run
# the same sign for silence_limit seconds of this machine's clock; what
# this run has seen of it stands under its name $2 in the run's file seen,
# which every process of the run shares. How long it has yet to stay
# silent, into silent_left.
framewise_silent() {
  seen_at=
  if [ -f "$run_dir/seen" ]; then
    while read -r seen_sign seen_time seen_name; do
      if [ "$seen_name" = "$2" ]; then seen_at="$seen_sign $seen_time"; fi
    done < "$run_dir/seen"
  fi
  now=`date +%s`
  case $seen_at in
    "$3 "*) seen_at=${seen_at#* } ;;
    *)
      printf '%s %s %s\n' "$3" "$now" "$2" 2> /dev/null >> "$run_dir/seen"
      silent_left=$silence_limit
      return 1
      ;;
  esac
  silent_left=$((seen_at + silence_limit - now))
  [ "$silent_left" -le 0 ]
}

# Every beat seconds in the background, while the run goes on and the
# script lives: the run's file alive written afresh, its sign of life for
# other runs. It naps a second at a time, so that a TERM it lost as it
# started still ends it a second after the run's mark goes; its own output
# goes nowhere, so that a reader of the script's waits for nothing of it.
framewise_beat() {
  trap - EXIT HUP INT QUIT
  trap '' PIPE
  napping=
  trap 'if [ -n "$napping" ]; then kill "$napping" 2> /dev/null; fi; exit 143' TERM
  beats=0
  ticks=$beat
  while framewise_going && kill -0 $$ 2> /dev/null; do
    if [ "$ticks" -ge "$beat" ]; then
      ticks=0
      beats=$((beats + 1))
      printf '%s\n' "$beats" 2> /dev/null > "$run_dir/alive" || exit 0
    fi
    ticks=$((ticks + 1))
    sleep 1 &
    napping=$!
    wait "$napping" 2> /dev/null
    napping=
  done
}

# Until one of the frames that other runs hold, in blocked, is held by a
# live run no more: a look every tenth of a second whether its claim is
# gone, and once a second whether its holder is, the first look after a
# nap where the last round took no frame; a signal stops the wait. Each
# run that holds them is named as the wait for it begins: its machine,
# its process, and when its frames are taken over should it stay silent.
framewise_await_claims() {
  framewise_choose_nap
  looks=0
  if [ "$1" -eq 0 ]; then framewise_nap "$nap"; fi
  while :; do
    for n in $blocked; do
      framewise_claim_name "$n"
      if [ ! -d "$claim" ]; then return 0; fi
    done
    if [ $((looks % naps_a_second)) -eq 0 ]; then
      judged=
      for n in $blocked; do
        framewise_claim_name "$n"
        if [ -d "$claim" ] && framewise_claim_stale "$claim"; then return 0; fi
        case " $told " in
          *" ${holder:--} "*) ;;
          *)
            told="$told ${holder:--}"
            framewise_tell_holder
            ;;
        esac
      done
    fi
    looks=$((looks + 1))
    framewise_nap "$nap"
  done
}

# A nap of $1 seconds that a signal cuts short.
framewise_nap() {
  framewise_hold
  sleep "$1" > /dev/null 2>&1 &
  napper_pid=$!
  framewise_release
  wait "$napper_pid" 2> /dev/null
  napper_pid=
}

# The line for a wait on the run holder, or on a claim that names none,
# which holds frames of held_frames.
framewise_tell_holder() {
  framewise_time_left "${silent_left:-$silence_limit}"
  left=${left#, about }
  left=${left% left}
  if [ -z "$holder" ]; then
    framewise_say "waiting for another run to end $held_frames: frame $n is being claimed, and is taken over if its claim stays empty $left more"
    return
  fi
  held_by=${holder#.framewise-}
  held_pid=${held_by#*-}
  held_host=${held_by%%-*}
  held_pid=${held_pid%%-*}
  framewise_say "waiting for another run to end $held_frames: process $held_pid on $held_host holds frame $n, and its frames are taken over if it stays silent $left more"
}

# --- Stopping

# The run's own subshells $1 (workers, a watcher, the beat) and the
# programs $2 (renderers, per-frame commands, naps) stopped by TERM and
# waited for. A program that ignores TERM is killed after the grace; a
# second signal meanwhile kills the programs at once, and is passed on to
# the subshells, which do the same with theirs.
framewise_stop() {
  relaying=$1
  killing=$2
  # Numbers only, split at blanks; an empty one drops out.
  # shellcheck disable=SC2086
  set -- $1 $2
  if [ $# -eq 0 ]; then return 0; fi
  for pid; do kill -TERM "$pid" 2>/dev/null; done
  killer_pid=
  if [ -n "$killing" ]; then
    framewise_hold
    # Numbers only, split at blanks.
    # shellcheck disable=SC2086
    framewise_kill_later "$grace" $killing > /dev/null 2>&1 &
    killer_pid=$!
    framewise_release
  fi
  for pid; do framewise_wait "$pid"; done
  # It ends at once, as its first look finds the programs gone should it
  # lose the TERM.
  if [ -n "$killer_pid" ]; then
    kill -TERM "$killer_pid" 2> /dev/null
    wait "$killer_pid" 2> /dev/null
  fi
  killer_pid=
  relaying=
  killing=
}
# The second signal of a stop.
framewise_hurry() {
  for pid in $killing; do kill -KILL "$pid" 2> /dev/null; done
  for pid in $relaying; do kill -TERM "$pid" 2> /dev/null; done
}
# In the background: the processes named after $1 killed where any of them
# is still there $1 seconds on; it ends as soon as none is. Started while
# a signal is held, so that one sent to it before its own handling stands
# is lost rather than taken for the script's.
framewise_kill_later() {
  framewise_default_signals
  napping=
  trap 'if [ -n "$napping" ]; then kill "$napping" 2> /dev/null; fi; exit 0' TERM
  after=$1
  shift
  while [ "$after" -gt 0 ]; do
    framewise_any_of "$@" || exit 0
    sleep 1 &
    napping=$!
    wait "$napping" 2> /dev/null
    napping=
    after=$((after - 1))
  done
  kill -KILL "$@" 2> /dev/null
  exit 0
}
# Whether any of the processes numbered is still there.
framewise_any_of() {
  for pid; do
    if kill -0 "$pid" 2> /dev/null; then return 0; fi
  done
  return 1
}

# What is running stops, is waited for, and the run's folder goes, where
# it is still this run's: never a folder that this run did not make.
framewise_clean() {
  framewise_clean_processes
  framewise_clean_folder
}
framewise_clean_processes() {
  if [ -n "$run_dir" ]; then rm -f -- "$run_dir/going"; fi
  framewise_stop "$workers $watcher_pid" "$renderer_pid $after_pid $guard_pid $napper_pid"
  renderer_pid=
  watcher_pid=
  after_pid=
  guard_pid=
  workers=
  napper_pid=
  # An image on its way to its name never stays half there.
  if [ -n "$moving" ]; then rm -f -- "$moving"; fi
  framewise_let_go
  # The sign of life goes last: once it stops, other runs may take over.
  framewise_stop "$beater_pid" ""
  beater_pid=
}
framewise_clean_folder() {
  if [ -n "$run_dir" ] && [ -f "$run_dir/mark" ] && read -r own_mark < "$run_dir/mark" && [ "$own_mark" = "$mark" ]; then
    rm -rf -- "$run_dir"
  fi
  # The claims' folders, where they stand empty.
  framewise_claim_name 1
  rmdir -p -- "${claim%/*}" 2> /dev/null
  run_dir=
}

# Stopped by signal $1: a frame's line on a terminal goes too, and the
# script ends by that signal. A second signal meanwhile hurries the stop;
# a broken pipe is ignored, so that one to standard error does not come
# back while cleaning up.
framewise_stopped() {
  if [ "$1" = PIPE ]; then trap '' PIPE; fi
  on_signal=framewise_hurry
  framewise_clean_processes
  # The last line: where the run stood once every process has ended,
  # read before its folder goes.
  stood=
  if [ -n "$run_dir" ]; then
    tally_size=`{ wc -c < "$run_dir/tally"; } 2> /dev/null || echo 0`
    ended=$((tally_size / 2))
    stood="stopped by SIG$1 with $ended of $count frames rendered ($skipped done before); run the script again to render the rest"
  fi
  framewise_clean_folder
  if [ -n "$stood" ]; then framewise_say "$stood"; else printf %s "$line_start" >&2 2> /dev/null; fi
  trap - "$1"
  kill -s "$1" $$
  # Where the shell ignores the signal itself (bash and busybox sh ignore
  # QUIT), its status says it.
  case $1 in
    HUP) exit 129 ;;
    INT) exit 130 ;;
    QUIT) exit 131 ;;
    PIPE) exit 141 ;;
    *) exit 143 ;;
  esac
}

# A worker or watcher stopped by the script: its renderer, watcher and
# per-frame command stop and are waited for, and its claims go.
framewise_clean_worker() {
  on_signal=framewise_hurry
  framewise_stop "$watcher_pid" "$renderer_pid $after_pid $guard_pid"
  if [ -n "$moving" ]; then rm -f -- "$moving"; fi
  framewise_let_go
  exit 143
}

# Between a change and the variable that records it (a folder made, a
# process started), a signal waits until the record is set, so that the
# cleanup knows all there is to undo.
framewise_hold() {
  holding=1
}
framewise_release() {
  holding=
  if [ -n "$held" ]; then
    signal=$held
    held=
    $on_signal "$signal"
  fi
}
framewise_signal() {
  if [ -n "$holding" ]; then held=$1; else $on_signal "$1"; fi
}
# A worker's or watcher's own handling of signals: the script's TERM stops
# it, and a broken pipe it meets stops the whole run, as one the script
# meets does.
framewise_subprocess() {
  trap - EXIT HUP INT QUIT
  trap 'kill -s PIPE $$' PIPE
  holding=
  held=
  on_signal=framewise_clean_worker
  trap 'framewise_signal TERM' TERM
}
trap framewise_clean EXIT
for signal in HUP INT QUIT PIPE TERM; do
  # shellcheck disable=SC2064
  trap "framewise_signal $signal" "$signal"
done

# The signals that the script handles back to their default course, in a
# process about to become a program.
framewise_default_signals() {
  trap - EXIT HUP INT QUIT PIPE TERM
}

# Whether the run goes on. Its mark goes before its processes are
# stopped: one just started may lose the signal (the shell's handler still
# stands in it for a moment), and then stops by the mark at its next look.
framewise_going() {
  [ -e "$run_dir/going" ]
}

# The run's folder, named for this machine and this run's number, with its
# mark, its file life and its first sign of life; one left by another run of
# the same number (used again in a container, say) is passed over. Then the
# folders of runs that are gone, as framewise_gone tells, are removed, and
# the sign of life goes on in the background, in beater_pid.
framewise_make_run_dir() {
  host=`uname -n`
  case $host in
    *[!A-Za-z0-9.]*) host=`printf '%s' "$host" | tr -c 'A-Za-z0-9.' _` ;;
  esac
  attempt=0
  name=.framewise-$host-$$
  framewise_now
  framewise_hold
  until mkdir -- "$name" 2>/dev/null; do
    attempt=$((attempt + 1))
    if [ "$attempt" -gt 99 ]; then framewise_fail "cannot make a folder .framewise-$host-$$-N here"; fi
    name=.framewise-$host-$$-$attempt
  done
  run_dir=$name
  # The mark: the folder's name, which tells a run's folder from any other,
  # and this start's own time, which tells this run's from one that took
  # its name after it.
  mark="$run_dir $now"
  printf '%s\n' "$mark" 2> /dev/null > "$run_dir/mark"
  framewise_release
  { [ -s "$run_dir/mark" ] && true > "$run_dir/going" && printf '0\n' > "$run_dir/alive"; } ||
    framewise_fail "cannot write in $run_dir"
  # The boot and the process namespace as /proc tells them, where /proc is
  # this process's own: in a namespace that sees another's /proc, process
  # numbers there are not this namespace's.
  life=
  own_pid=
  if [ -r /proc/self/stat ]; then read -r own_pid _ < /proc/self/stat || own_pid=; fi
  if [ "$own_pid" = "$$" ] && [ -r /proc/sys/kernel/random/boot_id ] && read -r boot < /proc/sys/kernel/random/boot_id &&
    space=`readlink /proc/self/ns/pid 2> /dev/null` && [ -n "$boot" ] && [ -n "$space" ]; then
    life="$boot $space $$"
  fi
  if [ -n "$life" ]; then printf '%s\n' "$life" > "$run_dir/life" || framewise_fail "cannot write in $run_dir"; fi
  framewise_sweep
  if [ -d .framewise.claims ]; then framewise_clear_claims; fi
  framewise_hold
  framewise_beat < /dev/null > /dev/null 2>&1 &
  beater_pid=$!
  framewise_release
}

# The folders of runs that are gone removed; those this run has not yet
# watched long enough stay.
framewise_sweep() {
  set +f
  judged=
  for old in .framewise-*; do
    if [ -d "$old" ] && [ "$old" != "$run_dir" ] && [ -f "$old/mark" ] && framewise_gone "$old"; then
      framewise_remove_run_dir "$old"
    fi
  done
  set -f
}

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
    "--verbose: the renderer's own output instead of a log per run of frames." \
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
  frame_timeout=$n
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
        if [ "$1" = --frames-per-task ]; then per_task=$n; else jobs=$n; fi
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
        frame_timeout=$n
        ;;
      -j?*)
        framewise_count -j "${1#-j}"
        jobs=$n
        ;;
      --jobs=* | --frames-per-task=*)
        framewise_count "${1%%=*}" "${1#*=}"
        if [ "${1%%=*}" = --frames-per-task ]; then per_task=$n; else jobs=$n; fi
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
        framewise_record "$n" || framewise_fail "frame $n: $fault"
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
      index=$((n + 1))
    fi
  fi
  [ -n "$index" ] || framewise_fail "--array-task: no array index is set" 2
  # A step or a last task that is no count (Grid Engine's "undefined"
  # outside an array) says nothing.
  if framewise_number "$step" && [ "$n" -gt 0 ]; then step=$n; else step=1; fi
  if framewise_number "$array_last" && [ "$n" -gt 0 ]; then array_last=$n; else array_last=; fi
  if framewise_number "$index" && [ "$n" -gt 0 ]; then :; else framewise_fail "not an array index: $index" 2; fi
  tasks=$(((frames + per_task - 1) / per_task))
  if [ "$n" -gt "$tasks" ]; then
    framewise_fail "array task $n is past this job's $tasks tasks of $per_task frame(s) each" 2
  fi
  last_task=$((n + step - 1))
  if [ -n "$array_last" ] && [ "$last_task" -gt "$array_last" ] && [ "$array_last" -ge "$n" ]; then
    last_task=$array_last
  fi
  last=$((last_task * per_task))
  if [ "$last" -gt "$frames" ]; then last=$frames; fi
  framewise_add_frames "$(((n - 1) * per_task + 1))" "$last"
}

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
  if framewise_number "$width" && [ "$n" -gt 0 ]; then width=$n; else framewise_fail "cannot tell the job's width"; fi
  if framewise_number "$height" && [ "$n" -gt 0 ]; then height=$n; else framewise_fail "cannot tell the job's height"; fi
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
    threads=$((n / jobs))
    if [ "$threads" -lt 1 ]; then threads=1; fi
  elif [ "$jobs" -gt 1 ]; then
    threads=1
  fi
}

# The frames of the list $1 (ranges FIRST-LAST and single frames), each
# once, in the order asked, sorted into those done, told as such with the
# words $2 and counted into decided_done, and the others, into todo, a line
# each. Fails, having said so, where a record does not name its frame.
#
# A frame is done when its note reads as the note its render would leave
# now: the render key, the scene's checksum, the frame's values and the
# identity of the file at its image's name, as framewise_note_text writes
# it. So a render of this frame's values, switches, size, names and
# per-frame command, of the scene as it reads now, made the very file that
# stands at its image's name, and its per-frame command then succeeded.
# Anything else at the image's name is rendered over: a file cut short, put
# there by another job, by another version of this job or by a copy with
# old times. All frames are decided at once, by a few processes, whatever
# their number: the notes, the records and the images' identities are read
# together.
framewise_decide() {
  before=
  if [ -n "$force" ] && [ -z "${3:-}" ]; then before=$run_dir/before; fi
  todo=`framewise_script=$script_file awk '
    function image_name(frame,  number) {
      number = frame - 1 + first_image ""
      while (length(number) < digits) number = "0" number
      return root number "." image_ext
    }
    # A name as one literal word of the shell: in single quotes, each
    # single quote of it as quote, backslash, quote, quote.
    function quoted(text,  out, i, c, q) {
      q = "\047"
      out = q
      for (i = 1; i <= length(text); i++) {
        c = substr(text, i, 1)
        out = out (c == q ? q sprintf("%c", 92) q q : c)
      }
      return out q
    }
    function say(text) {
      if (line_start != "") printf "%s%s: %s", line_start, me, text > "/dev/stderr"
      else printf "%s: %s\n", me, text > "/dev/stderr"
    }
    # The values of each candidate frame, from its record at the end of the
    # script; a record that does not name its frame of this job is a
    # script rewritten since.
    function read_values(low, high,  command, line, lines, frame, text, tail) {
      command = "tail -c " ((frames - low + 1) * width) " -- \"$framewise_script\""
      frame = low
      text = ""
      while (frame <= high && (command | getline line) > 0) {
        if (++lines < variables) {
          text = text line "\n"
          continue
        }
        sub(/ +$/, "", line)
        tail = " // frame " frame " of job " stamp
        if (substr(line, length(line) - length(tail) + 1) != tail) {
          say("frame " frame ": " script " has changed since this run began; run it again\n")
          exit 3
        }
        values[frame] = text substr(line, 1, length(line) - length(tail))
        text = ""
        lines = 0
        frame++
      }
      close(command)
    }
    # The identity of each candidate image, as framewise_identity tells it: by
    # stat, a few hundred names at a time, or by its checksum.
    function read_identities(  i, f, command, line, name, at) {
      command = ""
      for (i = 1; i <= candidates; i++) {
        f = candidate[i]
        if (have_stat) {
          command = command " " quoted(image[f])
          if (length(command) < 60000 && i < candidates) continue
          command = "TZ=UTC0 stat -c \"%n " identity_format "\" --" command " 2> /dev/null"
          while ((command | getline line) > 0) {
            at = index(line, " ")
            name = substr(line, 1, at - 1)
            if (name in frame_of) identity[frame_of[name]] = substr(line, at + 1)
          }
        } else {
          command = "cksum < " quoted(image[f]) " 2> /dev/null"
          if ((command | getline line) > 0) identity[f] = line
        }
        close(command)
        command = ""
      }
    }
    # Whether frame f is done: its note reads as its render would leave it
    # now, and under --force the image is not the one that stood as the
    # run began.
    function made_now(f) {
      if (!(f in identity) || noted[f] != head (values[f] == "" ? "" : "\n" values[f]) "\nimage " identity[f]) return 0
      return !((f in was) && was[f] == identity[f])
    }
    # Whether frame f is made but for its per-frame command, which failed:
    # its note is the note of a done frame and one more line.
    function made_but_after(f,  tail) {
      tail = "\n" after_pending
      if (!(f in noted) || substr(noted[f], length(noted[f]) - length(tail) + 1) != tail) return 0
      noted[f] = substr(noted[f], 1, length(noted[f]) - length(tail))
      if (!made_now(f)) return 0
      after_only[f] = 1
      return 1
    }
    BEGIN {
      specs = ARGV[1]; root = ARGV[2]; first_image = ARGV[3]; digits = ARGV[4]; frames = ARGV[5]
      variables = ARGV[6]; width = ARGV[7]; stamp = ARGV[8]; head = ARGV[9]; force = ARGV[10]
      have_stat = ARGV[11] + 0; me = ARGV[12]; line_start = ARGV[13]; script = ARGV[14]
      identity_format = ARGV[15]; done_words = ARGV[16]; image_ext = ARGV[17]; before = ARGV[18]
      snapshot = ARGV[19]; after_pending = ARGV[20]
      ranges = split(specs, range, " ")
      for (i = 1; i <= ranges; i++) {
        if (split(range[i], bounds, "-") == 1) bounds[2] = bounds[1]
        step = split(bounds[2], stepped, "x") == 2 ? stepped[2] + 0 : 1
        for (f = bounds[1] + 0; f <= bounds[2] + 0; f += step) {
          if (!(f in asked)) { asked[f] = 1; order[++total] = f }
        }
      }
      # Under --force, what stands at the name of each image as the run begins,
      # a line "FRAME IDENTITY" each, for the frames that another run
      # renders meanwhile, which count as done for this run too.
      if (force != "" && snapshot != "") {
        for (i = 1; i <= total; i++) {
          f = order[i]
          image[f] = image_name(f)
          candidate[++candidates] = f
          frame_of[image[f]] = f
        }
        read_identities()
        for (i = 1; i <= total; i++) if (order[i] in identity) print order[i], identity[order[i]] > snapshot
        printf "" > snapshot
        if (close(snapshot) != 0) exit 4
        candidates = 0
        split("", identity)
      }
      if (force != "" && before != "") {
        while ((getline line < before) > 0) was[substr(line, 1, index(line, " ") - 1)] = substr(line, index(line, " ") + 1)
        close(before)
      }
      if (force == "" || before != "") {
        low = frames + 1
        for (i = 1; i <= total; i++) {
          f = order[i]
          image[f] = image_name(f)
          note = image[f]
          if (substr(note, 1, 1) == "/") note = substr(note, 2)
          note = ".framewise.done/" note
          text = ""
          lines = 0
          while ((getline line < note) > 0) text = text (lines++ ? "\n" : "") line
          close(note)
          if (lines == 0) continue
          noted[f] = text
          candidate[++candidates] = f
          frame_of[image[f]] = f
          if (f < low) low = f
          if (f > high) high = f
        }
        if (candidates && variables > 0) read_values(low, high)
        if (candidates) read_identities()
      }
      for (i = 1; i <= total; i++) {
        f = order[i]
        if (made_now(f)) done++
      }
      # The first line: how many are done, and those whose per-frame command
      # alone is to run again.
      line = done + 0
      for (i = 1; i <= total; i++) if (!made_now(order[i]) && made_but_after(order[i])) line = line " " order[i]
      print line
      for (i = 1; i <= total; i++) {
        f = order[i]
        if (made_now(f) && !(f in after_only)) {
          if (done_words != "") say("frame " f " of " frames ", " image[f] ": " done_words)
        } else {
          print f
        }
      }
    }' "$1" "$image_root" "$first_image" "$image_digits" "$frames" "$variables" "$record_width" "$job_stamp" \
    "$render_key $scene_sum" "$force" "$have_stat" "$me" "$line_start" "$script_file" "$identity_format" "$2" "$image_ext" \
    "$before" "$3" "$after_pending"` || return 1
  # The first line is the number of frames done and those whose per-frame
  # command alone is to run again.
  after_only=${todo%%"
"*}
  todo=${todo#"$after_only"}
  decided_done=${after_only%% *}
  after_only=${after_only#"$decided_done"}
}

# The frames of todo in the order of --order spread: by number, the first,
# the last, the middle, then the middles of the halves, of the quarters and
# so on, so that the frames rendered at any moment sample the whole motion.
framewise_spread() {
  # Numbers only, split at blanks.
  # shellcheck disable=SC2086
  todo=`printf '%s\n' $todo | sort -n | awk '
    { frame[n++] = $1 }
    END {
      if (n == 0) exit
      print frame[0]
      if (n > 1) print frame[n - 1]
      low[0] = 0; high[0] = n - 1; tail = 1
      for (head = 0; head < tail; head++) {
        if (high[head] - low[head] < 2) continue
        middle = int((low[head] + high[head]) / 2)
        print frame[middle]
        low[tail] = low[head]; high[tail++] = middle
        low[tail] = middle; high[tail++] = high[head]
      }
    }'` || framewise_fail "cannot put the frames in order"
}

# The frames asked for sorted: those done before, counted into skipped, and
# those to render, into todo, counted into count. A folder at a frame's
# image's name ends the script before anything renders.
framewise_sort_frames() {
  framewise_decide "$list" "done before" "${force:+$run_dir/before}" || exit 1
  skipped=$decided_done
  if [ "$order" = spread ]; then framewise_spread; fi
  count=0
  for n in $todo; do
    count=$((count + 1))
    framewise_image "$n"
    if [ -d "$image" ]; then framewise_fail "frame $n: a folder stands at its image's name, $image"; fi
  done
}

# The $1 frames of todo as runs of consecutive frames, a line "FIRST LAST"
# each in the run's folder: as many runs as the renderers take evenly (a
# multiple of their number), each at most most_in_run frames, so that no
# renderer sits idle at the end while another has frames queued.
framewise_plan_runs() {
  runs=$((($1 + most_in_run - 1) / most_in_run))
  runs=$(((runs + jobs - 1) / jobs * jobs))
  longest=$((($1 + runs - 1) / runs))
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
  } > "$run_dir/runs" || framewise_fail "cannot write in $run_dir"
}

# Each of jobs workers in the background, taking runs in turn; each counts
# what it rendered, failed and found rendered by another run into the run's
# folder as it ends, and ends
# with 1 where it could not. Their counts are added into rendered and
# failed; one that is lost counts in lost.
framewise_worker() {
  framewise_subprocess
  rendered=0 failed=0 others=0
  framewise_work
  printf '%s %s %s\n' "$rendered" "$failed" "$others" 2> /dev/null > "$run_dir/count-$worker" || exit 1
}
framewise_start_workers() {
  worker=0
  while [ "$worker" -lt "$jobs" ]; do
    worker=$((worker + 1))
    framewise_hold
    framewise_worker &
    workers="$workers $!"
    framewise_release
  done
  lost=0
  worker=0
  for pid in $workers; do
    worker=$((worker + 1))
    wait "$pid" 2> /dev/null
    if [ -f "$run_dir/count-$worker" ] && read -r worker_rendered worker_failed worker_others < "$run_dir/count-$worker"; then
      rendered=$((rendered + worker_rendered))
      failed=$((failed + worker_failed))
      others=$((others + worker_others))
    else
      lost=$((lost + 1))
    fi
  done
  workers=
}

# The frames of todo rendered, in rounds: the frames that other runs held
# as this run came to them are waited for until they let them go, and
# those that they did not render are rendered in the next round. A failure,
# or a lost worker, ends the rounds.
framewise_rounds() {
  round=1
  planned=$count
  told=
  while :; do
    framewise_goes_on || return
    framewise_plan_runs "$planned"
    if [ "$jobs" -eq 1 ]; then framewise_work; else framewise_start_workers; fi
    if [ "$failed" -gt 0 ] || [ "$lost" -gt 0 ]; then return; fi
    set +f
    passed=`cat -- "$run_dir"/passed-* 2> /dev/null`
    blocked=`cat -- "$run_dir"/blocked-* 2> /dev/null`
    rm -f -- "$run_dir"/passed-* "$run_dir"/blocked-*
    set -f
    if [ -z "$passed" ]; then return; fi
    # Numbers only, split at blanks.
    # shellcheck disable=SC2086
    set -- $passed
    if [ $# -eq 1 ]; then held_frames="frame $1"; else held_frames="$# frames"; fi
    framewise_now
    waiting_since=$now
    framewise_await_claims $((planned - $#))
    framewise_now
    # The time left counts rendering alone.
    rendering=$((rendering + now - waiting_since))
    list=
    for n in $passed; do framewise_add_frames "$n" "$n"; done
    framewise_decide "$list" "rendered by another run" || exit 1
    framewise_count_others
    planned=0
    for n in $todo; do planned=$((planned + 1)); done
    if [ "$planned" -eq 0 ]; then return; fi
    round=$((round + 1))
    framewise_now
    frame_start=$now
  done
}

framewise_main() {
  framewise_go_home
  framewise_options "$@"
  if [ -n "$afterwards" ]; then framewise_job_end; fi
  # Not under --verbose: the renderer's output shares the terminal then.
  # Nor where the terminal is not known to clear a line.
  if [ -z "$verbose" ] && [ -t 2 ] && [ "${TERM:-dumb}" != dumb ]; then line_start=`printf '\r\033[K'`; fi
  if [ -n "$array_task" ]; then
    framewise_task_frames
  elif [ -z "$list" ]; then
    framewise_add_frames 1 "$frames"
  fi
  framewise_find_scene
  framewise_check_root
  framewise_find_renderer
  framewise_share_cores
  framewise_sum_scene
  framewise_now
  started=$now
  frame_start=$now
  lost=0
  nap=
  lost_frames=
  # Under --force the run's folder holds what stands at the images' names
  # as it begins.
  if [ -n "$force" ]; then framewise_make_run_dir; fi
  framewise_sort_frames
  if [ "$count" -gt 0 ]; then
    if [ -z "$force" ]; then framewise_make_run_dir; fi
    framewise_check_moves
    renderers="$jobs renderers"
    if [ "$jobs" -eq 1 ]; then renderers="1 renderer"; fi
    to_render="$count frames"
    if [ "$count" -eq 1 ]; then to_render="1 frame"; fi
    framewise_say "$to_render to render, $skipped done before, $renderers"
    framewise_now
    rendering=$now
    framewise_rounds
    if [ -n "$lost_frames" ] || [ -e "$run_dir/lost" ] || ! framewise_going; then
      framewise_say "another run took over this run's frames while it was silent, and renders them: this run stops"
      exit 1
    fi
    framewise_sweep
  fi
  framewise_now
  framewise_seconds $((now - started))
  untried=$((count - rendered - failed - others))
  if [ "$lost" -gt 0 ]; then
    framewise_say "done: what $lost of the renderers did is not known (cannot write in $run_dir), in $took"
    exit 1
  fi
  said="done: $rendered rendered, $skipped skipped, $failed failed"
  if [ "$others" -gt 0 ]; then said="$said, $others rendered by another run"; fi
  if [ "$untried" -gt 0 ]; then said="$said, $untried not tried"; fi
  framewise_say "$said, in $took"
  if [ "$failed" -gt 0 ] || [ "$untried" -gt 0 ]; then exit 1; fi
  exit 0
}

# --- The job's end: its video, its contact sheet, its status, its folder
# cleaned; nothing renders.

# The frames asked, the job's all by default, as they stand: those not
# done, into todo, a line each, and counted into missing; the frames asked,
# in order, into asked.
framewise_look() {
  if [ -z "$list" ]; then framewise_add_frames 1 "$frames"; fi
  framewise_find_scene
  framewise_check_root
  framewise_sum_scene
  # Numbers and ranges only, split at blanks.
  # shellcheck disable=SC2086
  asked=`printf '%s\n' $list | awk -F '[-x]' '{ step = $3 == "" ? 1 : $3; for (f = $1; f <= $2; f += step) if (!seen[f]++) print f }'`
  framewise_decide "$list" "" || exit 1
  missing=0
  for n in $todo; do missing=$((missing + 1)); done
}

# The frames of $1, numbers a line or a blank apart, as a frame list:
# "1-3,7".
framewise_frame_list() {
  # Numbers only, split at blanks.
  # shellcheck disable=SC2086
  printf '%s\n' $1 | sort -n | awk '
    function run() { if (first != "") out = out (out == "" ? "" : ",") first (last > first ? "-" last : "") }
    $1 != last + 1 || first == "" { run(); first = $1 }
    { last = $1 }
    END { run(); print out }'
}

# Refused while any frame asked is not done, naming them.
framewise_need_done() {
  if [ "$missing" -eq 0 ]; then return; fi
  if [ "$missing" -eq 1 ]; then
    # A number only, split from its line ends.
    # shellcheck disable=SC2086
    what=`printf 'frame %s is not done; render it first' $todo`
  else
    what="frames `framewise_frame_list "$todo"` are not done; render them first"
  fi
  framewise_fail "cannot make $end_file: $what"
}

# The file being made, beside $end_file, moved there whole once made;
# removed however the run ends otherwise.
framewise_part() {
  case $end_file in
    */*) part=${end_file%/*}/.framewise-part-$$ ;;
    *) part=.framewise-part-$$ ;;
  esac
  links=
  trap 'rm -rf -- "$part" ${links:+"$links"}' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

framewise_video() {
  case $end_file in
    *.[Mm][Pp]4) format=mp4 codec="-c:v libx264 -pix_fmt yuv420p -vf pad=ceil(iw/2)*2:ceil(ih/2)*2" ;;
    *.[Mm][Kk][Vv]) format=matroska codec="-c:v libx264 -pix_fmt yuv420p -vf pad=ceil(iw/2)*2:ceil(ih/2)*2" ;;
    *.[Ww][Ee][Bb][Mm]) format=webm codec="-c:v libvpx-vp9 -pix_fmt yuv420p -b:v 0 -crf 32" ;;
    *.[Gg][Ii][Ff]) format=gif codec="-vf split[a][b];[a]palettegen[p];[b][p]paletteuse" ;;
    *) framewise_fail "--video makes a file ending in .mp4, .mkv, .webm or .gif: not $end_file" 2 ;;
  esac
  ffmpeg=${FFMPEG:-ffmpeg}
  command -v "$ffmpeg" > /dev/null 2>&1 || framewise_fail "cannot find $ffmpeg, which --video needs (Debian: apt install ffmpeg)"
  framewise_look
  framewise_need_done
  framewise_part
  # The frames as a numbered run of names in a folder of their own, so
  # that only these, in this order, go in.
  links=`mktemp -d .framewise-video.XXXXXX` || framewise_fail "cannot make a folder here"
  k=0
  for n in $asked; do
    k=$((k + 1))
    framewise_image "$n"
    case $image in
      /*) target=$image ;;
      *) target=$PWD/$image ;;
    esac
    ln -s -- "$target" "$links/$k.$image_ext" || framewise_fail "cannot link the frames in $links"
  done
  # Words the ffmpeg options are, split at blanks alone.
  # shellcheck disable=SC2086
  "$ffmpeg" -nostdin -hide_banner -loglevel error -framerate "$fps" -start_number 1 -i "$links/%d.$image_ext" \
    -frames:v "$k" $codec -r "$fps" -f "$format" -y "$part" || framewise_fail "ffmpeg failed: nothing was written"
  mv -f -- "$part" "$end_file" || framewise_fail "cannot move the video to $end_file"
  framewise_say "$end_file: $k frames at $fps a second"
}

framewise_contact_sheet() {
  case $end_file in
    *.[Pp][Nn][Gg]) ;;
    *) framewise_fail "--contact-sheet makes a PNG picture, whose name ends in .png: not $end_file" 2 ;;
  esac
  montage=${MONTAGE:-montage}
  command -v "$montage" > /dev/null 2>&1 ||
    framewise_fail "cannot find $montage, which --contact-sheet needs (Debian: apt install imagemagick)"
  named=$list
  framewise_look
  # At most 100 a sheet: every Nth frame of a longer job.
  k=0
  for n in $asked; do k=$((k + 1)); done
  every=1
  if [ -z "$named" ] && [ "$k" -gt 100 ]; then every=$(((k + 99) / 100)); fi
  if [ "$every" -gt 1 ]; then
    # Numbers only, split at blanks.
    # shellcheck disable=SC2086
    asked=`printf '%s\n' $asked | awk -v every="$every" '(NR - 1) % every == 0'`
    # shellcheck disable=SC2086
    todo=`printf '%s\n' $todo | awk -v every="$every" -v first="${asked%%[!0-9]*}" '($1 - first) % every == 0'`
    missing=0
    for n in $todo; do missing=$((missing + 1)); done
  fi
  framewise_need_done
  framewise_part
  set --
  k=0
  for n in $asked; do
    k=$((k + 1))
    framewise_image "$n"
    set -- "$@" -label "$n" "$image"
  done
  columns=1
  while [ $((columns * columns)) -lt "$k" ]; do columns=$((columns + 1)); done
  "$montage" "$@" -tile "${columns}x" -geometry +4+4 -background white "png:$part" ||
    framewise_fail "montage failed: nothing was written"
  mv -f -- "$part" "$end_file" || framewise_fail "cannot move the sheet to $end_file"
  framewise_say "$end_file: $k frames"
}

# The images at the root's name past the job's end that a note says this
# job made, a line each, into past; the number an image has past the end.
framewise_past_end() {
  case $image_root in
    */*) folder=${image_root%/*} prefix=${image_root##*/} ;;
    *) folder=. prefix=$image_root ;;
  esac
  past=
  if [ -d "$folder" ]; then
    # Names read a line each; one with a line end in it is no image's.
    # shellcheck disable=SC2012
    past=`ls -A -- "$folder" | awk -v prefix="$prefix" -v ext=".$image_ext" -v digits="$image_digits" \
      -v limit=$((frames - 1 + first_image)) -v folder="$folder" '
      substr($0, 1, length(prefix)) == prefix && substr($0, length($0) - length(ext) + 1) == ext {
        number = substr($0, length(prefix) + 1, length($0) - length(prefix) - length(ext))
        if (length(number) >= digits && number !~ /[^0-9]/ && number + 0 > limit)
          print (folder == "." ? "" : folder "/") $0
      }'`
  fi
}

framewise_status() {
  framewise_look
  total=0
  for n in $asked; do total=$((total + 1)); done
  printf '%s\n' "$me: $((total - missing)) of $total frames done"
  if [ "$missing" -gt 0 ]; then printf '  %s\n' "not done: `framewise_frame_list "$todo"`"; fi
  # Why a frame is not done, where its folder tells it: the folders are
  # listed once, whatever the number of frames.
  framewise_past_end
  images=$folder
  case $images in
    /*) drafts_folder=draft$images ;;
    .) drafts_folder=draft ;;
    *) drafts_folder=draft/$images ;;
  esac
  # Names read a line each; one with a line end in it is no image's. The
  # frames are numbers only, split at blanks.
  # shellcheck disable=SC2012,SC2086
  found=`{
    printf 'todo %s\n' $todo
    ls -A -- "$images" 2> /dev/null | sed 's/^/image /'
    ls -A -- "$drafts_folder" 2> /dev/null | sed 's/^/draft /'
    ls -A -- ".framewise.claims/$images" 2> /dev/null | sed 's/^/claim /'
  } | awk -v prefix="$prefix" -v ext="$image_ext" -v digits="$image_digits" -v first_image="$first_image" '
    function number_name(frame,  number) {
      number = frame - 1 + first_image ""
      while (length(number) < digits) number = "0" number
      return prefix number
    }
    { kind = $1; name = substr($0, length(kind) + 2) }
    kind == "todo" { if (name != "") todo[number_name(name)] = name; next }
    { seen[kind, name] = 1 }
    END {
      for (stem in todo) {
        f = todo[stem]
        if (seen["image", stem "." ext]) print "stale " f
        if (seen["image", stem ".log"]) print "failed " f
        if (seen["draft", stem "." ext]) print "drafted " f
        if (seen["claim", stem "." ext]) print "claimed " f
      }
    }'`
  stale=`printf '%s\n' "$found" | sed -n 's/^stale //p'`
  failed_frames=`printf '%s\n' "$found" | sed -n 's/^failed //p'`
  drafted=`printf '%s\n' "$found" | sed -n 's/^drafted //p'`
  claimed_frames=
  for n in `printf '%s\n' "$found" | sed -n 's/^claimed //p' | sort -n`; do
    framewise_claim_name "$n"
    framewise_holder "$claim"
    # The holder's name is .framewise-HOST-PID, or -PID-N for a second
    # folder of the same process.
    holder=${holder#.framewise-}
    case $holder in
      *-*-*) process=${holder#*-} process=${process%-*} ;;
      *-*) process=${holder#*-} ;;
      *) process= ;;
    esac
    since=`date -r "$claim" '+%Y-%m-%d %H:%M:%S' 2> /dev/null` || since=
    claimed_frames="$claimed_frames
    $n: host ${holder%%-*}${process:+, process $process}${since:+, since $since}"
  done
  if [ -n "$stale" ]; then framewise_stale_reasons; fi
  if [ -n "$drafted" ]; then printf '  %s\n' "a draft only: `framewise_frame_list "$drafted"`"; fi
  if [ -n "$failed_frames" ]; then
    printf '  %s\n' "failed in the last run, its log beside its image: `framewise_frame_list "$failed_frames"`"
  fi
  if [ -n "$claimed_frames" ]; then printf '  %s\n' "claimed by a run:$claimed_frames"; fi
  if [ -n "$past" ]; then
    k=`printf '%s\n' "$past" | awk 'END { print NR }'`
    printf '  %s\n' "images this job no longer makes, past its end ($k; --clean removes them):"
    printf '%s\n' "$past" | sed 's/^/    /'
  fi
  # Images that a note says a job made here under another root: this job's
  # before its root changed, or another job's that shares the folder.
  # --clean never takes them.
  if [ -d .framewise.done ]; then
    # Names read a line each; one with a line end in it is no image's.
    other=`cd .framewise.done && find . -type f ! -path './draft/*' 2> /dev/null | sed 's|^\./||' |
      awk -v prefix="$image_root" -v ext=".$image_ext" '
        substr($0, 1, length(prefix)) == prefix && substr($0, length($0) - length(ext) + 1) == ext {
          number = substr($0, length(prefix) + 1, length($0) - length(prefix) - length(ext))
          if (number != "" && number !~ /[^0-9]/) next
        }
        { print }' | sort`
    # The first few named, the others counted.
    shown=
    k=0
    IFS='
'
    for name in $other; do
      if [ -f "$name" ]; then
        k=$((k + 1))
        if [ "$k" -le 8 ]; then shown="$shown
    $name"; fi
      fi
    done
    unset IFS
    if [ "$k" -gt 8 ]; then shown="$shown
    and $((k - 8)) more"; fi
    if [ -n "$shown" ]; then
      printf '  %s%s\n' "images noted under another root, another job's or this one's before ($k; --clean keeps them):" "$shown"
    fi
  fi
  # The frames' times: the last of each done frame's asked.
  if [ -f .framewise.times ]; then
    # Numbers only, split at blanks.
    # shellcheck disable=SC2086
    { printf 'asked %s\n' $asked; printf 'todo %s\n' $todo; } | awk -v missing="$missing" -v jobs="$jobs" '
      NR == FNR { if ($1 == "asked") done[$2] = 1; else delete done[$2]; next }
      $1 in done { took[$1] = $2 }
      END {
        for (f in took) { times[++n] = took[f] + 0; total += took[f] }
        if (n == 0) exit
        for (i = 2; i <= n; i++) { t = times[i]; for (j = i - 1; j > 0 && times[j] > t; j--) times[j + 1] = times[j]; times[j + 1] = t }
        median = n % 2 ? times[(n + 1) / 2] : (times[n / 2] + times[n / 2 + 1]) / 2
        printf "  frame times of %d frames: fastest %.1f s, median %.1f s, slowest %.1f s, total %.1f s\n", \
          n, times[1] / 1000, median / 1000, times[n] / 1000, total / 1000
        if (missing > 0) printf "  left: %d frame%s, about %.1f s at that pace with -j %d\n", missing, \
          missing == 1 ? "" : "s", missing * median / 1000 / jobs, jobs
      }' - .framewise.times
  fi
  exit 0
}

# Why each frame of stale, whose image stands but is not done, is so, a
# line for each reason with its frames: its note against the job as it
# stands, read with the records of all the frames at once.
framewise_stale_reasons() {
  # Numbers only, split at blanks; the notes' names a line each.
  # shellcheck disable=SC2086
  {
    for n in $stale; do
      framewise_image "$n"
      printf 'stale %s %s\n' "$n" "$done_note"
    done
    if [ "$variables" -gt 0 ]; then framewise_read_records 1 "$frames" | sed 's/^/record /'; fi
  } | awk -v key="$render_key" -v sum="$scene_sum" -v variables="$variables" '
    $1 == "stale" { note[$2] = substr($0, length($1 $2) + 3); order[++count] = $2; next }
    $1 == "record" {
      line = substr($0, 8)
      if (++lines < variables) { text = text line "\n"; next }
      sub(/ +$/, "", line)
      sub(/ \/\/ frame [0-9]+ of job [0-9a-f]+$/, "", line)
      values[++frame] = text line
      text = ""
      lines = 0
    }
    END {
      for (i = 1; i <= count; i++) {
        f = order[i]
        first = ""
        noted = ""
        n = 0
        while ((getline line < note[f]) > 0) {
          if (++n == 1) first = line
          else if (line !~ /^image /) noted = noted (noted == "" ? "" : "\n") line
        }
        close(note[f])
        if (n == 0) why = "no note says this job made it"
        else if (substr(first, 1, length(key) + 1) != key " ") why = "another render key (size, switches, names or per-frame command)"
        else if (substr(first, length(key) + 2) != sum) why = "the scene or a file it includes changed since"
        else if (variables > 0 && noted != values[f]) why = "other values"
        else why = "the image changed since it was made"
        print why "\t" f
      }
    }' | sort | awk -F '\t' '$1 != why { if (why != "") print why "\t" frames; why = $1; frames = "" } { frames = frames " " $2 } END { if (why != "") print why "\t" frames }' |
    while IFS='	' read -r why frames_of; do
      printf '  %s\n' "an image not of this job as it stands, $why: `framewise_frame_list "$frames_of"`"
    done
}

# Removes the file $1, naming it.
framewise_remove() {
  rm -f -- "$1" && printf '%s\n' "removed $1"
}

framewise_clean_job() {
  framewise_check_root
  for kind in image draft; do
    if [ "$kind" = draft ]; then image_root=draft/${root#/}; fi
    framewise_past_end
    # The names a line each, blanks and all.
    IFS='
'
    for name in $past; do
      # Only what a note says the script made.
      if [ -f ".framewise.done/${name#/}" ]; then
        framewise_remove "$name"
        framewise_remove ".framewise.done/${name#/}"
        if [ -f "${name%.*}.log" ]; then framewise_remove "${name%.*}.log"; fi
      fi
    done
    unset IFS
  done
  image_root=$root
  # Notes whose image is gone, of the job's images and its drafts; with
  # --drafts the drafts and their notes.
  f=0
  while [ "$f" -lt "$frames" ]; do
    f=$((f + 1))
    framewise_image "$f"
    if [ -f "$done_note" ] && [ ! -e "$image" ]; then framewise_remove "$done_note"; fi
    if [ -f ".framewise.done/draft/${image#/}" ] && { [ -n "$drafts" ] || [ ! -e "draft/${image#/}" ]; }; then
      if [ -n "$drafts" ] && [ -f "draft/${image#/}" ]; then framewise_remove "draft/${image#/}"; fi
      framewise_remove ".framewise.done/draft/${image#/}"
    fi
  done
  exit 0
}

# What the run does at the job's end, instead of rendering.
framewise_job_end() {
  case $afterwards in
    video) framewise_video ;;
    contact-sheet) framewise_contact_sheet ;;
    status) framewise_status ;;
    clean) framewise_clean_job ;;
  esac
  exit 0
}

# The last line: the shell has read everything it runs before it begins, so
# an edit of this file while it runs changes nothing of what runs.
framewise_main "$@"
