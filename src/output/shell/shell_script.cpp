#include "output/shell/shell_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "job/stored_float.h"
#include "output/counting_text.h"
#include "output/declare_lines.h"
#include "output/image_name.h"
#include "output/render_switches.h"
#include "output/shell/shell_script_code.h"
#include "output/shell/shell_words.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

// The most room a variable's value can take: its values lie between its
// start and end values, or its start and mid values for a ping-pong one,
// or within its keys for a curve (a spline's overshoot stays within a
// quarter more), with some slack for the rounding a Linear ramp
// accumulates; one more for a minus sign; and the decimals past two.
std::size_t widest_value(const AnimVar& v, int decimals) {
  double bound = std::max(std::fabs(static_cast<double>(v.start_value)), std::fabs(static_cast<double>(v.end_value)));
  if (v.mode != PingPongMode::Linear) bound = std::max(bound, std::fabs(static_cast<double>(v.mid_value)));
  bool overshoots = false;
  for (const CurveKey& key : v.keys) {
    bound = std::max(bound, std::fabs(static_cast<double>(key.value)));
    overshoots = overshoots || key.ease == Ease::spline;
  }
  if (overshoots) bound *= 1.25;
  std::array<char, max_fixed_length> text;
  return static_cast<std::size_t>(format_fixed(text.data(), store_float(bound * 1.01 + 0.01), 2) - text.data()) + 1 +
         static_cast<std::size_t>(decimals - 2);
}

// A fingerprint of a list of texts (FNV-1a, 64 bits, in hexadecimal): each
// text with its length, so that no two lists give the same bytes.
class Fingerprint {
 public:
  void add(std::string_view text) {
    const std::string bytes = std::to_string(text.size()) + ":" + std::string(text);
    for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 1099511628211ull;
  }
  void add_number(float number) {
    std::array<char, max_fixed_length> text;
    add(std::string_view(text.data(), static_cast<std::size_t>(format_fixed(text.data(), number, 6) - text.data())));
  }
  std::string hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// What every render of the job depends on beside its frame's values.
std::string render_key(const JobSettings& s) {
  Fingerprint key;
  for (const BoundedText* field : {&s.scene_file, &s.include_file, &s.frame_root, &s.frame_batch})
    key.add(field->value);
  for (const BoundedText* field : render_switches(s)) key.add(field->value);
  key.add(std::to_string(s.width));
  key.add(std::to_string(s.height));
  return key.hex();
}

// The job whose values the records hold: its settings and every variable's
// motion, from which each frame's values follow.
std::string job_stamp(const Job& job) {
  Fingerprint stamp;
  stamp.add(render_key(job.settings));
  stamp.add(std::to_string(job.settings.total_frames));
  stamp.add(std::to_string(job.settings.first_frame));
  // Only where it is not two: other jobs' stamps stay as they were.
  if (job.settings.decimals != 2) stamp.add("decimals " + std::to_string(job.settings.decimals));
  const int variables = std::max<int>(job.settings.var_count, 0);
  for (int i = 0; i < variables; ++i) {
    const AnimVar& v = job.var_table[i];
    stamp.add(v.name.value);
    stamp.add(std::to_string(static_cast<int>(v.mode)));
    for (float field :
         {v.start_frame, v.start_value, v.end_frame, v.end_value, v.mid_frame, v.mid_frame2, v.mid_value, v.step}) {
      stamp.add_number(field);
    }
    stamp.add(ease_name(v.ease));
    for (const CurveKey& key : v.keys) {
      stamp.add_number(key.frame);
      stamp.add_number(key.value);
      stamp.add(ease_name(key.ease));
    }
  }
  return stamp.hex();
}

// Each frame's include file as one record of fixed width at the end of the
// script: its "#declare NAME = VALUE;" lines, which the shell reads as
// comments, the last ending with "// frame N of job STAMP", and blanks
// before the last line end up to the width. Frames are walked in order, as
// the DOS script's blocks are, so both scripts hold the same values for the
// same frame.
class FrameRecords {
 public:
  FrameRecords(const Job& job, std::string_view stamp) : lines_(job) {
    const std::string named = " of job " + std::string(stamp);
    if (named.size() != job_tail_.size()) throw std::length_error("a job's stamp of another length");
    std::memcpy(job_tail_.data(), named.data(), named.size());
    for (std::size_t i = 0; i < lines_.count(); ++i) {
      width_ += lines_.head_size(i) + widest_value(job.var_table[i], job.settings.decimals) + 2;
    }
    room_ = lines_.room();
    // No variables: no records, and a width of one that nothing reads.
    if (width_ == 0) {
      width_ = 1;
    } else {
      const std::size_t tail = frame_head.size() + frame_digits + job_tail_.size();
      width_ += tail;
      room_ += tail + 1;
    }
    room_ = std::max(room_, width_);
  }

