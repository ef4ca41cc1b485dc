#include "flow/program.h"

#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "flow/command_line.h"
#include "flow/exit_status.h"
#include "flow/interview_loop.h"
#include "flow/job_file_use.h"
#include "shared/console_text.h"
#include "shared/program_end.h"

namespace framewise {
namespace {

// Written without composing a text first: the fault may be that memory ran
// out.
int report_internal_error(Console& console, std::string_view what) {
  // The handlers that call this return at once, so the terminal has to be restored here, ahead of
  // the message.
  console.restore_terminal();
  console.write_error("framewise: internal error: ");
  console.write_error(what);
  console.write_error("\r\n");
  return exit_internal_error;
}

int follow(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::show_help:
      write_text(console, usage_text);
      return exit_success;
    case CommandLine::Action::show_version:
      write_text(console, "framewise " FRAMEWISE_VERSION "\n");
      return exit_success;
    case CommandLine::Action::refuse:
      // One line naming the fault: --help shows the usage.
      write_error_text(console, "framewise: " + line.fault + "\n");
      return exit_usage;
    case CommandLine::Action::run_job_file:
      return write_job_file_script(console, files, job, line);
    case CommandLine::Action::set_fields:
      return set_job_file_fields(console, files, line);
    case CommandLine::Action::write_plot:
      return write_values_plot(console, files, job, line);
    case CommandLine::Action::write_values:
      return write_values_table(console, job, line);
    case CommandLine::Action::edit_job_file:
      return edit_job_file(console, files, job, line);
    case CommandLine::Action::interview:
      job.script_shell = line.script_shell;
      return run_interviews(console, files, job, nullptr, !line.shell_given);
  }
  return exit_internal_error;
}

// A success whose words on standard output were lost (a full disk, a
// closed stream) is a failure.
int checked_output(Console& console, int status) {
  const int error = console.output_error();
  if (error == 0 || status != exit_success) return status;
  write_error_text(console, std::string("Can't write standard output: ") + std::strerror(error) + "\n");
  return exit_failure;
}

}  // namespace

// The one catcher: however the program ends, the terminal is given back
// once, before the status is returned.
int run_program(Console& console, FileCreation& files, Job& job, const std::vector<std::string>& arguments) {
  int status;
  try {
    const CommandLine line = read_command_line(arguments);
    // Answered before anything reaches the terminal, which they leave alone.
    if (line.action == CommandLine::Action::show_help || line.action == CommandLine::Action::show_version ||
        line.action == CommandLine::Action::refuse) {
      return checked_output(console, follow(console, files, job, line));
    }
    status = follow(console, files, job, line);
  } catch (const ProgramEnd&) {
    status = exit_success;  // the end of the input
  } catch (const InputFailure& failure) {
    console.restore_terminal();
    write_error_text(console, std::string("Can't read input: ") + std::strerror(failure.error) + "\n");
    return exit_failure;
  } catch (const std::exception& fault) {
    return report_internal_error(console, fault.what());
  } catch (...) {
    return report_internal_error(console, "an exception of unknown type");
  }
  console.restore_terminal();
  return checked_output(console, status);
}

}  // namespace framewise
