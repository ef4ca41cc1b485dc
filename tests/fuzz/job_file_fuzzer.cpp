// Arbitrary bytes as a job file, written without questions, in process.
// Beside the sanitizers it checks on every input: the program ends with 0,
// 1 or the bad-file status, a fault in one line; a script reported as
// written holds what a script of its kind must (script_checks.h); and the
// job read saves as a text that reads back as the same text, setting
// one field in its text changes that field alone, and --edit with Enter at
// every question keeps the job as it is.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "flow/program.h"
#include "fuzz/confined_file_creation.h"
#include "fuzz/script_checks.h"
#include "job/job_file_reading.h"
#include "job/job_file_setting.h"
#include "job/job_file_text.h"
#include "job/job_record.h"
#include "schedule/motion.h"
#include "support/text_console.h"

using namespace framewise;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enter_fuzz_folder("framewise-job-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  empty_fuzz_folder();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ofstream("job.toml", std::ios::binary) << text;
  testing::TextConsole console;
  ConfinedFileCreation files;
  Job job;
  const int status = run_program(console, files, job, {"job.toml"});
  if (status != 0 && status != 1 && status != 65) violated("an exit status other than 0, 1 and 65", console.errors);
  if (status == 65 && console.errors.find("\r\n") + 2 != console.errors.size()) {
    violated("a fault in more than one line", console.errors);
  }
  if (status != 0) return 0;
  if (!console.errors.ends_with(" has been created\r\n")) violated("no completion after a written script", "");
  check_written_script(job);
  // One field set in the text changes that field of the job and no other.
  std::string changed_text(text);
  if (set_field(changed_text, "job.toml", "root", "SET")) violated("a job file that reads but cannot be set", "");
  Job changed;
  if (const std::optional<JobFileFault> fault = read_job_file(changed_text, "job.toml", changed)) {
    violated("a set field that no longer reads", fault_line("job.toml", *fault) + "\n" + changed_text);
  }
  settle_job_motion(changed);
  Job expected = job;
  expected.settings.frame_root.assign("SET");
  if (job_file_text(changed) != job_file_text(expected)) violated("a set field that changed another", changed_text);
  if (answer_not_utf8(job)) return 0;  // the file held it as UTF-8, escaped or not
  const std::string saved = job_file_text(job);
  Job again;
  const std::optional<JobFileFault> fault = read_job_file(saved, "saved.toml", again);
  if (fault) violated("a saved job that does not read back", fault_line("saved.toml", *fault) + "\n" + saved);
  settle_job_motion(again);
  if (job_file_text(again) != saved) violated("a saved job that reads back as another", saved);
  // Edited with Enter at every question, the job is saved as it was.
  std::string enters(13, '\n');
  for (int i = 0; i < job.settings.var_count; ++i) {
    const AnimVar& v = job.var_table[i];
    enters.append(v.start_value == v.end_value ? 6 : 5, '\n');
  }
  testing::TextConsole editing(enters + "y\n");
  Job edited;
  if (run_program(editing, files, edited, {"--edit", "job.toml"}) != 0) {
    violated("an edit with every answer kept that fails", editing.errors);
  }
  if (job_file_text(edited) != saved) violated("an edit with every answer kept that changes the job", saved);
  return 0;
}
