#include "output/shell_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "job/stored_float.h"
#include "output/job_summary.h"
#include "output/script_file.h"
#include "output/shell_words.h"
#include "schedule/frame_walk.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

// The summary's comment form with # for REM: every line a comment.
std::string summary_comments(const Job& job) {
  std::string summary;
  append_summary_comment(summary, job);
  std::string comments;
  std::string_view rest = summary;
  while (!rest.empty()) {
    std::size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    if (line.starts_with("REM")) line.remove_prefix(3);
    comments += '#';
    // A carriage return typed inside an answer shows as a blank: shellcheck
    // refuses one even in a comment.
    for (char c : line) comments += c == '\r' ? ' ' : c;
    comments += '\n';
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
  }
  return comments;
}

// The most room a variable's value can take: its values lie between its
// start and end values, or its start and mid values for a ping-pong one,
// or within its keys for a curve (a spline's overshoot stays within a
// quarter more), with some slack for the rounding a Linear ramp
// accumulates; one more for a minus sign.
std::size_t widest_value(const AnimVar& v) {
  double bound = std::max(std::fabs(static_cast<double>(v.start_value)), std::fabs(static_cast<double>(v.end_value)));
  if (v.mode != Linear) bound = std::max(bound, std::fabs(static_cast<double>(v.mid_value)));
  bool overshoots = false;
  for (const CurveKey& key : v.keys) {
    bound = std::max(bound, std::fabs(static_cast<double>(key.value)));
    overshoots = overshoots || key.ease == Ease::spline;
  }
  if (overshoots) bound *= 1.25;
  std::array<char, max_fixed_length> text;
  return static_cast<std::size_t>(format_fixed(text.data(), store_float(bound * 1.01 + 0.01), 2) - text.data()) + 1;
}

// Each frame's include file as one record of fixed width at the end of the
// script: its "#declare NAME = VALUE;" lines, which the shell reads as
// comments, and blanks before the last line end up to the width. Frames are
// walked in order, as the DOS script's blocks are, so both scripts hold the
// same values for the same frame.
class FrameRecords {
 public:
  explicit FrameRecords(const Job& job) : walk_(job.var_table, job.settings.var_count, job.settings.first_frame) {
    const int variables = std::max<int>(job.settings.var_count, 0);
    for (int i = 0; i < variables; ++i) {
      const AnimVar& v = job.var_table[i];
      Line line;
      const std::string head = "#declare " + v.name.value + " = ";
      std::memcpy(line.head, head.data(), head.size());
      line.head_size = head.size();
      lines_.push_back(line);
      width_ += head.size() + widest_value(v) + 2;
    }
    // No variables: no records, but the head is still laid out in widths.
    if (width_ == 0) width_ = 1;
  }

  std::size_t width() const { return width_; }

  // Room past a record that a value wider than its room could reach
  // before the check below sees it.
  static constexpr std::size_t slack = max_vars * (max_fixed_length + 32);

  // Frame `frame`'s record at `out`, which has room for width() + slack
  // bytes.
  void write(char* out, int frame) {
    char* end = out;
    const float* values = walk_.values_at(frame);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const Line& line = lines_[i];
      std::memcpy(end, line.head, sizeof line.head);  // a fixed size: a few moves, no call
      end += line.head_size;
      end = format_two_decimals(end, values[i]);
      *end++ = ';';
      *end++ = '\n';
    }
    // The room was worked out from the variables alone; a value beyond it
    // would shift every later record.
    if (end > out + width_) throw std::length_error("a frame's values are wider than its record");
    if (end > out) --end;  // the blanks go before the last line end
    for (char* blank = out + width_ - 1; end < blank; ++end) *end = ' ';
    out[width_ - 1] = '\n';
  }

 private:
  struct Line {
    // "#declare NAME = ", at most 9 + 5 + 3 characters, copied whole: the
    // bytes past it are overwritten by the value or lie in the slack.
    char head[32] = {};
    std::size_t head_size = 0;
  };

  FrameWalk walk_;
  std::vector<Line> lines_;
  std::size_t width_ = 0;
};

std::string join_words(const std::vector<std::string_view>& words) {
  std::string joined;
  for (std::string_view word : words) {
    joined += ' ';
    joined += shell_word(word);
  }
  return joined;
}

