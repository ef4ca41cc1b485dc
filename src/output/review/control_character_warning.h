// An answer that holds a control character: an arrow key or an escape
// typed at the interview puts its control sequence into a name, which no
// one sees on the screen and few programs take in a file name. Job files
// refuse them already; the interview's answers are named, each control
// character shown as ^X.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// The warning, only where an answer holds one; empty otherwise.
std::string control_character_warning(const Job& job);

}  // namespace framewise
