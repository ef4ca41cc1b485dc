#include "flow/interview_loop.h"

// Command-line arguments are ignored: every setting comes from the dialogue.
int main() { return framewise::run_program(); }
