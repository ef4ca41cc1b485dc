// Arbitrary bytes as the typed input of the whole program, dialogue through
// script, in process; inputs of an even length write the shell script, the
// others the DOS script. Beside the sanitizers it checks on every input that
// the program ends, and that a script reported as written holds what a
// script of its kind must (script_checks.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program.h"
#include "fuzz/confined_file_creation.h"
#include "fuzz/script_checks.h"
#include "job/job_record.h"
#include "support/text_console.h"

using namespace framewise;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enter_fuzz_folder("framewise-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  empty_fuzz_folder();
  testing::TextConsole console(std::string_view(reinterpret_cast<const char*>(data), size));
  ConfinedFileCreation files;
  Job job;
  const bool shell = size % 2 == 0;
  int status =
      run_program(console, files, job, shell ? std::vector<std::string>{"--shell=sh"} : std::vector<std::string>{});
  if (status != 0 && status != 1) violated("an exit status other than 0 and 1", console.errors);
  bool reported_written = console.output.ends_with(" has been created ... Press any key to continue ");
  if (status == 0 && reported_written) check_written_script(job);
  if (status == 1 && reported_written) violated("a failure after the completion message", "");
  return 0;
}
