#include "flow/job_file_use.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "job/job_file_reading.h"
#include "job/job_file_setting.h"
#include "output/image_name_warning.h"
#include "output/job_summary.h"
#include "output/script_file.h"
#include "output/script_kind_warning.h"
#include "output/script_name_warning.h"
#include "output/script_writer.h"
#include "output/values_plot.h"
#include "output/values_table.h"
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

bool refuse_script_over_job_file(Console& console, const JobSettings& settings, const std::string& job_file) {
  if (!names_same_file(settings.script_file.value, job_file)) return false;
  say_script_refused(console, settings, "it is the job file");
  return true;
}

int write_job_file_script(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  if (const int status = load_job_file(console, line.job_file, job, false); status != 0) return status;
  if (job.settings.total_frames < 1) {
    write_error_text(console, fault_line(line.job_file, {0, "frames",
                                                         "missing: the job file says how many frames "
                                                         "it renders, as frames = 12"}) +
                                  "\n");
    return bad_job_file_status;
  }
  if (job.settings.script_file.value.empty()) {
    write_error_text(console, fault_line(line.job_file, {0, "script",
                                                         "no name: the job file names the script it "
                                                         "writes, as script = \"NAME.sh\""}) +
                                  "\n");
    return bad_job_file_status;
  }
  job.script_shell = line.shell_given ? line.script_shell : script_shell_named(job.settings);
  if (job.script_shell == ScriptShell::dos && job.settings.image_type == ImageType::png) {
    write_error_text(console, fault_line(line.job_file, {0, "image",
                                                         "\"png\" is for the shell script (a name ending "
                                                         "in .sh); a DOS script's images are TGA"}) +
                                  "\n");
    return bad_job_file_status;
  }
  // A job file holds no answer that was cut.
  write_error_text(console,
                   summary_text(job) + image_name_warning(job) + script_kind_warning(job) + script_name_warning(job));
  if (refuse_script_over_job_file(console, job.settings, line.job_file)) return 1;
  write_script(console, files, job, Closing{.at_key_wait = false});
  return 0;
}

int set_job_file_fields(Console& console, FileCreation& files, const CommandLine& line) {
  std::string text;
  if (const int error = read_whole_file(line.job_file, text); error != 0) {
    write_error_text(console, "Can't read job file " + line.job_file + ": " + std::strerror(error) + "\n");
    return 1;
  }
  for (const auto& [key, value] : line.settings) {
    if (const std::optional<JobFileFault> fault = set_field(text, line.job_file, key, value)) {
      write_error_text(console, fault_line(line.job_file, *fault) + "\n");
      return bad_job_file_status;
    }
  }
  Job changed;
  if (const std::optional<JobFileFault> fault = read_job_file(text, line.job_file, changed)) {
    write_error_text(console, fault_line(line.job_file, *fault) + "; nothing was changed\n");
    return bad_job_file_status;
  }
  ScriptFile file(console, files, "job file", line.job_file);
  file.write(text);
  file.close();
  return 0;
}

int write_values_plot(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  if (const int status = load_job_file(console, line.job_file, job, false); status != 0) return status;
  ScriptFile picture(console, files, "picture", line.plot_file);
  picture.write(values_plot(job));
  picture.close();
  return 0;
}

int write_values_table(Console& console, Job& job, const CommandLine& line) {
  if (const int status = load_job_file(console, line.job_file, job, false); status != 0) return status;
  write_text(console, values_table(job));
  return 0;
}

}  // namespace framewise
