#include "flow/interview_loop.h"
#include "platform/standard_streams.h"

// Command-line arguments are ignored: every setting comes from the dialogue.
int main() {
  framewise::prepare_standard_streams();
  return framewise::run_program();
}
