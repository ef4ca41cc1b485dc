# --- Numbers and frames

# A whole number of at most 5 digits, leading zeros dropped, into number.
framewise_number() {
  case $1 in
    '' | *[!0-9]*) return 1 ;;
  esac
  number=${1#"${1%%[!0]*}"}
  if [ -z "$number" ]; then number=0; fi
  [ ${#number} -le 5 ]
}

# A frame of this job, into number; anything else ends the script with
# status 2.
framewise_frame_number() {
  if framewise_number "$1" && [ "$number" -ge 1 ] && [ "$number" -le "$frames" ]; then return 0; fi
  framewise_fail "not a frame of this job of $frames frames: $1" 2
}

# A count of at least 1 for option $1, into number.
framewise_count() {
  if framewise_number "$2" && [ "$number" -gt 0 ]; then return 0; fi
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
        if framewise_number "$step" && [ "$number" -gt 0 ]; then step=$number; else framewise_fail "not a step of frames: $part" 2; fi
        part=${part%x*}
        ;;
      *) step= ;;
    esac
    case $part in
      [0-9]*-*)
        framewise_frame_number "${part%%-*}"
        list_first=$number
        framewise_frame_number "${part#*-}"
        if [ "$list_first" -gt "$number" ]; then framewise_fail "not a range of frames: $part" 2; fi
        framewise_add_frames "$list_first" "$number" "$step"
        ;;
      *)
        framewise_frame_number "$part"
        framewise_add_frames "$number" "$number"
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

# The rules that the awk programs share, put before each one's own text so
# that each is written once for them all: the number in an image's name, as
# framewise_image makes it, and the last line of a record, which ends by
# naming its frame and its job. No quote may stand in it.
framewise_awk_rules='
  # The number in the name of the image of frame f: counted from first, in
  # at least digits digits.
  function image_number(f, first, digits,  number) {
    number = f - 1 + first ""
    while (length(number) < digits) number = "0" number
    return number
  }
  function ends_with(text, tail) { return substr(text, length(text) - length(tail) + 1) == tail }
  # The end of the last line of the record of frame f of the job stamp.
  function record_end(f, stamp) { return " // frame " f " of job " stamp }
  # Whether a line (its blanks at the end gone) ends a record, of any frame
  # or job; and such a line without that end.
  function is_record_end(line) { return line ~ / \/\/ frame [0-9]+ of job [0-9a-f]+$/ }
  function record_values(line) {
    sub(/ \/\/ frame [0-9]+ of job [0-9a-f]+$/, "", line)
    return line
  }
'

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
    framewise_first=$1 framewise_last=$2 framewise_stamp=$job_stamp framewise_values=$run_dir/values- \
    awk "$framewise_awk_rules"'
      BEGIN {
        n = ENVIRON["framewise_first"]; last = ENVIRON["framewise_last"]; stamp = ENVIRON["framewise_stamp"]
        values_file = ENVIRON["framewise_values"]
        print "#switch (frame_number)"
      }
      { sub(/ +$/, "") }
      !is_record_end($0) { lines = lines $0 "\n"; next }
      {
        if (!ends_with($0, record_end(n, stamp))) { bad = 1; exit }
        printf "#case (%d)\n%s%s\n#break\n", n, lines, $0
        values = values_file n
        printf "%s%s\n", lines, record_values($0) > values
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
      TZ=UTC0 stat -c "$look_format" -- "$scene_path" $scene_files 2> /dev/null` || scene_stamp=gone
  else
    scene_stamp=`framewise_read_scene sum | cksum`
  fi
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

