// Runs the whole program in this process on a typed input and collects what
// it writes, starting from a fresh job.
#pragma once

#include <string>
#include <string_view>

#include "job/job_record.h"
#include "platform/file_creation.h"

namespace framewise::testing {

struct Run {
  int status;
  std::string output;
  std::string errors;
  Job job;  // as the program left it
};

Run run_program_on(std::string_view input);
// The same with files created through `files`.
Run run_program_on(std::string_view input, FileCreation& files);

// A line end as the program writes it, for building expected texts.
std::string crlf(std::string_view text);

}  // namespace framewise::testing
