// The real program with file creation that throws, as an unforeseen fault
// deep in the writer would: the tests watch the program's one catcher end
// it in a real terminal.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/program.h"
#include "job/job_record.h"
#include "platform/file_creation.h"
#include "platform/standard_console.h"

namespace {

class ThrowingFileCreation : public framewise::FileCreation {
 public:
  int create(const std::string&, bool, std::unique_ptr<framewise::OutputFile>&) override {
    throw std::runtime_error("provoked by the tests");
  }
};

}  // namespace

int main(int argc, char** argv) {
  framewise::StandardConsole console;
  ThrowingFileCreation files;
  framewise::Job job;
  return framewise::run_program(console, files, job, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
