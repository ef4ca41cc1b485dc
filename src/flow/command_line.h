// The command line: the kind of script to write, a job file to write it
// from, to edit or to change, or a question about the program itself. Read before
// anything reaches the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "job/job_record.h"

namespace framewise {

struct CommandLine {
  enum class Action {
    interview,
    run_job_file,
    edit_job_file,
    set_fields,
    write_values,
    write_plot,
    show_help,
    show_version,
    refuse
  };
  Action action = Action::interview;
  ScriptShell script_shell = ScriptShell::dos;
  bool shell_given = false;  // otherwise a job file's script name decides
  std::optional<ScriptShell> given_shell() const { return shell_given ? std::optional(script_shell) : std::nullopt; }
  std::string job_file;   // for run_job_file, edit_job_file, write_values and write_plot
  std::string plot_file;  // for write_plot: the picture's name
  // For set_fields: each field's key and its new value, in the order given.
  std::vector<std::pair<std::string, std::string>> settings;
  std::string fault;  // for refuse: what is wrong, naming the argument
};

CommandLine read_command_line(const std::vector<std::string>& arguments);

// The short usage, shown by --help and after a refused command line.
extern const std::string_view usage_text;

}  // namespace framewise
