// The command line: the kind of script to write, or a question about the
// program itself. Read before anything reaches the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "job/job_record.h"

namespace framewise {

struct CommandLine {
  enum class Action { interview, show_help, show_version, refuse };
  Action action = Action::interview;
  ScriptShell script_shell = ScriptShell::dos;
  std::string fault;  // for refuse: what is wrong, naming the argument
};

CommandLine read_command_line(const std::vector<std::string>& arguments);

// The short usage, shown by --help and after a refused command line.
extern const std::string_view usage_text;

}  // namespace framewise
