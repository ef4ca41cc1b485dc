/*
 * Gathers the results of separate checks into one warning text, in a fixed order, then looks for a
 * single reason to refuse the job. The warnings stop nothing here; the refusal is kept apart and
 * stays unset when no check objects. Obstacles to saving the job file are tried before those to
 * writing the script, so they win when both apply.
 */
#include "output/review/job_review.h"

#include "job/job_file_text.h"
#include "output/review/control_character_warning.h"
#include "output/review/cut_answer_warning.h"
#include "output/review/image_name_warning.h"
#include "output/review/lost_keys_warning.h"
#include "output/review/misread_answer_warning.h"
#include "output/review/scene_warning.h"
#include "output/review/script_kind_warning.h"
#include "output/review/script_name_warning.h"
#include "platform/file_reading.h"

namespace framewise {
namespace {

std::string script_refused(const JobSettings& settings, const std::string& reason) {
  return "Can't write script " + settings.script_file.value + ": " + reason + "; nothing was written";
}

}  // namespace

JobReview review_job(const Job& job, const ReviewOf& of) {
  JobReview review;
  if (of.had_keys != nullptr) review.warnings += lost_keys_warning(job, *of.had_keys);
  review.warnings += image_name_warning(job);
  review.warnings += cut_answer_warning(job);
  review.warnings += control_character_warning(job);
  if (of.misread != nullptr) review.warnings += misread_answer_warning(*of.misread);
  review.warnings += script_kind_warning(job, of.kind_by_name);
  review.warnings += script_name_warning(job);
  review.warnings += scene_warning(job);

  // job_file must not be null when saving_job_file is set, because the branches below dereference
  // it without a test.
  const std::optional<std::string> not_utf8 = of.saving_job_file ? answer_not_utf8(job) : std::nullopt;
  if (not_utf8) {
    review.refusal = "Can't save job file " + *of.job_file + ": the answer for " + *not_utf8 +
                     " is not UTF-8 text; nothing was written";
  } else if (of.saving_job_file && is_read_only_file(*of.job_file)) {
    review.refusal = "Can't save job file " + *of.job_file + ": it is read-only; nothing was written";
  } else if (of.saving_job_file && names_same_file(*of.job_file, job.settings.scene_file.value)) {
    review.refusal = "Can't save job file " + *of.job_file + ": it is the POV source file; nothing was written";
  } else if (of.saving_job_file && names_same_file(*of.job_file, job.settings.include_file.value)) {
    review.refusal = "Can't save job file " + *of.job_file + ": it is the include file; nothing was written";
  } else if (of.job_file != nullptr && names_same_file(job.settings.script_file.value, *of.job_file)) {
    // This holds for a job that merely came from a file too, not only for one being saved.
    review.refusal = script_refused(job.settings, "it is the job file");
  } else if (const std::optional<std::string> reason = script_name_refusal(job)) {
    // script_name_warning asks the same function, so this reason also stands among the warnings;
    // the clash with the job file above is told only as a refusal.
    review.refusal = script_refused(job.settings, *reason);
  }
  return review;
}

}  // namespace framewise
