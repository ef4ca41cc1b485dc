# --- Which frames are done, and the runs of frames the others are cut
# into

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
  todo=`framewise_specs=$1 framewise_root=$image_root framewise_first_image=$first_image \
    framewise_digits=$image_digits framewise_frames=$frames framewise_variables=$variables \
    framewise_width=$record_width framewise_stamp=$job_stamp framewise_head="$render_key $scene_sum" \
    framewise_force=$force framewise_have_stat=$have_stat framewise_me=$me framewise_line_start=$line_start \
    framewise_script=$script_file framewise_identity_format=$identity_format framewise_done_words=$2 \
    framewise_image_ext=$image_ext framewise_before=$before framewise_snapshot=${3:-} \
    framewise_after_pending=$after_pending awk "$framewise_awk_rules"'
    function image_name(frame) { return root image_number(frame, first_image, digits) "." image_ext }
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
        tail = record_end(frame, stamp)
        if (!ends_with(line, tail)) {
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
      specs = ENVIRON["framewise_specs"]; root = ENVIRON["framewise_root"]
      first_image = ENVIRON["framewise_first_image"]; digits = ENVIRON["framewise_digits"]
      frames = ENVIRON["framewise_frames"]; variables = ENVIRON["framewise_variables"]
      width = ENVIRON["framewise_width"]; stamp = ENVIRON["framewise_stamp"]; head = ENVIRON["framewise_head"]
      force = ENVIRON["framewise_force"]; have_stat = ENVIRON["framewise_have_stat"] + 0
      me = ENVIRON["framewise_me"]; line_start = ENVIRON["framewise_line_start"]
      script = ENVIRON["framewise_script"]; identity_format = ENVIRON["framewise_identity_format"]
      done_words = ENVIRON["framewise_done_words"]; image_ext = ENVIRON["framewise_image_ext"]
      before = ENVIRON["framewise_before"]; snapshot = ENVIRON["framewise_snapshot"]
      after_pending = ENVIRON["framewise_after_pending"]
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
    }'` || return 1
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

