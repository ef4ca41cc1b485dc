#pragma once

namespace framewise {

// Runs interviews until one is confirmed (the script is written) or left.
void run_interview();

// The program: runs the interviews and gives the exit status.
int run_program();

}  // namespace framewise
