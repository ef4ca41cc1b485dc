// What is said of a job before it is written, for the interview, --edit and
// a job file alike: the warnings below its summary, and the one reason its
// script cannot be written, if there is one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "job/job_record.h"
#include "shared/misread_answer.h"

namespace framewise {

// What the review knows beside the job.
struct ReviewOf {
  // The job file the job came from, which its script must not overwrite;
  // none when null.
  const std::string* job_file = nullptr;
  // The job is to be saved to that file (--edit): every answer must be text
  // the file can hold.
  bool saving_job_file = false;
  // The variables the file moved through keys, which the interview made
  // ramps; none when null.
  const std::array<bool, max_vars>* had_keys = nullptr;
  // The script's kind follows its name; false where --shell chose it.
  bool kind_by_name = true;
  // The interview's number answers read other than typed.
  const std::vector<MisreadAnswer>* misread = nullptr;
};

struct JobReview {
  std::string warnings;                // LF line ends; empty when none applies
  std::optional<std::string> refusal;  // the line that refuses the script
};

JobReview review_job(const Job& job, const ReviewOf& of);

}  // namespace framewise
