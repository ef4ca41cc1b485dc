/*
 * Takes a reviewed job to its files in a fixed order: a last refusal check, the script, the edited
 * job file, then the completion message. The first failure is said on standard error and ends the
 * sequence, leaving the later steps undone.
 */
#include "flow/job_writing.h"

#include <optional>
#include <string>

#include "flow/exit_status.h"
#include "output/job_file_saving.h"
#include "output/script_writer.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {

int write_job(Console& console, FileCreation& files, const Job& job, const Writing& writing) {
  const auto fail = [&console](const std::string& line) {
    write_error_text(console, line + "\n");
    return exit_failure;
  };
  // Looked at again as the script is to be written: a file may have come
  // since the summary.
  if (const std::optional<std::string> refusal = review_job(job, writing.review).refusal) return fail(*refusal);
  // The script goes first: if it fails, the job file keeps its old text; if the save fails, the
  // script already stands.
  if (const std::optional<std::string> failure = write_script(files, job, writing.watcher)) return fail(*failure);
  // Asked only now, because the watcher gathers what it says while write_script runs.
  if (writing.watcher != nullptr) write_error_text(console, writing.watcher->said());
  if (writing.review.saving_job_file) {
    // Requires a non-null job_file whenever saving_job_file is set.
    const std::string& name = *writing.review.job_file;
    if (const std::optional<std::string> failure = save_job_file(files, name, job)) return fail(*failure);
    write_text(console, format_text("\n Job file %s has been saved", {std::string_view(name)}));
  }
  if (writing.at_key_wait) {
    tell_script_written(console, job.settings);
  } else {
    note_script_written(console, job.settings);
  }
  return exit_success;
}

}  // namespace framewise
