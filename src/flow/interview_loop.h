#pragma once

#include <string>
#include <vector>

#include "dialogue/dialogue.h"
#include "job/job_record.h"
#include "platform/console.h"

namespace framewise {

enum class Verdict { write_script, start_again, leave };

// One interview: every question, the summary and the confirmation; the
// answer is the verdict.
Verdict run_interview(Console& console, Dialogue& dialogue, Job& job);

// Runs interviews until one is confirmed (its script is then written) or
// left. Each new interview sees the job as the previous one left it.
void run_interviews(Console& console, Job& job);

// The program: reads the command line, runs the interviews and gives the
// exit status. Every ending passes here, the unexpected ones too.
int run_program(Console& console, Job& job, const std::vector<std::string>& arguments = {});

}  // namespace framewise
