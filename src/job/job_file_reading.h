// A job as a TOML file that a person edits by hand: the interview's answers
// by name, and variables that the interview cannot make (curves through
// keys). A file is taken whole or not at all: a typo, a wrong type or a value
// the interview could not keep is a fault, never ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "job/job_record.h"

namespace framewise {

struct JobFileFault {
  unsigned line = 0;  // 0: the file as a whole
  std::string field;  // empty: no one field, bad TOML say
  std::string what;
};

// Fills `job`, a fresh one, from the file's text: the settings, and each
// variable's frames, values, mid value and keys. How each variable moves
// (its mode and step) is left to work out. `file_name` only names the file
// in the faults. A job of the shell script, as `shell` says or else as its
// script's name does, takes the longer names that script holds; a DOS
// job keeps the DOS tools' limits.
std::optional<JobFileFault> read_job_file(std::string_view text, std::string_view file_name, Job& job,
                                          std::optional<ScriptShell> shell = std::nullopt);

// Where one of the job's own fields stands in a job file's text, in bytes:
// its value; or, for a field the file leaves out, the empty place at the
// start of the line where a line for it would go.
struct FieldPlace {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool found = false;
};
// Fills `place` for the field `key`, or says why the text is no TOML.
std::optional<JobFileFault> find_field(std::string_view text, std::string_view file_name, std::string_view key,
                                       FieldPlace& place);

// What a fault says, as one line: "FILE:LINE: FIELD: WHAT".
std::string fault_line(std::string_view file_name, const JobFileFault& fault);

}  // namespace framewise
