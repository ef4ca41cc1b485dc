// The job: what the interview fills and the summary and the script writer
// read. One Job lives for the whole run; a new interview does not reset it,
// and every question decides for itself whether an empty answer keeps the
// previous value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "job/curve_key.h"

namespace framewise {

inline std::string_view without_blanks_around(std::string_view text) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  std::size_t start = text.find_first_not_of(blanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

// A text with the capacity of its fixed-size original: longer answers are
// cut to the capacity when they are stored. The answer as typed is kept
// beside it, so that the user can be told what was cut.
struct BoundedText {
  BoundedText(std::size_t field_capacity, std::string_view initial)
      : capacity(field_capacity), value(initial.substr(0, field_capacity)) {}

  std::size_t capacity;
  std::string value;
  std::string typed;  // empty: nothing typed yet, the value is a default

  void assign(std::string_view text) { assign(text, text); }
  // `text` taken from the answer `typed_answer` (its first word, say).
  void assign(std::string_view text, std::string_view typed_answer) {
    value.assign(text.substr(0, capacity));
    typed.assign(typed_answer);
  }
  // Whether the answer was not kept whole; blanks around it do not count.
  bool cut() const;
};

inline bool BoundedText::cut() const {
  return !typed.empty() && without_blanks_around(typed) != without_blanks_around(value);
}

// Each default is written here once; the record starts with it, the
// question shows it and an empty switch answer restores it.
inline constexpr std::int16_t default_width = 640;
inline constexpr std::int16_t default_height = 480;
inline constexpr std::string_view default_quality_switch = "+q9";
inline constexpr std::string_view default_status_switch = "+v ";
inline constexpr std::string_view default_abort_switch = "+x";
inline constexpr std::string_view default_antialias_switch = "+a0.30";

// A video's frames a second, unless a job file says, and the most it says.
inline constexpr std::int16_t default_fps = 24;
inline constexpr std::int16_t max_fps = 240;

// The images' format: TGA, or for the shell script PNG.
enum class ImageType : std::uint8_t { tga, png };

struct JobSettings {
  BoundedText scene_file{15, ""};
  BoundedText include_file{15, ""};
  BoundedText script_file{15, ""};
  BoundedText frame_root{5, ""};
  BoundedText frame_batch{79, ""};  // empty: no call after each frame
  std::int16_t width = default_width;
  std::int16_t height = default_height;
  BoundedText quality_switch{3, default_quality_switch};
  BoundedText status_switch{3, default_status_switch};
  BoundedText abort_switch{3, default_abort_switch};
  BoundedText antialias_switch{7, default_antialias_switch};
  std::int16_t first_frame = 1;  // never asked, never changed
  std::int16_t total_frames = 0;
  std::int16_t var_count = 1;
  // The job's last frame, worked out, never stored: 0 for a job of none.
  std::int16_t last_frame() const { return static_cast<std::int16_t>(first_frame + total_frames - 1); }
  // A job file's; the interview's images are TGA, as DOS renders them.
  ImageType image_type = ImageType::tga;
  // A job file's, for the shell script: the seconds a frame may render
  // before its renderer is stopped and the frame fails; 0 for no limit.
  std::int32_t frame_timeout = 0;
  // A job file's, for the shell script: the decimals of the values its
  // frames are given; the interview's and the DOS script's have two.
  std::int8_t decimals = 2;
  // A job file's, for the shell script's video: frames a second.
  std::int16_t fps = default_fps;
};

// The most decimals a value can be given.
inline constexpr int max_decimals = 9;

// The longest frame timeout, which the shell script reads as a count of at
// most 5 digits.
inline constexpr std::int32_t max_frame_timeout = 99999;

// How a variable moves between its start and end frames. Named for its
// ping-pong modes; Linear is the one without a turn.
enum class PingPongMode : std::int16_t { Linear = 0, SinglePeak = 1, TwinPeak = 2 };

// A variable's name keeps 5 characters.
inline constexpr std::size_t var_name_capacity = 5;

// A shell script's job file names files as long as the system takes, a
// path of 4095 bytes whose every name holds 255 at most, and variables as
// long as POV-Ray 3.7 takes an identifier.
inline constexpr std::size_t shell_path_capacity = 4095;
inline constexpr std::size_t shell_name_capacity = 255;
inline constexpr std::size_t shell_var_name_capacity = 255;

struct AnimVar {
  BoundedText name{var_name_capacity, ""};
  float start_frame = 0;
  float start_value = 0;
  float end_frame = 0;
  float end_value = 0;
  float mid_frame = 0;   // ping-pong only; a Linear variable keeps an earlier one's
  float mid_frame2 = 0;  // TwinPeak only: mid_frame + 1
  float mid_value = 0;
  float step = 0;
  PingPongMode mode = PingPongMode::Linear;
  // A curve, from a job file: when there are keys, the value follows them
  // (at least two, frames strictly increasing) and the fields above show
  // the first and the last key. The interview makes no curves.
  std::vector<CurveKey> keys;
  Ease ease = Ease::linear;  // the keys' own unless a key names another
  bool is_curve() const { return !keys.empty(); }
};

inline constexpr std::size_t max_vars = 16;
using VarTable = std::array<AnimVar, max_vars>;

// The kind of script the confirmed job becomes: a DOS batch file, a POSIX
// shell script for today's renderer, or an INI file that POV-Ray 3.7
// renders by itself. Chosen on the command line or by the script's name.
enum class ScriptShell { dos, sh, ini };

// The kind a script's name gives: a name ending in .sh the shell script,
// one ending in .ini, in any case, the INI file, any other the DOS script.
inline ScriptShell script_shell_of_name(std::string_view name) {
  if (name.ends_with(".sh")) return ScriptShell::sh;
  if (name.size() >= 4) {
    bool ini = true;
    for (std::size_t i = 0; i < 4; ++i) ini = ini && (name[name.size() - 4 + i] | 0x20) == ".ini"[i];
    if (ini) return ScriptShell::ini;
  }
  return ScriptShell::dos;
}

struct Job {
  JobSettings settings;
  VarTable var_table;
  ScriptShell script_shell = ScriptShell::dos;
};

inline constexpr std::string_view frame_ext = ".TGA";
inline constexpr std::size_t answer_line_capacity = 255;

}  // namespace framewise
