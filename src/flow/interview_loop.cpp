#include "flow/interview_loop.h"

#include <array>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "flow/command_line.h"
#include "flow/job_file_use.h"
#include "job/job_file_text.h"
#include "output/cut_answer_warning.h"
#include "output/image_name_warning.h"
#include "output/job_summary.h"
#include "output/lost_keys_warning.h"
#include "output/misread_answer_warning.h"
#include "output/script_kind_warning.h"
#include "output/script_name_warning.h"
#include "output/script_writer.h"
#include "shared/console_text.h"
#include "shared/program_end.h"
#include "shared/text_format.h"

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

// A job file edited by the interview: saved at the confirmation.
struct EditedFile {
  std::string name;
  std::array<bool, max_vars> had_keys{};  // the variables the file moved through keys
};

// One interview: every question, the summary and the confirmation; the
// answer is the verdict. `kind_by_name`: the kind of script follows the
// script's name, the command line having chosen none.
Verdict run_interview(Console& console, Dialogue& dialogue, Job& job, const EditedFile* edited, bool kind_by_name) {
  console.clear_screen();
  dialogue.ask_job_settings(job.settings);
  dialogue.ask_variables(job.settings, job.var_table);
  if (kind_by_name) job.script_shell = script_shell_named(job.settings);
  console.clear_screen();
  show_summary(console, job);
  if (edited != nullptr) {
    const std::string lost = lost_keys_warning(job, edited->had_keys);
    if (!lost.empty()) write_text(console, lost);
  }
  show_image_name_warning(console, job);
  show_cut_answer_warning(console, job);
  show_misread_answer_warning(console, dialogue.misread_answers());
  if (const std::string kind = script_kind_warning(job); !kind.empty()) write_text(console, kind);
  const std::string refused = script_name_warning(job);
  if (!refused.empty()) write_text(console, refused);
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

// The confirmed job of an edited file: the script, then the file. An answer
// the file cannot hold stops both before either is touched.
void write_edited(Console& console, FileCreation& files, const Job& job, const EditedFile& edited) {
  if (const std::optional<std::string> field = answer_not_utf8(job)) {
    write_error_text(console, "Can't save job file " + edited.name + ": the answer for " + *field +
                                  " is not UTF-8 text; nothing was written\n");
    end_program(1);
  }
  if (refuse_script_over_job_file(console, job.settings, edited.name)) end_program(1);
  write_script(console, files, job, Closing{.job_file = &edited.name});
}

// Runs interviews until one is confirmed (its script is then written) or
// left. Each new interview sees the job as the previous one left it.
void run_interviews(Console& console, FileCreation& files, Job& job, const EditedFile* edited, bool kind_by_name) {
  Dialogue dialogue(console);
  for (;;) {
    switch (run_interview(console, dialogue, job, edited, kind_by_name)) {
      case Verdict::write_script:
        if (edited != nullptr) {
          write_edited(console, files, job, *edited);
        } else {
          write_script(console, files, job, Closing{});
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

int run_program(Console& console, FileCreation& files, Job& job, const std::vector<std::string>& arguments) {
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
      case CommandLine::Action::run_job_file: {
        const int status = write_job_file_script(console, files, job, line);
        console.restore_terminal();
        return status;
      }
      case CommandLine::Action::set_fields: {
        const int status = set_job_file_fields(console, files, line);
        console.restore_terminal();
        return status;
      }
      case CommandLine::Action::write_plot: {
        const int status = write_values_plot(console, files, job, line);
        console.restore_terminal();
        return status;
      }
      case CommandLine::Action::write_values: {
        const int status = write_values_table(console, job, line);
        console.restore_terminal();
        return status;
      }
      case CommandLine::Action::edit_job_file: {
        if (const int status = load_job_file(console, line.job_file, job, true); status != 0) {
          console.restore_terminal();
          return status;
        }
        EditedFile edited{line.job_file, {}};
        for (std::size_t i = 0; i < max_vars; ++i) edited.had_keys[i] = job.var_table[i].is_curve();
        job.script_shell = line.script_shell;
        run_interviews(console, files, job, &edited, !line.shell_given);
        break;
      }
      case CommandLine::Action::interview:
        job.script_shell = line.script_shell;
        run_interviews(console, files, job, nullptr, !line.shell_given);
        break;
    }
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
