# --- Rendering: one start of the renderer with its watcher, and a
# worker's runs of frames, claimed and rendered in turn

# In the background while the renderer runs: each frame that the renderer
# has gone on past is finished at once. The stop file says the renderer has
# ended, and USR1 cuts the nap short (one sent before the trap stands is
# ignored, not fatal). A failure stops the renderer: no later frame of the
# run is finished. So do the run's main process ending, by any means, the
# run no longer going on (it was stopped, or another run took its frames
# over), and a frame that takes longer than the frame timeout: then the
# renderer has the grace to end, and is killed. As it ends it writes the
# number of frames it finished and how it ended into the run's folder
# (framewise_watch_end); the time its last one ended goes there too.
framewise_watch() {
  napping=
  trap 'stop=1; if [ -n "$napping" ]; then kill "$napping" 2>/dev/null; fi' USR1
  framewise_subprocess
  # The claims are its worker's to let go.
  claimed=
  stop=
  n=$1
  # The time napped, in tenths of a second, and the next nap's.
  tenths=0
  pause=1
  next_look=10
  stopping_at=
  while :; do
    while [ "$n" -lt "$2" ] && framewise_moved_on "$n"; do
      framewise_finish "$n"
      case $? in
        0) ;;
        2) framewise_end_renderer 1; framewise_watch_end 0 lost ;;
        *)
          kill -TERM "$renderer_pid" 2>/dev/null
          framewise_watch_end $((n - $1)) failed
          ;;
      esac
      n=$((n + 1))
      printf '%s %s\n' "$frame_start" "$last_made_at" 2> /dev/null > "$run_dir/next-$run_id"
      pause=1
    done
    if [ -n "$stop" ] || [ -e "$run_dir/stop-$run_id" ]; then break; fi
    if ! kill -0 $$ 2> /dev/null || ! framewise_going; then framewise_end_renderer 1; framewise_watch_end 0 lost; fi
    if [ -n "$stopping_at" ]; then
      # A renderer past its time that ignores TERM is killed after the grace.
      if [ "$tenths" -ge "$stopping_at" ]; then kill -KILL "$renderer_pid" 2> /dev/null; fi
    elif [ "$frame_timeout" -gt 0 ] && [ "$tenths" -ge "$next_look" ]; then
      next_look=$((tenths + 10))
      framewise_now
      if [ "$frame_start" -lt "$renderer_start" ]; then frame_start=$renderer_start; fi
      if [ $((now - frame_start)) -ge $((frame_timeout * 1000)) ]; then
        printf '%s\n' "$n" 2> /dev/null > "$run_dir/timeout-$run_id"
        kill -TERM "$renderer_pid" 2> /dev/null
        stopping_at=$((tenths + grace * 10))
      fi
    fi
    framewise_watch_nap
  done
  framewise_watch_end $((n - $1)) "done"
}

# The watcher's end: $1 frames finished, and $2 how it ended: done, failed
# (the frame after them failed) or lost (the frames are no longer this
# run's), a line in the run's folder for framewise_stop_watcher.
framewise_watch_end() {
  printf '%s %s\n' "$1" "$2" 2> /dev/null > "$run_dir/watched-$run_id"
  exit 0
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
  run_frames="frames $1-$2: "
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
  prefixer_pid=
  if [ -n "$verbose" ] && [ "$jobs" -gt 1 ] && mkfifo -- "$work/output" 2> /dev/null; then
    # Renderers side by side share the terminal: each line of one's own
    # output is told by its frames, and written whole.
    awk -v frames="$run_frames" '{ print frames $0; fflush() }' < "$work/output" >&2 &
    prefixer_pid=$!
    (framewise_default_signals && framewise_going && cd "$work" &&
      framewise_render "+I$scene_arg" "+L$library_arg" "+Oframe.$image_ext" "$@") > "$work/output" 2>&1 &
  elif [ -n "$verbose" ]; then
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
# into naps_a_second. Where the shell's read waits a fraction of a second,
# the watcher naps by reading a pipe of this process's own, on descriptor
# 9, that nothing is written to but a call to wake it (framewise_wake), and
# starts no program to nap; into nap_by_read.
framewise_choose_nap() {
  if [ -n "$nap" ]; then return; fi
  nap=0.1
  naps_a_second=10
  nap_by_read=
  pipe=$run_dir/nap-$round-$worker
  # A read that refuses -t outright (dash's) is not tried further; one
  # that fails to wait, or ends at once, naps by sleep.
  # shellcheck disable=SC3045
  { read -r -t 0.01 nap_line < /dev/null; } 2> /dev/null
  if [ $? -ne 2 ] && mkfifo -- "$pipe" 2> /dev/null && true 9<> "$pipe" 2> /dev/null; then
    exec 9<> "$pipe"
    framewise_now
    tried=$now
    # shellcheck disable=SC3045
    refused=`{ read -r -t 0.01 nap_line <&9; } 2>&1`
    framewise_now
    if [ -z "$refused" ] && [ $((now - tried)) -ge 8 ]; then nap_by_read=1; fi
  fi
  if [ -z "$nap_by_read" ] && ! sleep 0.01 2>/dev/null; then nap=1 naps_a_second=1; fi
}

# A nap of $1 seconds in the watcher, cut short by a signal or by
# framewise_wake.
framewise_short_nap() {
  if [ -n "$nap_by_read" ]; then
    # Only where the shell takes it, as found above; the line is nothing.
    # shellcheck disable=SC3045,SC2034
    read -r -t "$1" nap_line <&9 2> /dev/null
    return 0
  fi
  # Away from the script's output, which a caller may read to its end.
  sleep "$1" > /dev/null 2>&1 &
  napping=$!
  # A nap cut short just before this wait is reported by busybox sh as
  # "Terminated" unless its words go nowhere.
  wait "$napping" 2>/dev/null
  napping=
}

# The watcher's nap, of pause tenths of a second, added into tenths. A
# nap by read stays a tenth; one that starts a program grows while no
# frame ends, to half a second, so that a long frame costs two programs a
# second, not ten. Where sleep takes whole seconds alone, a second.
framewise_watch_nap() {
  if [ "$nap" = 1 ]; then pause=10; fi
  tenths=$((tenths + pause))
  case $pause in
    10) framewise_short_nap 1 ;;
    *) framewise_short_nap "0.$pause" ;;
  esac
  if [ -z "$nap_by_read" ]; then
    case $pause in
      1) pause=2 ;;
      2) pause=5 ;;
    esac
  fi
}

