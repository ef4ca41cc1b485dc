#include "flow/job_file_use.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "job/job_file_reading.h"
#include "output/image_name_warning.h"
#include "output/job_summary.h"
#include "output/render_script.h"
#include "output/script_file.h"
#include "output/script_name_warning.h"
#include "output/shell_script.h"
#include "platform/file_reading.h"
#include "schedule/motion.h"
#include "shared/console_text.h"
#include "shared/program_end.h"

namespace framewise {

int load_job_file(Console& console, const std::string& name, Job& job, bool missing_is_empty) {
  std::string text;
  const int error = read_whole_file(name, text);
  if (error == ENOENT && missing_is_empty) return 0;
  if (error != 0) {
    write_error_text(console, "Can't read job file " + name + ": " + std::strerror(error) + "\n");
    return 1;
  }
  const std::optional<JobFileFault> fault = read_job_file(text, name, job);
  if (fault) {
    write_error_text(console, fault_line(name, *fault) + "\n");
    return bad_job_file_status;
  }
  for (int i = 0; i < job.settings.var_count; ++i) settle_motion(job.var_table[i]);
  return 0;
}

ScriptShell script_shell_named(const JobSettings& settings) {
  return settings.script_file.value.ends_with(".sh") ? ScriptShell::sh : ScriptShell::dos;
}

namespace {

void say_script_refused(Console& console, const JobSettings& settings, std::string_view reason) {
  write_error_text(console, "Can't write script " + settings.script_file.value + ": " + std::string(reason) +
                                "; nothing was written\n");
}

}  // namespace

bool refuse_script_over_job_file(Console& console, const JobSettings& settings, const std::string& job_file) {
  if (!names_same_file(settings.script_file.value, job_file)) return false;
  say_script_refused(console, settings, "it is the job file");
  return true;
}

void write_script(Console& console, FileCreation& files, const Job& job) {
  // Every way to a script passes here: none is written over what its job
  // renders from.
  if (const std::optional<std::string> fault = script_name_fault(job)) {
    say_script_refused(console, job.settings, *fault);
    end_program(1);
  }
  if (job.script_shell == ScriptShell::sh) {
    write_shell_script(console, files, job);
  } else {
    write_render_script(console, files, job);
  }
}

int write_job_file_script(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  if (const int status = load_job_file(console, line.job_file, job, false); status != 0) return status;
  job.script_shell = line.shell_given ? line.script_shell : script_shell_named(job.settings);
  std::string report = summary_text(job);
  // Only DOS cuts image names; a job file holds no answer that was cut.
  if (job.script_shell == ScriptShell::dos) report += image_name_warning(job.settings);
  report += script_name_warning(job);
  write_error_text(console, report);
  if (refuse_script_over_job_file(console, job.settings, line.job_file)) return 1;
  write_script(console, files, job);
  note_script_written(console, job.settings);
  return 0;
}

}  // namespace framewise
