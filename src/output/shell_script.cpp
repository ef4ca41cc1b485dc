#include "output/shell_script.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "output/job_summary.h"
#include "output/script_file.h"
#include "output/shell_words.h"
#include "schedule/frame_value.h"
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
    comments += line;
    comments += '\n';
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
  }
  return comments;
}

// Each frame's values, walked in frame order as the DOS script's blocks
// are, so both scripts hold the same values for the same frame.
class FrameRecords {
 public:
  explicit FrameRecords(const Job& job) : job_(job) {
    const AnimVar* first = job.var_table.data();
    for (std::size_t i = 0; i < max_vars; ++i) running_values_[i] = first[i].start_value;
  }

  // Frame `frame`'s record, "#" and the values separated by blanks, at `out`;
  // returns its end. Room: 1 + max_vars * (max_fixed_length + 1).
  char* next(char* out, int frame) {
    *out++ = '#';
    const int variables = std::max<int>(job_.settings.var_count, 0);
    for (int i = 0; i < variables; ++i) {
      if (i > 0) *out++ = ' ';
      const FrameValue at = frame_value(job_.var_table[i], frame, job_.settings.first_frame, running_values_[i]);
      running_values_[i] = at.running_value;
      out = format_fixed(out, at.value, 2);
    }
    return out;
  }

  static constexpr std::size_t room = 1 + max_vars * (max_fixed_length + 1);

 private:
  const Job& job_;
  std::array<float, max_vars> running_values_{};
};

// The longest record of the job, its line end included: every record is
// padded to it, so that any frame's record is found by its number alone.
std::size_t record_width(const Job& job) {
  FrameRecords records(job);
  std::array<char, FrameRecords::room> buffer;
  std::size_t widest = 1;
  for (int n = 1; n <= job.settings.total_frames; ++n) {
    widest = std::max(widest, static_cast<std::size_t>(records.next(buffer.data(), n) - buffer.data()));
  }
  return widest + 1;
}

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

std::string declare_lines(const Job& job) {
  std::string lines;
  for (int i = 0; i < job.settings.var_count; ++i) {
    lines += "  printf '#declare %s = %s;\\n' " + shell_word(job.var_table[i].name.value) + " \"${" +
             std::to_string(i + 1) + "}\"\n";
  }
  return lines;
}

// The code of the script, after the summary. @NAME@ stands for what the job
// gives; first_record is padded so that the head's length does not depend
// on it.
constexpr std::string_view script_code = R"sh(#
# Renders the frames of this job with POV-Ray 3.7, or the program that the
# variable POVRAY names: with no arguments every frame in order, or just the
# frames named, numbered from 1 as above. The image of frame N is the root,
# N - 1 in three digits or more, and .tga. A frame whose image exists is
# skipped, so running the script again renders exactly the frames missing.
# Each frame renders in a private folder of its own, so frames render side
# by side, here or on machines that share this folder:
#   seq 1 @FRAMES@ | xargs -P 8 -n 1 ./@SCRIPT@

# Every answer stands in single quotes, taken literally: $, ` and \ too.
# shellcheck disable=SC2016,SC1003
set -f
IFS=' '

scene=@SCENE@
include=@INCLUDE@
root=@ROOT@
frames=@FRAMES@
# The frames' values stand at the end of this file, one record of this
# width per frame, the first in record first_record counted from 0.
record_width=@WIDTH@
first_record=@FIRST@

framewise_declare() {
@DECLARE@}

# -D first: no preview, as the DOS renderer by default, and a typed +d wins.
# Today's renderer otherwise draws one on the terminal and fails without one.
framewise_render() {
  "$renderer" -D@SWITCHES@ +ft @SIZE@ "+I$scene_path" "+L$scene_dir" "+O$1"
}

framewise_after() {
@AFTER@}

framewise_fail() {
  printf '%s: %s\n' "$0" "$1" >&2
  exit "${2:-1}"
}