  std::size_t width() const { return width_; }

  // The most that write() touches past `out`: a value wider than its room
  // reaches beyond the width before the check below sees it.
  std::size_t room() const { return room_; }

  // Frame `frame`'s record at `out`, its variables having `values`.
  void write(char* out, int frame, const float* values) {
    char* end = lines_.write(out, values);
    if (end > out) {
      --end;
      std::memcpy(end, frame_head.data(), frame_head.size());
      end += frame_head.size();
      if (frame != next_frame_) frame_text_ = CountingText(frame, 1);
      next_frame_ = frame + 1;
      end = frame_text_.put(end);
      frame_text_.count();
      std::memcpy(end, job_tail_.data(), job_tail_.size());
      end += job_tail_.size();
      *end++ = '\n';
    }
    // The room was worked out from the variables alone; a value beyond it
    // would shift every later record.
    if (end > out + width_) throw std::length_error("a frame's values are wider than its record");
    if (end > out) --end;  // the blanks go before the last line end
    char* last = out + width_ - 1;
    if (end < last) std::memset(end, ' ', static_cast<std::size_t>(last - end));
    *last = '\n';
  }

 private:
  static constexpr std::string_view frame_head = " // frame ";
  // A 16-bit frame count has at most 5 digits.
  static constexpr std::size_t frame_digits = std::numeric_limits<std::int16_t>::digits10 + 1;

  DeclareLines lines_;
  // " of job STAMP", the stamp 16 hexadecimal digits.
  std::array<char, 8 + 16> job_tail_ = {};
  // The frame number counts along from record to record, and starts again
  // where another frame comes than the next.
  int next_frame_ = 1;
  CountingText frame_text_{1, 1};
  std::size_t width_ = 0;
  std::size_t room_ = 0;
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
  for (const BoundedText* field : render_switches(s)) {
    for (std::string_view word : blank_separated_words(field->value)) words.push_back(word);
  }
  words.emplace_back("-p");
  return join_words(words);
}

struct Filling {
  std::string_view placeholder;
  std::string value;
};

// The code with each placeholder filled, in one pass over the code alone:
// what a value brings in is never searched again, so a typed "@WORD:ROOT@" stays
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

// The job's frame timeout as lines of the head, after the line before it.
std::string frame_timeout_code(const JobSettings& s) {
  if (s.frame_timeout <= 0) return "";
  return "\n# The seconds a frame may render before its renderer is stopped and it fails,\n"
         "# unless --frame-timeout says.\njob_frame_timeout=" +
         std::to_string(s.frame_timeout);
}

// The job's frames a second as lines of the head, where it sets them.
std::string fps_code(const JobSettings& s) {
  if (s.fps == default_fps) return "";
  return "\n# The frames a second of the job's video.\njob_fps=" + std::to_string(s.fps);
}

// A file of shell code whole, from the pieces the build holds it in.
template <std::size_t count>
std::string whole_code(const std::string_view (&pieces)[count]) {
  std::string code;
  for (std::string_view piece : pieces) code += piece;
  return code;
}

// What the job puts at each placeholder of the head.
std::vector<Filling> fillings_for(const Job& job, std::string_view stamp, std::size_t width) {
  const JobSettings& s = job.settings;
  const std::vector<std::string_view> after = blank_separated_words(s.frame_batch.value);
  std::vector<Filling> fillings = {
      {"@NUMBER:VARIABLES@", std::to_string(std::max<int>(s.var_count, 0))},
      {"@WORDS:AFTER@", join_words(after)},
      {"@NUMBER:AFTER_COMMAND@", after.empty() ? "0" : "1"},
      {"@WORDS:SWITCHES@", switch_words(s)},
      {"@WORDS:SIZE@", shell_word("+w" + std::to_string(s.width)) + " " + shell_word("+h" + std::to_string(s.height))},
      {"@WORDS:FORMAT@", s.image_type == ImageType::png ? "+fn" : "+ft"},
      {"@TEXT:IMAGE_EXT@", s.image_type == ImageType::png ? ".png" : ".tga"},  // in comments
      {"@WORD:SCENE@", shell_word(s.scene_file.value)},
      {"@WORD:INCLUDE@", shell_word(s.include_file.value)},
      {"@WORD:ROOT@", shell_word(s.frame_root.value)},
      {"@TEXT:SCRIPT_NAME@", s.script_file.value},  // in a comment
      {"@WORD:SCRIPT@", shell_word(s.script_file.value.substr(s.script_file.value.find_last_of('/') + 1))},
      {"@NUMBER:FRAMES@", std::to_string(std::max<int>(s.total_frames, 0))},
      {"@NUMBER:WIDTH@", std::to_string(width)},
      {"@HEX:RENDER_KEY@", render_key(s)},
      {"@HEX:JOB_STAMP@", std::string(stamp)},
      {"@NUMBER:PER_TASK@", std::to_string(frames_per_task(s))},
      {"@NUMBER:TASKS@", std::to_string(array_tasks(s))},
      {"@NUMBER:FIRST_IMAGE@", std::to_string(first_image_number)},
      {"@NUMBER:IMAGE_DIGITS@", std::to_string(image_number_digits)},
      // Only where the job sets one: other jobs' heads stay as they were.
      {"@CODE:FRAME_TIMEOUT@", frame_timeout_code(s)},
      {"@CODE:FPS@", fps_code(s)},
  };
  // A carriage return's definition only where a word uses it: shellcheck
  // questions an unused one.
  const bool uses_cr = std::any_of(fillings.begin(), fillings.end(), [](const Filling& f) {
    return f.value.find(shell_cr_reference) != std::string::npos;
  });
  fillings.push_back({"@CODE:CR@", uses_cr ? std::string(shell_cr_definition) : ""});
  return fillings;
}

// The job's script of one kind: the summary, the head the job fills in and
// the fixed runtime, then one record per frame where there are variables,
// which the runtime finds counting from the end of the file.
class ShellScriptText : public ScriptText {
 public:
  explicit ShellScriptText(const Job& job) : job_(job), stamp_(job_stamp(job)), records_(job, stamp_) {}

