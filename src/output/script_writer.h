// The one way a render script is written: the file, the summary as comments,
// the frame walk and the closing message, for either kind of script.
#pragma once

#include <string>
#include <string_view>

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// How the user is told that the script stands.
struct Closing {
  // At the keyboard the completion waits for a key; a job file's run says
  // it on standard error.
  bool at_key_wait = true;
  // An edited job file saved after the script and before the completion;
  // none when null.
  const std::string* job_file = nullptr;
};

// Writes the job's script, of the job's kind, then tells the user. A script
// that would be written over a file its job renders from, or whose include
// file would leave the frame's own folder, is refused on standard error and
// ends the program with status 1, nothing written; so does a script that
// cannot be created or written.
void write_script(Console& console, FileCreation& files, const Job& job, const Closing& closing);

// The refusal's sentence on standard error.
void say_script_refused(Console& console, const JobSettings& settings, std::string_view reason);

}  // namespace framewise
