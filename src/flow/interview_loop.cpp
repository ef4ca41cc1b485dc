/*
 * Repeats a round of questions until the user confirms the job or gives it up, and turns that into
 * an exit status. Each round fills the same Job through the same Dialogue, shows the outcome and
 * returns a Verdict; only a confirmed job reaches write_job. The review's options are set once
 * before the loop, so the warnings shown in a round and the refusal at writing are judged by the
 * same ReviewOf.
 */
#include "flow/interview_loop.h"

#include "dialogue/dialogue.h"
#include "flow/exit_status.h"
#include "flow/job_file_use.h"
#include "flow/job_writing.h"
#include "output/job_summary.h"
#include "output/review/job_review.h"
#include "schedule/motion.h"
#include "shared/console_text.h"

namespace framewise {
namespace {

enum class Verdict { write_script, start_again, leave };

// One interview: every question, the summary, the review's warnings and the
// confirmation; the answer is the verdict.
Verdict run_interview(Console& console, Dialogue& dialogue, Job& job, const ReviewOf& review, bool kind_by_name) {
  console.clear_screen();
  dialogue.ask_job_settings(job.settings);
  dialogue.ask_variables(job.settings, job.var_table);
  // Needs the settings and the variables answered, and comes before the summary and the review,
  // which read the settled job.
  settle_job_motion(job);
  if (kind_by_name) job.script_shell = script_shell_named(job.settings);
  console.clear_screen();
  show_summary(console, job);
  if (const std::string warnings = review_job(job, review).warnings; !warnings.empty()) write_text(console, warnings);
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

}  // namespace

int run_interviews(Console& console, FileCreation& files, Job& job, const EditedFile* edited, bool kind_by_name) {
  Dialogue dialogue(console, edited != nullptr);
  Writing writing;
  // The address is taken once for all rounds, so dialogue must outlive writing.
  writing.review.misread = &dialogue.misread_answers();
  writing.review.kind_by_name = kind_by_name;
  if (edited != nullptr) {
    writing.review.job_file = &edited->name;
    // write_job dereferences job_file when this is true, so the two are set together.
    writing.review.saving_job_file = true;
    writing.review.had_keys = &edited->had_keys;
  }
  for (;;) {
    switch (run_interview(console, dialogue, job, writing.review, kind_by_name)) {
      case Verdict::write_script:
        return write_job(console, files, job, writing);
      case Verdict::start_again:
        continue;
      case Verdict::leave:
        return exit_success;
    }
  }
}

}  // namespace framewise
