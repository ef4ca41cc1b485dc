#include "output/job_file_saving.h"

#include "job/job_file_text.h"
#include "output/script_file.h"
#include "shared/line_ends.h"

namespace framewise {

void save_job_file(Console& console, FileCreation& files, const std::string& name, const Job& job) {
  ScriptFile file(console, files, "job file", name);
  file.write(with_crlf(job_file_text(job)));
  file.close();
}

}  // namespace framewise
