#include "flow/interview_loop.h"

#include "common/console_text.h"
#include "common/program_end.h"
#include "dialogue/answer_reading.h"
#include "dialogue/job_settings_questions.h"
#include "dialogue/variable_questions.h"
#include "job/job_record.h"
#include "output/image_name_warning.h"
#include "output/job_summary.h"
#include "output/render_script.h"
#include "platform/standard_streams.h"

namespace framewise {

void run_interview() {
  // Each pass is one interview; a new one sees the job record exactly as the
  // previous one left it.
  for (;;) {
    clear_screen();
    ask_job_settings();
    ask_variables();
    clear_screen();
    show_summary();
    show_image_name_warning();
    write_text(
        "\n\n                Is this Ok  ????\n\n"
        "                Press:   [y]es  to create batch file and exit\n"
        "                         [n]o   to reenter the above parameters\n"
        "                         [e]xit to ah ... exit\n"
        "                          ");
    // Only the first character counts; an empty line repeats the previous
    // answer (none in the first interview, which then leaves).
    read_answer_line();
    scan_answer(confirm_answer);
    switch (confirm_answer) {
      case 'y':
      case 'Y':
        write_render_script();
        return;
      case 'n':
      case 'N':
        continue;
      default:
        return;
    }
  }
}

int run_program() {
  int status = 0;
  try {
    run_interview();
  } catch (const ProgramEnd& end) {
    status = end.status;
  }
  // Every way out passes here: a written script, leaving at the
  // confirmation, the end of the input, a script that cannot be written.
  restore_terminal();
  return status;
}

}  // namespace framewise
