# --- A run from start to end: its workers, its rounds, its last line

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
    last_made_at=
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
  last_made_at=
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
    # No more renderers than frames, and the cores shared among those.
    if [ "$jobs" -gt "$count" ]; then
      jobs=$count
      framewise_share_cores
    fi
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

