#include "dialogue/job_settings_questions.h"

#include <string_view>

#include "common/console_text.h"
#include "dialogue/answer_reading.h"

namespace framewise {
namespace {

void ask(std::string_view prompt) {
  write_text(prompt);
  read_answer_line();
}

// Taken whole, blanks included; an empty answer restores the default.
void ask_switch(std::string_view prompt, Text& field, std::string_view fixed_default) {
  ask(prompt);
  assign_text(field, answer_line.empty() ? fixed_default : std::string_view(answer_line));
}

}  // namespace

void ask_job_settings() {
  // An empty answer to a file name, resolution or count keeps the previous
  // interview's value.
  ask("\n Enter the name of the POV source file: ");
  scan_answer(job.scene_file);
  ask("\n Enter the name of the include file: ");
  scan_answer(job.include_file);
  ask("\n Enter the name of the batch file to be created: ");
  scan_answer(job.script_file);
  ask("\n Enter a 4 char. root to name the output files: ");
  scan_answer(job.frame_root);
  // Empty means no per-frame call, whatever the previous interview said.
  ask("\n Enter the name of the batch file to be executed: ");
  assign_text(job.frame_batch, answer_line);
  ask("\n What is the horizontal resoulution for this rendering [640]: ");
  scan_answer(job.width);
  ask("\n What is the vertical resolution for this rendering [480]: ");
  scan_answer(job.height);
  ask_switch("\n Change Quality parameter ???? [+q9] : ", job.quality_switch, default_quality_switch);
  ask_switch("\n Change abort parameter ???? [+x] : ", job.abort_switch, default_abort_switch);
  ask_switch("\n Change Status display parameter ???? [+v ] : ", job.status_switch, default_status_switch);
  ask_switch("\n Change anti-aliasing  parameter ???? [+a0.30] : ", job.antialias_switch, default_antialias_switch);
  ask("\n How many TOTAL Frames would you like to generate: ");
  scan_answer(job.total_frames);
  ask("\n How many variables are you going to describe: ");
  scan_answer(job.var_count);
  // The table has 16 entries; a larger count describes 16 variables.
  if (job.var_count > static_cast<std::int16_t>(max_vars)) job.var_count = max_vars;
  job.last_frame = static_cast<std::int16_t>(job.first_frame + job.total_frames - 1);
}

}  // namespace framewise
