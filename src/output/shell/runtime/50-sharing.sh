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
  if framewise_claim_all "$1" "$2"; then return 0; fi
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
        if true 2> /dev/null > "$claim/$run_dir"; then outcome=mine; break; fi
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

# Frames $1 to $2 claimed at once, where no claim of them stands: one
# mkdir makes every claim's folder, and where it made them all, this run's
# file goes into each; into claimed and noted. Where another run claimed
# one meanwhile, the claims that stand empty go again (another run whose
# claim goes before its file is in it claims it again), and none is
# claimed. Fails then, or where a claim stood: the frames are then claimed
# one by one.
framewise_claim_all() {
  [ "$2" -gt "$1" ] || return 1
  all_first=$1
  all_last=$2
  set --
  n=$all_first
  while [ "$n" -le "$all_last" ]; do
    framewise_claim_name "$n"
    if [ -e "$claim" ]; then return 1; fi
    set -- "$@" "$claim"
    n=$((n + 1))
  done
  # Another run that ends removes the claims' folders it finds empty.
  if [ ! -d "${claim%/*}" ]; then mkdir -p -- "${claim%/*}" 2> /dev/null; fi
  framewise_hold
  if mkdir -- "$@" 2> /dev/null; then
    for entry; do
      if ! true 2> /dev/null > "$entry/$run_dir"; then break; fi
      claimed="$claimed $all_first"
      framewise_image "$all_first"
      if [ -s "$done_note" ]; then noted="$noted $all_first"; fi
      all_first=$((all_first + 1))
    done
    if [ "$all_first" -gt "$all_last" ]; then
      framewise_release
      return 0
    fi
    # A claim gone before this run's file was in it: those it made go.
    framewise_let_go
    noted=
  fi
  rmdir -- "$@" 2> /dev/null
  framewise_release
  return 1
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
# It guards the run's per-frame commands: once the main process has ended,
# by any means, or the run no longer goes on, those running are stopped,
# and killed a second later where they ignore that. Those it looked at
# last count where the run's folder is gone with their files.
framewise_beat() {
  trap - EXIT HUP INT QUIT
  trap '' PIPE
  napping=
  trap 'if [ -n "$napping" ]; then kill "$napping" 2> /dev/null; fi; exit 143' TERM
  beats=0
  ticks=$beat
  commands=
  while framewise_going && kill -0 $$ 2> /dev/null; do
    if [ "$ticks" -ge "$beat" ]; then
      ticks=0
      beats=$((beats + 1))
      printf '%s\n' "$beats" 2> /dev/null > "$run_dir/alive" || break
    fi
    ticks=$((ticks + 1))
    framewise_commands
    sleep 1 &
    napping=$!
    wait "$napping" 2> /dev/null
    napping=
  done
  if [ -d "$run_dir" ]; then framewise_commands; fi
  if [ -n "$commands" ]; then
    # Numbers only.
    # shellcheck disable=SC2086
    kill -TERM $commands 2> /dev/null
    sleep 1 &
    napping=$!
    wait "$napping" 2> /dev/null
    # shellcheck disable=SC2086
    kill -KILL $commands 2> /dev/null
  fi
  exit 0
}

# The run's per-frame commands running now, into commands.
framewise_commands() {
  commands=
  set +f
  for entry in "$run_dir"/after-*; do
    if [ -s "$entry" ] && read -r command_pid < "$entry" && [ -n "${command_pid##*[!0-9]*}" ]; then
      commands="$commands $command_pid"
    fi
  done 2> /dev/null
  set -f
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

