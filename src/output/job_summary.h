// What the job will do, in two forms with the same content: on the screen
// before the confirmation, and as REM comment lines at the head of the script.
#pragma once

#include <string>

namespace framewise {

void show_summary();
void append_summary_comment(std::string& out);

}  // namespace framewise
