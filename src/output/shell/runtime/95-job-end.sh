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
    past=`ls -A -- "$folder" | framewise_prefix=$prefix framewise_folder=$folder \
      awk -v ext=".$image_ext" -v digits="$image_digits" -v limit=$((frames - 1 + first_image)) '
      BEGIN { prefix = ENVIRON["framewise_prefix"]; folder = ENVIRON["framewise_folder"] }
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
  } | framewise_prefix=$prefix awk -v ext="$image_ext" -v digits="$image_digits" -v first_image="$first_image" \
    "$framewise_awk_rules"'
    BEGIN { prefix = ENVIRON["framewise_prefix"] }
    function number_name(frame) { return prefix image_number(frame, first_image, digits) }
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
      framewise_prefix=$image_root awk -v ext=".$image_ext" '
        BEGIN { prefix = ENVIRON["framewise_prefix"] }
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
  } | awk -v key="$render_key" -v sum="$scene_sum" -v variables="$variables" "$framewise_awk_rules"'
    $1 == "stale" { note[$2] = substr($0, length($1 $2) + 3); order[++count] = $2; next }
    $1 == "record" {
      line = substr($0, 8)
      if (++lines < variables) { text = text line "\n"; next }
      sub(/ +$/, "", line)
      values[++frame] = text record_values(line)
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

