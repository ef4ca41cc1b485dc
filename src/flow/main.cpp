/*
 * Builds the console, the file creation and a fresh job, and hands them to run_program with the
 * arguments.
 */
#include <string>
#include <vector>

#include "flow/program.h"
#include "job/job_record.h"
#include "platform/file_creation.h"
#include "platform/standard_console.h"

int main(int argc, char** argv) {
  framewise::StandardConsole console;
  framewise::SystemFileCreation files;
  framewise::Job job;
  return framewise::run_program(console, files, job, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
