#include "flow/interview_loop.h"

#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "flow/command_line.h"
#include "output/cut_answer_warning.h"
#include "output/image_name_warning.h"
#include "output/job_summary.h"
#include "output/render_script.h"
#include "output/shell_script.h"
#include "shared/console_text.h"
#include "shared/program_end.h"

namespace framewise {
namespace {

// A command line the program cannot follow (as getopt's users report it).
constexpr int usage_status = 2;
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

enum class Verdict { write_script, start_again, leave };

// One interview: every question, the summary and the confirmation; the
// answer is the verdict.
Verdict run_interview(Console& console, Dialogue& dialogue, Job& job) {
  console.clear_screen();
  dialogue.ask_job_settings(job.settings);
  dialogue.ask_variables(job.settings, job.var_table);
  console.clear_screen();
  show_summary(console, job);
  // Only DOS cuts image names.
  if (job.script_shell == ScriptShell::dos) show_image_name_warning(console, job.settings);
  show_cut_answer_warning(console, job);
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

// Runs interviews until one is confirmed (its script is then written) or
// left. Each new interview sees the job as the previous one left it.
void run_interviews(Console& console, Job& job) {
  Dialogue dialogue(console);
  for (;;) {
    switch (run_interview(console, dialogue, job)) {
      case Verdict::write_script:
        if (job.script_shell == ScriptShell::sh) {
          write_shell_script(console, job);
        } else {
          write_render_script(console, job);
        }
        return;
      case Verdict::start_again:
        continue;
      case Verdict::leave:
        return;
    }
  }
}

}  // namespace

int run_program(Console& console, Job& job, const std::vector<std::string>& arguments) {
  try {
    const CommandLine line = read_command_line(arguments);
    switch (line.action) {
      case CommandLine::Action::show_help:
        write_text(console, usage_text);
        return 0;
      case CommandLine::Action::show_version:
        write_text(console, "framewise " FRAMEWISE_VERSION "\n");
        return 0;
      case CommandLine::Action::refuse:
        write_error_text(console, "framewise: " + line.fault + "\n" + std::string(usage_text));
        return usage_status;
      case CommandLine::Action::interview:
        job.script_shell = line.script_shell;
        break;
    }
    run_interviews(console, job);
  } catch (const ProgramEnd& end) {
    // The end of the input, or a script that cannot be written.
    console.restore_terminal();
    return end.status;
  } catch (const InputFailure& failure) {
    console.restore_terminal();
    write_error_text(console, std::string("Can't read input: ") + std::strerror(failure.error) + "\n");
    return 1;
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