// The renderer's switches, as the DOS render line has them less +b30, each
// typed word literal.
std::string switch_words(const JobSettings& s) {
  std::vector<std::string_view> words;
  for (const BoundedText* field : {&s.quality_switch, &s.status_switch, &s.antialias_switch, &s.abort_switch}) {
    for (std::string_view word : blank_separated_words(field->value)) words.push_back(word);
  }
  words.emplace_back("-p");
  return join_words(words);
}

// The code of the script, after the summary. @NAME@ stands for what the job
// gives; first_record is padded so that the head's length does not depend
// on it.
constexpr std::string_view script_code = R"sh(#
# Renders the frames of this job with POV-Ray 3.7, or the program that the
# variable POVRAY names: with no arguments every frame in order, or just the
# frames named, numbered from 1 as above (./@SCRIPT_NAME@ --help tells more). The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame that this job has made is
# skipped, so running the script again renders exactly the frames missing,
# or changed.
# Each frame renders in a private folder of its own, so frames render side
# by side, here or on machines that share this folder:
#   seq 1 @FRAMES@ | xargs -P 8 -n 1 ./@SCRIPT_NAME@
# and as an array job, @PER_TASK@ frame(s) a task:
#   sbatch ./@SCRIPT_NAME@ --array-task
#SBATCH --array=1-@TASKS@

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# shellcheck disable=SC2016,SC1003
set -f
# Nothing inherited changes how words split or where cd goes.
unset CDPATH IFS
@CR@
scene=@SCENE@
include=@INCLUDE@
root=@ROOT@
frames=@FRAMES@
variables=@VARIABLES@
# What each render depends on beside its values: the switches, the size, the
# names and the per-frame command.
render_key=@RENDER_KEY@
# Each frame's include file stands at the end of this file, one record of
# this width per frame with blanks at its end, the first in record
# first_record counted from 0.
record_width=@WIDTH@
first_record=@FIRST@
# The frames of one task of an array job, unless --frames-per-task says:
# few enough tasks for a scheduler's usual limit of 1001.
per_task=@PER_TASK@

# -D first: no preview, as the DOS renderer by default, and a typed +d wins.
# Today's renderer otherwise draws one on the terminal and fails without one.
# It reads each argument as options again, so a blank, a quote or an = in a
# name would break it: it is given the scene and its folder from the
# frame's folder, as ../NAME and .. where the scene stands beside the
# script under a plain name, or else through links of their own there,
# names no include file can have.
framewise_render() {
  exec "$renderer" -D@SWITCHES@ +ft @SIZE@ "+I$scene_arg" "+L$library_arg" "+O$1"
}

framewise_after() {
@AFTER@}

framewise_fail() {
  printf '%s: %s\n' "$0" "$1" >&2
  exit "${2:-1}"
}

work=
# A folder of the frame's own, named for this run's number; one left by
# another run of the same number (used again in a container, say) is passed
# over. Named before it is made, so that a signal while it is made still
# removes it; a folder that this run did not make is never removed.
framewise_make_work() {
  attempt=0
  work=.framewise-$$-$1
  until mkdir -- "$work" 2>/dev/null; do
    work=
    attempt=$((attempt + 1))
    if [ "$attempt" -gt 99 ]; then framewise_fail "frame $1: cannot make a folder .framewise-$$-N-$1"; fi
    work=.framewise-$$-$attempt-$1
  done
}
# The renderer runs in the background, waited for: a signal to the script
# then ends it at once, as the renderer is stopped here before its folder
# goes, instead of waiting for the frame to finish.
renderer_pid=
framewise_clean() {
  if [ -n "$renderer_pid" ]; then
    kill -TERM "$renderer_pid" 2>/dev/null
    wait "$renderer_pid" 2>/dev/null
    renderer_pid=
  fi
  if [ -n "$work" ]; then rm -rf -- "$work"; fi
  work=
}
trap framewise_clean EXIT
trap 'framewise_clean; trap - HUP; kill -HUP $$' HUP
trap 'framewise_clean; trap - INT; kill -INT $$' INT
trap 'framewise_clean; trap - TERM; kill -TERM $$' TERM

case $scene in
  /*) scene_path=$scene ;;
  *) scene_path=$PWD/$scene ;;
esac
scene_dir=${scene_path%/*}
case $scene_path in
  "$PWD"/*/* | "$PWD"/*[!A-Za-z0-9._-]*) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
  "$PWD"/*) scene_arg=../${scene_path##*/} library_arg=.. ;;
  *) scene_arg=.framewise-scene.pov library_arg=.framewise-scene-folder ;;
