#include "support/in_process.h"

#include "common/line_ends.h"
#include "flow/interview_loop.h"
#include "job/job_record.h"
#include "platform/console.h"

namespace framewise::testing {

Run run_program_on(std::string_view input) {
  reset_job_record();
  console_use_text(input);
  int status = run_program();
  return {status, console_captured_output(), console_captured_errors()};
}

void type(std::string_view input) { console_use_text(input); }

std::string screen() { return console_captured_output(); }

std::string crlf(std::string_view text) { return with_crlf(text); }

}  // namespace framewise::testing