work=
framewise_clean() {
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
renderer=${POVRAY:-povray}

framewise_frame() {
  image=$(printf '%s%03d.tga' "$root" "$(($1 - 1))")
  if [ -e "$image" ]; then return 0; fi
  record=$(dd if="$0" bs="$record_width" skip="$((first_record + $1 - 1))" count=1 2>/dev/null) ||
    framewise_fail "frame $1: cannot read its values from $0"
  work=.framewise-$$-$1
  mkdir -- "$work" || framewise_fail "frame $1: cannot make the folder $work"
  case $include in
    */*) mkdir -p -- "$work/${include%/*}" || framewise_fail "frame $1: cannot make the include file's folder" ;;
  esac
  # shellcheck disable=SC2086 # the record's values are its words
  framewise_declare ${record#?} > "$work/$include" ||
    framewise_fail "frame $1: cannot write the include file"
  if (cd "$work" && framewise_render frame.tga); then :; else
    framewise_fail "frame $1: the renderer failed with status $?"
  fi
  mv -f -- "$work/frame.tga" "$image" || framewise_fail "frame $1: cannot move its image to $image"
  framewise_clean
  framewise_after "$image" || framewise_fail "frame $1: the per-frame command failed with status $?"
}

for arg in "$@"; do
  n=${arg#"${arg%%[!0]*}"}
  case $n in
    '' | *[!0-9]*) framewise_fail "not a frame of this job of $frames frames: $arg" 2 ;;
  esac
  if [ ${#n} -gt 5 ] || [ "$n" -gt "$frames" ]; then
    framewise_fail "not a frame of this job of $frames frames: $arg" 2
  fi
done
if [ $# -eq 0 ]; then
  n=1
  while [ "$n" -le "$frames" ]; do
    framewise_frame "$n"
    n=$((n + 1))
  done
else
  for arg in "$@"; do
    framewise_frame "${arg#"${arg%%[!0]*}"}"
  done
fi
exit 0
)sh";

void replace(std::string& text, std::string_view placeholder, std::string_view value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), value);
    at += value.size();
  }
}

constexpr std::size_t first_record_digits = 10;

std::string script_head(const Job& job, std::size_t width) {
  const JobSettings& s = job.settings;
  std::string code(script_code);
  const std::vector<std::string_view> after = blank_separated_words(s.frame_batch.value);
  replace(code, "@DECLARE@", job.settings.var_count > 0 ? declare_lines(job) : "  :\n");
  replace(code, "@AFTER@", after.empty() ? "  :\n" : "  command" + join_words(after) + " \"$1\"\n");
  replace(code, "@SWITCHES@", switch_words(s));
  replace(code, "@SIZE@",
          shell_word("+w" + std::to_string(s.width)) + " " + shell_word("+h" + std::to_string(s.height)));
  replace(code, "@SCENE@", shell_word(s.scene_file.value));
  replace(code, "@INCLUDE@", shell_word(s.include_file.value));
  replace(code, "@ROOT@", shell_word(s.frame_root.value));
  replace(code, "@SCRIPT@", shell_word(s.script_file.value));
  replace(code, "@FRAMES@", std::to_string(std::max<int>(s.total_frames, 0)));
  replace(code, "@WIDTH@", std::to_string(width));
  std::string head = "#!/bin/sh\n" + summary_comments(job) + code;

  // The records begin at a multiple of their width: a comment line of
  // blanks fills the gap (at least "#" and a line end).
  std::size_t length = head.size() - std::string_view("@FIRST@").size() + first_record_digits;
  std::size_t gap = (width - length % width) % width;
  if (gap == 1) gap += width;
  std::string first = std::to_string((length + gap) / width);
  first.append(first_record_digits - first.size(), ' ');
  replace(head, "@FIRST@", first);
  if (gap > 0) head += "#" + std::string(gap - 2, ' ') + "\n";
  return head;
}

}  // namespace

void write_shell_script(Console& console, const Job& job) {
  const JobSettings& s = job.settings;
  ScriptFile script(console, s.script_file.value, /*executable=*/true);
  const std::size_t width = record_width(job);
  script.write(script_head(job, width));
  FrameRecords records(job);
  for (int n = 1; n <= s.total_frames; ++n) {
    char* start = script.reserve(std::max(width, FrameRecords::room));
    char* end = records.next(start, n);
    std::fill(end, start + width - 1, ' ');
    start[width - 1] = '\n';
    script.commit(start + width);
  }
  script.close();
  tell_script_written(console, s);
}

}  // namespace framewise