esac
# The scene as it reads now; a frame made from another scene is not done.
scene_sum=$(cksum < "$scene_path" 2>/dev/null)
# Found as named, here: from a frame's folder a relative name, or a name
# found through a relative PATH entry, would point elsewhere.
renderer=${POVRAY:-povray}
case $renderer in
  */*) ;;
  *)
    if found=$(command -v -- "$renderer"); then
      case $found in */*) renderer=$found ;; esac
    fi
    ;;
esac
case $renderer in
  /*) ;;
  */*) renderer=$PWD/$renderer ;;
esac

# A frame is done when its image was made by a render of this frame's values,
# switches, size, names and per-frame command, and of the scene as it reads
# now, and its per-frame command then succeeded: a note of all that stands
# in .framewise.done/ under the image's name, written after the image.
# Anything else at the image's name, or an image changed after its note, is
# rendered over.
# Frame $1's include file, into record: empty without variables.
framewise_record() {
  record=
  if [ "$variables" -gt 0 ]; then
    record=$(dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count=1 2>/dev/null) ||
      framewise_fail "frame $1: cannot read its include file from $0"
    record=${record%"${record##*[! ]}"}
  fi
}

framewise_frame() {
  # The root, N - 1 in three digits or more, .tga; no command, no fork.
  image=$(($1 - 1))
  case $image in
    ? ) image=00$image ;;
    ?? ) image=0$image ;;
  esac
  image=$root$image.tga
  framewise_record "$1"
  done_note=.framewise.done/$image
  made_by="$render_key $scene_sum