  std::string head(std::string_view summary_comments) override;
  int frames() const override { return job_.settings.var_count > 0 ? job_.settings.total_frames : 0; }
  std::size_t frame_room() const override { return records_.room(); }
  char* frame(char* out, int frame, const float* values) override {
    records_.write(out, frame, values);
    return out + records_.width();
  }
  std::size_t frame_length() const override { return records_.width(); }

 private:
  const Job& job_;
  std::string stamp_;
  FrameRecords records_;
};

std::string ShellScriptText::head(std::string_view summary_comments) {
  return "#!/bin/sh\n" + std::string(summary_comments) +
         fill(whole_code(shell_script_head_pieces), fillings_for(job_, stamp_, records_.width())) +
         whole_code(shell_script_runtime_pieces);
}

}  // namespace

std::unique_ptr<ScriptText> shell_script_text(const Job& job) { return std::make_unique<ShellScriptText>(job); }

std::vector<std::string> shell_template_placeholders() {
  const std::string shell_script_head = whole_code(shell_script_head_pieces);
  std::vector<std::string> found;
  for (std::size_t at = shell_script_head.find('@'); at != std::string_view::npos;
       at = shell_script_head.find('@', at + 1)) {
    const std::size_t end = shell_script_head.find('@', at + 1);
    const std::string_view inside = std::string_view(shell_script_head).substr(at + 1, end - at - 1);
    const std::size_t colon = inside.find(':');
    if (end == std::string_view::npos || colon == std::string_view::npos || colon == 0 ||
        inside.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_:") != std::string_view::npos) {
      continue;  // an @ of the code's own, as in "$@"
    }
    found.emplace_back(shell_script_head.substr(at, end - at + 1));
    at = end;
  }
  return found;
}

std::vector<std::string> shell_filled_placeholders(const Job& job) {
  std::vector<std::string> names;
  const std::string stamp = job_stamp(job);
  for (const Filling& f : fillings_for(job, stamp, FrameRecords(job, stamp).width())) {
    names.emplace_back(f.placeholder);
  }
  return names;
}

}  // namespace framewise
