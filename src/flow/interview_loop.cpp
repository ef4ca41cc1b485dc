#include "flow/interview_loop.h"

#include <exception>
#include <string_view>

#include "output/image_name_warning.h"
#include "output/job_summary.h"
#include "output/render_script.h"
#include "shared/program_end.h"

namespace framewise {
namespace {

// A fault of the program itself (EX_SOFTWARE).
constexpr int internal_error_status = 70;

// Written without composing a text first: the fault may be that memory ran
// out.
int report_internal_error(Console& console, std::string_view what) {
  console.restore_terminal();
  console.write_error("framewise: internal error: ");
  console.write_error(what);
  console.write_error("\r\n");
  return internal_error_status;
}

}  // namespace

Verdict run_interview(Console& console, Dialogue& dialogue, Job& job) {
  console.clear_screen();
  dialogue.ask_job_settings(job.settings);
  dialogue.ask_variables(job.settings, job.var_table);
  console.clear_screen();
  show_summary(console, job);
  show_image_name_warning(console, job.settings);
  switch (dialogue.ask_confirmation()) {
    case 'y':
    case 'Y':
      return Verdict::write_script;
    case 'n':
    case 'N':
      return Verdict::start_again;
    default:
      return Verdict::leave;
  }
}

void run_interviews(Console& console, Job& job) {
  Dialogue dialogue(console);
  for (;;) {
    switch (run_interview(console, dialogue, job)) {
      case Verdict::write_script:
        write_render_script(console, job);
        return;
      case Verdict::start_again:
        continue;
      case Verdict::leave:
        return;
    }
  }
}

int run_program(Console& console, Job& job) {
  try {
    run_interviews(console, job);
  } catch (const ProgramEnd& end) {
    // The end of the input, or a script that cannot be written.
    console.restore_terminal();
    return end.status;
  } catch (const std::exception& fault) {
    return report_internal_error(console, fault.what());
  } catch (...) {
    return report_internal_error(console, "an exception of unknown type");
  }
  // A written script, or leaving at the confirmation.
  console.restore_terminal();
  return 0;
}

}  // namespace framewise
