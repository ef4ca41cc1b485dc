/*
 * Wires a text console, file creation and a new job into one call of run_program.
 */
#include "support/in_process.h"

#include "flow/program.h"
#include "shared/line_ends.h"
#include "support/text_console.h"

namespace framewise::testing {

Run run_program_on(std::string_view input) {
  SystemFileCreation files;
  return run_program_on(input, files);
}

Run run_program_on(std::string_view input, FileCreation& files) {
  TextConsole console(input);
  Job job;
  // Must come before the return, which copies the texts and the job as they then stand.
  int status = run_program(console, files, job);
  return {status, console.output, console.errors, job};
}

std::string crlf(std::string_view text) { return with_crlf(text); }

}  // namespace framewise::testing
