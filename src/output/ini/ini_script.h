// The POV-Ray INI file of a job, which POV-Ray 3.7 renders by itself on
// every system, by its own animation loop: the INI file holds the job's
// settings, and the include file every frame's values, chosen by
// frame_number, as the shell script's include files give a run of frames
// theirs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "job/job_record.h"
#include "output/script_text.h"
#include "platform/file_creation.h"

namespace framewise {

// The INI file: the summary as comments, how to render it, the settings.
std::unique_ptr<ScriptText> ini_script_text(const Job& job);

// The include file of every frame's values, whole or not at all: nothing
// when it stands, else the failure's line. A job of many frames has its
// values in parts beside it, a file of at most ini_part_frames frames
// each, which the include file chooses by frame_number, so that each frame
// reads a part, not the whole table.
inline constexpr int ini_part_frames = 4096;
std::optional<std::string> write_ini_values(FileCreation& files, const Job& job);

// A part's file name: the include file's, then "-K.inc".
std::string ini_part_name(const std::string& include, int part);

}  // namespace framewise
