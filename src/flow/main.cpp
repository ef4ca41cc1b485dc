#include <string>
#include <vector>

#include "flow/interview_loop.h"
#include "job/job_record.h"
#include "platform/standard_console.h"

int main(int argc, char** argv) {
  framewise::StandardConsole console;
  framewise::Job job;
  return framewise::run_program(console, job, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
