// The one way a render script is written: the file, the summary as comments
// and the frame walk, for either kind of script; and the message that it
// stands.
#pragma once

#include <optional>
#include <string>

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// Writes the job's script, of the job's kind, whole or not at all: nothing
// when it stands, else the failure's line. The job has been reviewed
// (job_review.h): its script may be written where its name says.
// `watcher`, where there is one, sees every frame's values as they are
// written.
class FrameWatcher;
std::optional<std::string> write_script(FileCreation& files, const Job& job, FrameWatcher* watcher = nullptr);

// What looks at each frame's values as the script is written, in order,
// so that the frames are walked once; and what it has to say of them,
// once all are seen.
class FrameWatcher {
 public:
  virtual ~FrameWatcher() = default;
  virtual void see(int frame, const float* values) = 0;
  virtual std::string said() const = 0;
};

// The completion message, then the key wait: a key press already waiting is
// left unread.
void tell_script_written(Console& console, const JobSettings& settings);
// The same on standard error with no key wait, for a job written from its
// file without questions.
void note_script_written(Console& console, const JobSettings& settings);

}  // namespace framewise
