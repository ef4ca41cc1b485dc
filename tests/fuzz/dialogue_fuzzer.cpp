// Arbitrary bytes as the typed input of the whole program, dialogue through
// script, in process. Beside the sanitizers it checks on every input: the
// program ends; a written script has CR LF at every line end and nothing after
// the last, one frame block per frame of the job, and well-formed numbers in
// every #declare line.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "flow/interview_loop.h"
#include "fuzz/confined_file_creation.h"
#include "job/job_record.h"
#include "platform/console.h"

namespace {

using namespace framewise;

void violated(const char* what, const std::string& script) {
  std::fprintf(stderr, "invariant violated: %s\nscript begins: %.400s\n", what, script.c_str());
  std::abort();
}

bool is_fixed_two_decimals(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.size() < 4 || text[text.size() - 3] != '.') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != text.size() - 3 && (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

void check_script(const std::string& script) {
  if (script.size() < 2 || !script.ends_with("\r\n")) violated("the script does not end with CR LF", script);
  std::size_t blocks = 0;
  std::size_t line_start = 0;
  for (std::size_t lf = script.find('\n'); lf != std::string::npos; lf = script.find('\n', lf + 1)) {
    if (lf == 0 || script[lf - 1] != '\r') violated("a line end without CR", script);
    std::string_view line(script.data() + line_start, lf - 1 - line_start);
    if (line.starts_with("rem Frame Number ----* ")) ++blocks;
    if (line.starts_with("echo #declare ")) {
      // echo #declare NAME = VALUE > FILE: names and file names hold no blanks.
      std::size_t value_end = line.rfind(line.find(" >> ") != std::string_view::npos ? " >> " : " > ");
      std::size_t value_start = line.rfind(" = ", value_end);
      if (value_end == std::string_view::npos || value_start == std::string_view::npos ||
          !is_fixed_two_decimals(line.substr(value_start + 3, value_end - value_start - 3))) {
        violated("a #declare line without a fixed two-decimal value", script);
      }
    }
    line_start = lf + 1;
  }
  std::size_t frames = job.total_frames > 0 ? static_cast<std::size_t>(job.total_frames) : 0;
  if (blocks != frames) violated("the frame blocks do not match the frame count", script);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string folder = (std::filesystem::temp_directory_path() / "framewise-fuzz-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
  reset_job_record();
  console_use_text(std::string_view(reinterpret_cast<const char*>(data), size));
  int status = run_program();
  if (status != 0 && status != 1) violated("an exit status other than 0 and 1", "");
  bool reported_written = console_captured_output().ends_with(" has been created ... Press any key to continue ");
  if (status == 0 && reported_written) {
    std::ifstream in(confined_name(job.script_file.value), std::ios::binary);
    if (!in) violated("a script reported as written does not exist", "");
    check_script(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  if (status == 1 && reported_written) violated("a failure after the completion message", "");
  return 0;
}
