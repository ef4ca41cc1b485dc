/*
 * Carries out the commands that start from a job file: editing it, writing its script, changing
 * its fields, and giving its values as a table or a picture. All but the field change go through
 * load_job_file, which parses the file and settles the motion; the script, the table and the
 * picture also need at least one frame, which load_framed_job_file checks. Each step gives an exit
 * status, and the first that is not exit_success ends the command. The field change works on the
 * file's text instead and parses the result only to check it.
 */
#include "flow/job_file_use.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "flow/exit_status.h"
#include "flow/interview_loop.h"
#include "flow/job_writing.h"
#include "job/job_file_reading.h"
#include "job/job_file_setting.h"
#include "output/job_summary.h"
#include "output/review/job_review.h"
#include "output/review/script_name_warning.h"
#include "output/review/still_motion_warning.h"
#include "output/values_plot.h"
#include "output/values_table.h"
#include "output/whole_file.h"
#include "platform/file_reading.h"
#include "schedule/motion.h"
#include "shared/console_text.h"

namespace framewise {
namespace {

int say_unreadable(Console& console, const std::string& name, int error) {
  write_error_text(console, "Can't read job file " + name + ": " + std::strerror(error) + "\n");
  return exit_failure;
}

// `after` is joined to the end of the fault's line, for a caller that has to add what became of
// the file.
int refuse_job_file(Console& console, const std::string& name, const JobFileFault& fault, std::string_view after = "") {
  write_error_text(console, fault_line(name, fault) + std::string(after) + "\n");
  return exit_bad_job_file;
}

// A file written whole from `text`: 0, or the failure said.
int write_whole(Console& console, FileCreation& files, const std::string& name, std::string_view what,
                std::string_view text) {
  // The write itself reports nothing here: the outcome is known only from close(), so success must
  // not be returned before it.
  WholeFile file(files, name, std::string(what) + " " + name);
  file.write(text);
  if (const std::optional<std::string> failure = file.close()) {
    write_error_text(console, *failure + "\n");
    return exit_failure;
  }
  return exit_success;
}

}  // namespace

int load_job_file(Console& console, const std::string& name, Job& job, bool missing_is_empty,
                  std::optional<ScriptShell> shell) {
  std::string text;
  const int error = read_whole_file(name, text);
  // Has to come before the general error test, which would refuse the missing file. The job is
  // left untouched, and its motion is not settled here.
  if (error == ENOENT && missing_is_empty) return exit_success;  // a fresh job
  if (error != 0) return say_unreadable(console, name, error);
  if (const std::optional<JobFileFault> fault = read_job_file(text, name, job, shell)) {
    return refuse_job_file(console, name, *fault);
  }
  settle_job_motion(job);
  return exit_success;
}

// A missing file is accepted, so the interview can start a new job under that name; a file that
// exists but holds a fault still ends the command before any question.
int edit_job_file(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  if (const int status = load_job_file(console, line.job_file, job, true, line.given_shell()); status != exit_success)
    return status;
  EditedFile edited{line.job_file, {}};
  // Noted before the interview, whose answers may change how a variable moves; afterwards the job
  // no longer tells what the file held.
  for (std::size_t i = 0; i < max_vars; ++i) edited.had_keys[i] = job.var_table[i].is_curve();
  // Without a shell on the command line this is just the default, dos; the last argument below
  // then makes each interview replace it by the kind the script's name asks for.
  job.script_shell = line.script_shell;
  return run_interviews(console, files, job, &edited, !line.shell_given);
}

ScriptShell script_shell_named(const JobSettings& settings) { return script_shell_of_name(settings.script_file.value); }

namespace {

// The job file read as a job of frames, as writing its script, its values
// and its plot need one.
int load_framed_job_file(Console& console, Job& job, const CommandLine& line) {
  if (const int status = load_job_file(console, line.job_file, job, false, line.given_shell()); status != exit_success)
    return status;
  if (job.settings.total_frames < 1) {
    return refuse_job_file(console, line.job_file,
                           {0, "frames", "missing: the job file says how many frames it renders, as frames = 12"});
  }
  return exit_success;
}

}  // namespace

int write_job_file_script(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  if (const int status = load_framed_job_file(console, job, line); status != exit_success) return status;
  // Tested before the kind of script is chosen, since without a shell on the command line the kind
  // comes from this name.
  if (job.settings.script_file.value.empty()) {
    return refuse_job_file(console, line.job_file,
                           {0, "script", "no name: the job file names the script it writes, as script = \"NAME.sh\""});
  }
  // The command line wins over the name: with a shell given, even NAME.sh is written as that kind.
  // The checks below depend on this choice, so it comes first.
  job.script_shell = line.shell_given ? line.script_shell : script_shell_named(job.settings);
  // Refuses dos alone, while the next two checks refuse every kind other than sh.
  if (job.script_shell == ScriptShell::dos && job.settings.image_type == ImageType::png) {
    return refuse_job_file(
        console, line.job_file,
        {0, "image", "\"png\" is for the shell script (a name ending in .sh); a DOS script's images are TGA"});
  }
  if (job.script_shell != ScriptShell::sh && job.settings.frame_timeout > 0) {
    return refuse_job_file(console, line.job_file,
                           {0, "frame_timeout",
                            "a time limit is for the shell script (a name ending in .sh); a DOS "
                            "script renders each frame to its end"});
  }
  // Compares with the default, so a file that spells out the default rate is still accepted for a
  // script that makes no video.
  if (job.script_shell != ScriptShell::sh && job.settings.fps != default_fps) {
    return refuse_job_file(
        console, line.job_file,
        {0, "fps", "frames a second are for the shell script's video (a name ending in .sh); a DOS script makes none"});
  }
  // The reader takes 2 or more: decimals = 2 passes here, decimals = 3 is refused for a DOS
  // script.
  if (job.script_shell == ScriptShell::dos && job.settings.decimals != 2) {
    return refuse_job_file(console, line.job_file,
                           {0, "decimals",
                            "more decimals are for the shell script (a name ending in .sh); a DOS "
                            "script's values have two"});
  }
  Writing writing;
  writing.review.job_file = &line.job_file;
  writing.review.kind_by_name = !line.shell_given;
  writing.at_key_wait = false;
  // Said before write_job looks for a refusal, so the summary and the warnings appear even when no
  // script is then written.
  write_error_text(console, summary_text(job) + review_job(job, writing.review).warnings);
  // A job file's shell script may give its values more decimals: where two
  // hold motion still, it is said once its frames are written.
  StillMotion still(job);
  // For the other kinds the watcher stays null and write_job says nothing of still motion. The
  // pointer is to a local, which lasts until write_job returns.
  if (job.script_shell == ScriptShell::sh) writing.watcher = &still;
  return write_job(console, files, job, writing);
}

int set_job_file_fields(Console& console, FileCreation& files, const CommandLine& line) {
  std::string text;
  if (const int error = read_whole_file(line.job_file, text); error != 0)
    return say_unreadable(console, line.job_file, error);
  // Replacing a file its user made read-only would break its links and
  // its mode: it is refused as a file that cannot be written.
  if (is_read_only_file(line.job_file)) {
    write_error_text(console, "Can't write job file " + line.job_file + ": it is read-only; nothing was changed\n");
    return exit_failure;
  }
  // Each change is made to the text the previous one left, in memory only. A fault in the third
  // setting thus leaves the file as it was, the first two included.
  for (const auto& [key, value] : line.settings) {
    if (const std::optional<JobFileFault> fault = set_field(text, line.job_file, key, value)) {
      return refuse_job_file(console, line.job_file, *fault);
    }
  }
  // A job used only for the check: the settings may each be well formed and still not fit
  // together, as an end frame past a lowered frame count.
  Job changed;
  if (const std::optional<JobFileFault> fault = read_job_file(text, line.job_file, changed)) {
    return refuse_job_file(console, line.job_file, *fault, "; nothing was changed");
  }
  return write_whole(console, files, line.job_file, "job file", text);
}

int write_values_plot(Console& console, FileCreation& files, Job& job, const CommandLine& line) {
  if (const int status = load_framed_job_file(console, job, line); status != exit_success) return status;
  const JobSettings& s = job.settings;
  // The pairs hold references to the names, not copies, so line and job must stay unchanged while
  // the list is in use. Writing the picture over one of these files would destroy what the job is
  // made from or makes.
  const std::pair<const std::string&, std::string_view> theirs[] = {{line.job_file, "the job file"},
                                                                    {s.scene_file.value, "the POV source file"},
                                                                    {s.include_file.value, "the include file"},
                                                                    {s.script_file.value, "the job's script"}};
  for (const auto& [name, what] : theirs) {
    if (names_same_file(line.plot_file, name)) {
      write_error_text(console, "Can't write picture " + line.plot_file + ": it is " + std::string(what) +
                                    "; nothing was written\n");
      return exit_failure;
    }
  }
  // The picture is composed before write_whole is entered, so no file is opened until its whole
  // text exists.
  return write_whole(console, files, line.plot_file, "picture", values_plot(job));
}

int write_values_table(Console& console, Job& job, const CommandLine& line) {
  if (const int status = load_framed_job_file(console, job, line); status != exit_success) return status;
  // Standard output carries the table alone; a failed write is not seen here but by run_program,
  // which turns the success into a failure.
  write_text(console, values_table(job));
  return exit_success;
}

}  // namespace framewise
