// The one write sequence of a confirmed job, for the interview, --edit and
// a job file alike: the review's refusal, the script, the edited job file,
// and the message that they stand.
#pragma once

#include <string>

#include "job/job_record.h"
#include "output/review/job_review.h"
#include "output/script_writer.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

struct Writing {
  ReviewOf review;
  // At the keyboard the completion waits for a key; a job file's run says
  // it on standard error.
  bool at_key_wait = true;
  // What looks at the frames' values as they are written, and has its say
  // on standard error before the script's completion is told.
  FrameWatcher* watcher = nullptr;
};

// Writes what the job makes, or says on standard error why it cannot;
// gives the exit status. With review.saving_job_file the job is saved to
// review.job_file after its script.
int write_job(Console& console, FileCreation& files, const Job& job, const Writing& writing);

}  // namespace framewise
