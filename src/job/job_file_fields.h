// The job's own fields as a job file holds them, in the order a saved file
// writes them: each field's key, what the interview calls its answer, and
// where the record keeps it. The reader, the writer of job files, their
// checks and the warnings all go by this one table.
#pragma once

#include <cstdint>
#include <string_view>

#include "job/job_record.h"

namespace framewise {

struct JobFileField {
  std::string_view key;
  // A text: the answer as the interview names it. A count: what it counts.
  std::string_view label;
  BoundedText JobSettings::*text = nullptr;    // a text, or
  std::int16_t JobSettings::*count = nullptr;  // a whole number of at least 1
  bool one_word = false;                       // a name: no blank in it
  std::string_view note = {};                  // a saved file's comment beside the value
};

inline constexpr JobFileField job_file_fields[] = {
    {"scene", "the POV source file", &JobSettings::scene_file, nullptr, true},
    {"include", "the include file", &JobSettings::include_file, nullptr, true},
    {"script", "the batch file to be created", &JobSettings::script_file, nullptr, true},
    {"root", "the root of the output files", &JobSettings::frame_root, nullptr, true},
    {"per_frame", "the batch file to be executed", &JobSettings::frame_batch, nullptr, false,
     "run after each frame with its image; empty: none"},
    {"width", "pixels wide", nullptr, &JobSettings::width},
    {"height", "pixels high", nullptr, &JobSettings::height},
    {"quality", "the quality parameter", &JobSettings::quality_switch},
    {"abort", "the abort parameter", &JobSettings::abort_switch},
    {"status", "the status display parameter", &JobSettings::status_switch},
    {"antialias", "the anti-aliasing parameter", &JobSettings::antialias_switch},
    {"frames", "frames", nullptr, &JobSettings::total_frames},
};

// The images' type, "tga" or "png", the frame timeout, in seconds, the
// values' decimals and the video's frames a second are fields beside these; the variables are a list of tables under
// this key.
inline constexpr std::string_view image_type_key = "image";
inline constexpr std::string_view frame_timeout_key = "frame_timeout";
inline constexpr std::string_view decimals_key = "decimals";
inline constexpr std::string_view fps_key = "fps";
inline constexpr std::string_view variables_key = "variable";

}  // namespace framewise