# One nap of framewise_short_nap cut short, where naps read a pipe: a
# signal does not cut a read short in every shell.
framewise_wake() {
  if [ -n "$nap_by_read" ]; then printf '\n' 2> /dev/null >&9; fi
}

# The line of framewise_wake read, where the watcher ended without it: the
# pipe stays empty, so that no write to it ever waits for room.
framewise_drain() {
  if [ -n "$nap_by_read" ]; then
    # shellcheck disable=SC3045,SC2034
    read -r -t 0.001 nap_line <&9 2> /dev/null
  fi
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
  framewise_wake
  framewise_wait "$watcher_pid"
  watcher_pid=
  framewise_drain
  watched=0 watch_end=
  if [ -f "$run_dir/watched-$run_id" ]; then read -r watched watch_end < "$run_dir/watched-$run_id"; fi
  watch_failed=
  case $watch_end in
    done) ;;
    failed) watch_failed=1 ;;
    lost) watched=0; framewise_lost ;;
    # Ended by a signal, which only a run being stopped sends.
    *) watched=0 watch_failed=1 ;;
  esac
  rendered=$((rendered + watched))
  if [ -n "$watch_failed" ]; then failed=$((failed + 1)); fi
  if [ -f "$run_dir/next-$run_id" ]; then read -r frame_start last_made_at < "$run_dir/next-$run_id"; fi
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
  if [ -n "$prefixer_pid" ]; then
    wait "$prefixer_pid" 2> /dev/null
    prefixer_pid=
  fi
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
  while read -r work_first work_last; do
    run_number=$((run_number + 1))
    if [ "$failed" -gt 0 ] || [ -e "$run_dir/failed" ] || ! framewise_goes_on; then break; fi
    if [ "$jobs" -eq 1 ] || mkdir -- "$run_dir/taken-$round-$run_number" 2>/dev/null; then
      framewise_take_frames "$work_first" "$work_last"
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
  # The frames to render, into to_render. The notes they have, of older
  # images, go first, in one program, by a path through the run's folder as
  # framewise_write_note writes them: a run stopped since it claimed them,
  # and taken over meanwhile, removes no note of the run that took over.
  commands_only=$after_only
  to_render=
  set --
  for frame in $claimed; do
    case " $noted " in
      *" $frame "*) case $fresh in *" $frame "*) ;; *) continue ;; esac ;;
    esac
    case " $commands_only " in *" $frame "*) continue ;; esac
    to_render="$to_render $frame"
    framewise_image "$frame"
    if [ -e "$done_note" ]; then set -- "$@" "$run_dir/../$done_note"; fi
  done
  if [ "$#" -gt 0 ]; then rm -f -- "$@" 2> /dev/null; fi
  # Runs of consecutive frames, each ended by the next frame that is not
  # its own; framewise_run has its own numbers, in n.
  take_first=
  status=0
  for frame in $to_render; do
    if [ -n "$take_first" ] && [ "$frame" -eq $((take_last + 1)) ]; then
      take_last=$frame
      continue
    fi
    if [ -n "$take_first" ]; then framewise_run "$take_first" "$take_last" || { status=1; take_first=; break; }; fi
    take_first=$frame
    take_last=$frame
  done
  if [ -n "$take_first" ] && [ "$status" -eq 0 ]; then framewise_run "$take_first" "$take_last" || status=1; fi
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

