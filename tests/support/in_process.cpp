#include "support/in_process.h"

#include "flow/interview_loop.h"
#include "shared/line_ends.h"
#include "support/text_console.h"

namespace framewise::testing {

Run run_program_on(std::string_view input) {
  TextConsole console(input);
  Job job;
  SystemFileCreation files;
  int status = run_program(console, files, job);
  return {status, console.output, console.errors, job};
}

std::string crlf(std::string_view text) { return with_crlf(text); }

}  // namespace framewise::testing
