// The job record: the program's whole state, one instance for the whole run.
// The dialogue fills it, the summary and the script writer read it. A new
// interview does not reset it; every question decides for itself whether an
// empty answer keeps the previous value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace framewise {

// A text field with the capacity of its fixed-size original; longer answers
// are cut to the capacity when they are stored.
struct Text {
  std::size_t capacity = 0;
  std::string value;
};

void assign_text(Text& field, std::string_view text);

struct JobSettings {
  Text scene_file{15, ""};
  Text include_file{15, ""};
  Text script_file{15, ""};
  Text frame_root{5, ""};
  Text frame_batch{79, ""};
  std::int16_t width = 640;
  std::int16_t height = 480;
  Text quality_switch{3, "+q9"};
  Text status_switch{3, "+v "};
  Text abort_switch{3, "+x"};
  Text antialias_switch{7, "+a0.30"};
  std::int16_t first_frame = 1;
  std::int16_t total_frames = 0;
  std::int16_t var_count = 1;
  std::int16_t last_frame = 0;
};

// Kept in a 16-bit field, as the frame numbers are.
enum PingPongMode : std::int16_t { Linear = 0, SinglePeak = 1, TwinPeak = 2 };

struct AnimVar {
  Text name{5, ""};
  float start_frame = 0;
  float start_value = 0;
  float end_frame = 0;
  float end_value = 0;
  float mid_frame = 0;
  float mid_frame2 = 0;
  float mid_value = 0;
  float running_value = 0;
  float step = 0;
  PingPongMode mode = Linear;
};

inline constexpr std::size_t max_vars = 16;
using VarTable = std::array<AnimVar, max_vars>;

inline constexpr std::string_view default_quality_switch = "+q9";
inline constexpr std::string_view default_abort_switch = "+x";
inline constexpr std::string_view default_status_switch = "+v ";
inline constexpr std::string_view default_antialias_switch = "+a0.30";
inline constexpr std::string_view frame_ext = ".TGA";
inline constexpr std::array<std::string_view, 4> ordinal_suffixes = {"st", "nd", "rd", "th"};
inline constexpr std::size_t answer_line_capacity = 255;

extern JobSettings job;
extern VarTable var_table;

// Scratch values shared by the dialogue and the writer.
extern std::string answer_line;
extern std::int16_t frame_answer;  // never reset: a failed read keeps the last answer
extern float value_answer;
extern char confirm_answer;  // never reset: an empty answer repeats the last one
extern float current_value;

// Puts every field back to its value at program start, so that one process
// can run many independent jobs (tests, the fuzzer).
void reset_job_record();

}  // namespace framewise
