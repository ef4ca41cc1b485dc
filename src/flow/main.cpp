#include "flow/interview_loop.h"
#include "job/job_record.h"
#include "platform/standard_console.h"

// Command-line arguments are ignored: every setting comes from the dialogue.
int main() {
  framewise::StandardConsole console;
  framewise::Job job;
  return framewise::run_program(console, job);
}
