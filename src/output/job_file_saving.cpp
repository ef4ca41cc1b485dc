/*
 * Renders the job as text with CR LF line ends and returns whatever closing the WholeFile reports.
 */
#include "output/job_file_saving.h"

#include "job/job_file_text.h"
#include "output/whole_file.h"
#include "shared/line_ends.h"

namespace framewise {

std::optional<std::string> save_job_file(FileCreation& files, const std::string& name, const Job& job) {
  WholeFile file(files, name, "job file " + name);
  file.write(with_crlf(job_file_text(job)));
  return file.close();
}

}  // namespace framewise