$record"
  if [ -z "$force" ] && [ -f "$image" ] && [ -s "$image" ] && [ -f "$done_note" ] && [ "$(cat -- "$done_note")" = "$made_by" ] &&
    [ -z "$(find "$image" -newer "$done_note")" ]; then
    return 0
  fi
  if [ -d "$image" ]; then framewise_fail "frame $1: a folder stands at its image's name, $image"; fi
  rm -f -- "$done_note"
  framewise_make_work "$1"
  if [ "$library_arg" = .. ]; then :; elif ln -s -- "$scene_path" "$work/$scene_arg" &&
    ln -s -- "$scene_dir" "$work/$library_arg"; then :; else
    framewise_fail "frame $1: cannot link the scene into $work"
  fi
  # Without variables the scene's own include file stands, as in DOS.
  if [ "$variables" -gt 0 ]; then
    case $include in
      */*) mkdir -p -- "$work/${include%/*}" || framewise_fail "frame $1: cannot make the include file's folder" ;;
    esac
    printf '%s\n' "$record" > "$work/$include" || framewise_fail "frame $1: cannot write the include file"
  fi
  (cd "$work" && framewise_render frame.tga) &
  renderer_pid=$!
  wait "$renderer_pid"
  rendered=$?
  renderer_pid=
  if [ "$rendered" -ne 0 ]; then framewise_fail "frame $1: the renderer failed with status $rendered"; fi
  mv -f -- "$work/frame.tga" "$image" || framewise_fail "frame $1: cannot move its image to $image"
  framewise_clean
  framewise_after "$image" || framewise_fail "frame $1: the per-frame command failed with status $?"
  # Written in place: a note cut short by a kill only matches nothing.
  if { [ -d "${done_note%/*}" ] || mkdir -p -- "${done_note%/*}"; } && printf '%s\n' "$made_by" > "$done_note"; then
    :
  else
    framewise_fail "frame $1: cannot note it as done in .framewise.done"
  fi
}

framewise_usage() {
  printf '%s\n' "usage: $0 [--force] [FRAME | FIRST-LAST]..." \
    "       $0 --array-task [--frames-per-task K] [--force]" \
    "       $0 --include FRAME" \
    "Renders the frames named, numbered 1 to $frames, or all of them; a frame" \
    "that this job has made is skipped unless --force is given." \
    "--array-task: the frames of this task of an array job, from the" \
    "  scheduler's index (SLURM_ARRAY_TASK_ID, SGE_TASK_ID, PBS_ARRAY_INDEX," \
    "  LSB_JOBINDEX from 1; JOB_COMPLETION_INDEX, AWS_BATCH_JOB_ARRAY_INDEX" \
    "  from 0): task I renders frames (I-1)*K+1 to I*K, K being $per_task unless" \
    "  --frames-per-task says." \
    "--include FRAME: that frame's include file, on standard output."
}

# A whole number of at most 5 digits, leading zeros dropped, into n.
framewise_number() {
  n=${1#"${1%%[!0]*}"}
  case $n in
    '' | *[!0-9]*) return 1 ;;
  esac
  [ ${#n} -le 5 ]
}

# A frame of this job, into n; anything else ends the script with status 2.
framewise_frame_number() {
  if framewise_number "$1" && [ "$n" -le "$frames" ]; then return 0; fi
  framewise_fail "not a frame of this job of $frames frames: $1" 2
}

# Frames $1 to $2 at the end of the list of frames to render.
framewise_add_frames() {
  next=$1
  while [ "$next" -le "$2" ]; do
    list="$list $next"
    next=$((next + 1))
  done
}

force=
array_task=
list=
while [ $# -gt 0 ]; do
  case $1 in
    --help)
      framewise_usage
      exit 0
      ;;
    --force) force=1 ;;
    --array-task) array_task=1 ;;
    --frames-per-task | --frames-per-task=*)
      if [ "$1" = --frames-per-task ]; then
        [ $# -gt 1 ] || framewise_fail "--frames-per-task needs a count" 2
        shift
        count=$1
      else
        count=${1#*=}
      fi
      if framewise_number "$count" && [ "$n" -gt 0 ]; then per_task=$n; else
        framewise_fail "not a count of frames: $count" 2
      fi
      ;;
    --include)
      [ $# -gt 1 ] || framewise_fail "--include needs a frame" 2
      framewise_frame_number "$2"
      framewise_record "$n"
      printf '%s\n' "$record"
      exit 0
      ;;
    --*) framewise_fail "unknown option: $1" 2 ;;
    [0-9]*-*)
      framewise_frame_number "${1%%-*}"
      first=$n
      framewise_frame_number "${1#*-}"
      if [ "$first" -gt "$n" ]; then framewise_fail "not a range of frames: $1" 2; fi
      framewise_add_frames "$first" "$n"
      ;;
    *)
      framewise_frame_number "$1"
      list="$list $n"
      ;;
  esac
  shift
done

if [ -n "$array_task" ]; then
  index=${SLURM_ARRAY_TASK_ID:-${SGE_TASK_ID:-${PBS_ARRAY_INDEX:-${LSB_JOBINDEX:-}}}}
  from_zero=${JOB_COMPLETION_INDEX:-${AWS_BATCH_JOB_ARRAY_INDEX:-}}
  if [ -z "$index" ] && [ -n "$from_zero" ]; then
    framewise_number "$from_zero" || framewise_fail "not an array index: $from_zero" 2
    index=$((n + 1))
  fi
  [ -n "$index" ] || framewise_fail "--array-task: no array index is set" 2
  if framewise_number "$index" && [ "$n" -gt 0 ]; then :; else framewise_fail "not an array index: $index" 2; fi
  last=$((n * per_task))
  if [ "$last" -gt "$frames" ]; then last=$frames; fi
  framewise_add_frames "$(((n - 1) * per_task + 1))" "$last"
elif [ -z "$list" ]; then
  framewise_add_frames 1 "$frames"
fi
# The list holds numbers only, split at blanks.
for n in $list; do
  framewise_frame "$n"
done
exit 0
)sh";

struct Filling {
  std::string_view placeholder;
  std::string value;
};

// The code with each placeholder filled, in one pass over the code alone:
// what a value brings in is never searched again, so a typed "@ROOT@" stays
// as it was typed.
std::string fill(std::string_view code, const std::vector<Filling>& fillings) {
  std::string out;
  while (!code.empty()) {
    const Filling* found = nullptr;
    if (code.front() == '@') {
      for (const Filling& f : fillings) {
        if (code.starts_with(f.placeholder)) found = &f;
      }
    }
    if (found != nullptr) {
      out += found->value;
      code.remove_prefix(found->placeholder.size());
    } else {
      out += code.front();
      code.remove_prefix(1);
    }
  }
  return out;
}

constexpr std::size_t first_record_digits = 10;

// An array job of one task per frame, or of at most 1000 tasks of a few
// frames each: Slurm's default MaxArraySize is 1001.
constexpr int most_tasks = 1000;
int frames_per_task(const JobSettings& s) {
  const int frames = std::max<int>(s.total_frames, 1);
  return (frames + most_tasks - 1) / most_tasks;
}
int array_tasks(const JobSettings& s) {
  const int frames = std::max<int>(s.total_frames, 1);
  return (frames + frames_per_task(s) - 1) / frames_per_task(s);
}

// A fingerprint of what every render of the job depends on beside its
// frame's values (FNV-1a, 64 bits, in hexadecimal): each text, and its
// length, so that no two lists of texts give the same bytes.
std::string render_key(const JobSettings& s) {
  std::uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](std::string_view text) {
    const std::string bytes = std::to_string(text.size()) + ":" + std::string(text);
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  };
  for (const BoundedText* field : {&s.scene_file, &s.include_file, &s.frame_root, &s.frame_batch, &s.quality_switch,
                                   &s.status_switch, &s.antialias_switch, &s.abort_switch}) {
    add(field->value);
  }
  add(std::to_string(s.width));
  add(std::to_string(s.height));
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string script_head(const Job& job, std::size_t width) {
  const JobSettings& s = job.settings;
  const std::vector<std::string_view> after = blank_separated_words(s.frame_batch.value);
  std::vector<Filling> fillings = {
      {"@VARIABLES@", std::to_string(std::max<int>(s.var_count, 0))},
      // `command --`: a program of that name, never a function of the script's,
      // even when the name begins with "-".
      {"@AFTER@", after.empty() ? "  :\n" : "  command --" + join_words(after) + " \"$1\"\n"},
      {"@SWITCHES@", switch_words(s)},
      {"@SIZE@", shell_word("+w" + std::to_string(s.width)) + " " + shell_word("+h" + std::to_string(s.height))},
      {"@SCENE@", shell_word(s.scene_file.value)},
      {"@INCLUDE@", shell_word(s.include_file.value)},
      {"@ROOT@", shell_word(s.frame_root.value)},
      {"@SCRIPT_NAME@", s.script_file.value},  // in a comment
      {"@FRAMES@", std::to_string(std::max<int>(s.total_frames, 0))},
      {"@WIDTH@", std::to_string(width)},
      {"@RENDER_KEY@", render_key(s)},
      {"@PER_TASK@", std::to_string(frames_per_task(s))},
      {"@TASKS@", std::to_string(array_tasks(s))},
  };
  // A carriage return's definition only where a word uses it: shellcheck
  // questions an unused one.
  const bool uses_cr = std::any_of(fillings.begin(), fillings.end(), [](const Filling& f) {
    return f.value.find(shell_cr_reference) != std::string::npos;
  });
  fillings.push_back({"@CR@", uses_cr ? std::string(shell_cr_definition) : ""});
  fillings.push_back({"@FIRST@", std::string(first_record_digits, ' ')});
  const std::string summary = "#!/bin/sh\n" + summary_comments(job);

  // The records begin at a multiple of their width: a comment line of
  // blanks fills the gap (at least "#" and a line end). The first record's
  // number has a fixed room, so the head's length does not depend on it.
  const std::size_t length = summary.size() + fill(script_code, fillings).size();
  std::size_t gap = (width - length % width) % width;
  if (gap == 1) gap += width;
  std::string& first = fillings.back().value;
  first = std::to_string((length + gap) / width);
  first.append(first_record_digits - first.size(), ' ');
  std::string head = summary + fill(script_code, fillings);
  if (gap > 0) head += "#" + std::string(gap - 2, ' ') + "\n";
  return head;
}

}  // namespace

void write_shell_script(Console& console, FileCreation& files, const Job& job) {
  const JobSettings& s = job.settings;
  ScriptFile script(console, files, s.script_file.value, /*executable=*/true);
  FrameRecords records(job);
  const std::size_t width = records.width();
  script.write(script_head(job, width));
  const int frames_with_records = s.var_count > 0 ? s.total_frames : 0;
  for (int n = 1; n <= frames_with_records; ++n) {
    char* start = script.reserve(width + FrameRecords::slack);
    records.write(start, n);
    script.commit(start + width);
  }
  script.close();
}

}  // namespace framewise
