# --- A frame's end: its line, its image moved into place, its per-frame
# command, its note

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
      framewise_time_left $(((frame_start - rendering) * (count - ended) / ended / 1000))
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
# acted on at once and stops it; its status, into after_status. Its process
# stands in the run's file after-W while it runs, so that the run's sign of
# life stops it should the run end meanwhile (framewise_beat). It runs as a
# program of its name, never a function of the script's (framewise_exec),
# and a frame's line on a terminal is cleared first, so that what the
# command writes starts a line.
framewise_call_after() {
  framewise_hold
  (framewise_default_signals && framewise_going && { printf %s "$line_start" >&2; framewise_after "$1"; }) < /dev/null &
  after_pid=$!
  printf '%s\n' "$after_pid" 2> /dev/null > "$run_dir/after-$worker"
  framewise_release
  framewise_wait "$after_pid"
  after_status=$waited
  after_pid=
  true 2> /dev/null > "$run_dir/after-$worker"
  [ "$after_status" -eq 0 ]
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
  # Each failure counts only where the frame is still this run's: a run
  # stopped in the middle of this and taken over meanwhile finds its
  # folder gone.
  if [ ! -f "$made.$image_ext" ]; then
    framewise_frame_time
    framewise_holds "$1" || return 2
    framewise_failed "$1" "the renderer made no image"
    return
  fi
  if framewise_look_made "$made.$image_ext"; then
    framewise_frame_time "$made_at"
  else
    framewise_frame_time
    if ! framewise_identity "$made.$image_ext" 2> /dev/null; then
      framewise_holds "$1" || return 2
      framewise_failed "$1" "cannot read its image"
      return
    fi
    framewise_scene_stamp
  fi
  made_kept=$kept
  # A frame rendered while the scene was written may hold either text: it
  # is never put in place as done under the text the run began with.
  if [ "$scene_stamp" != "$run_scene_stamp" ]; then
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

# The image $1 just made and the scene's files, in one look where stat
# tells them: the image's identity into identity and kept, the time it was
# last written into made_at (milliseconds, by the clock of the image's
# disk), and what the scene's files are now into scene_stamp. Fails where
# it cannot tell all of it at once.
framewise_look_made() {
  [ "$have_stat" -eq 1 ] || return 1
  # The names split at line ends alone, in the substitution's own shell.
  # shellcheck disable=SC2086
  looked=`IFS='
'
    TZ=UTC0 stat -c "$look_format" -- "$1" "$scene_path" $scene_files 2> /dev/null` || return 1
  identity=${looked%%"$newline"*}
  scene_stamp=${looked#*"$newline"}
  made_at=${identity%% *}
  identity=${identity#* }
  kept=${identity%% | *}
  case $made_at in "" | *[!0-9]*) return 1 ;; esac
  # The time's fraction of a second, where it has one.
  fraction=${kept##*.}
  fraction=${fraction%% *}
  case $fraction in
    [0-9][0-9][0-9]*) made_at=$((made_at * 1000 + 1${fraction%"${fraction#???}"} - 1000)) ;;
    *) made_at=$((made_at * 1000)) ;;
  esac
}

# How long the frame took, into frame_ms and took, and its end into
# frame_start. It ended when its image was written, at $1 by the clock of
# the image's disk, where that and the frame before it in this run are
# known: the time between two images is then the disk's clock's alone,
# whether or not it agrees with this machine's. Else it ends now.
framewise_frame_time() {
  if [ -n "${1:-}" ] && [ -n "$last_made_at" ]; then
    frame_ms=$(($1 - last_made_at))
    if [ "$frame_ms" -lt 0 ]; then frame_ms=0; fi
    frame_start=$((frame_start + frame_ms))
  else
    framewise_now
    frame_ms=$((now - frame_start))
    frame_start=$now
  fi
  last_made_at=${1:-}
  framewise_seconds "$frame_ms"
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
      framewise_holds "$1" || { framewise_release; return 2; }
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
# by a kill only matches nothing. Its path leads through the run's folder:
# a run stopped after its last look at the claim, and taken over meanwhile,
# finds its folder gone and writes nothing over the note of the run that
# took over. One stopped as it writes writes into a note that run removes
# before it renders the frame (framewise_take_frames).
framewise_write_note() {
  { [ -d "${done_note%/*}" ] || mkdir -p -- "${done_note%/*}"; } &&
    { printf '%s\n' "$1" > "$run_dir/../$done_note"; } 2> /dev/null
}

# Frame $1, whose image stands whole and noted as made with its per-frame
# command still to run, finished by that command alone.
framewise_after_only() {
  framewise_image "$1"
  framewise_frame_time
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

