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
  framewise_stop "$workers $watcher_pid" "$renderer_pid $prefixer_pid $after_pid $napper_pid"
  renderer_pid=
  prefixer_pid=
  watcher_pid=
  after_pid=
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
  framewise_stop "$watcher_pid" "$renderer_pid $prefixer_pid $after_pid"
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

