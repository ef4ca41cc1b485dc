#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {

void Dialogue::ask_job_settings(JobSettings& settings) {
  auto ask = [this](std::string_view prompt) {
    write_text(console_, prompt);
    answers_.read_answer_line();
  };
  // Taken whole, blanks included; an empty answer restores the default, not
  // the previous interview's answer.
  auto ask_switch = [&](std::string_view question, BoundedText& field, std::string_view fixed_default) {
    ask(format_text("\n Change %s ???? [%s] : ", {question, fixed_default}));
    field.assign(answers_.answer_line().empty() ? fixed_default : std::string_view(answers_.answer_line()));
  };

  // An empty answer to a file name, resolution or count keeps the previous
  // interview's value.
  ask("\n Enter the name of the POV source file: ");
  answers_.scan_answer(settings.scene_file);
  ask("\n Enter the name of the include file: ");
  answers_.scan_answer(settings.include_file);
  ask("\n Enter the name of the batch file to be created: ");
  answers_.scan_answer(settings.script_file);
  ask("\n Enter a 4 char. root to name the output files: ");
  answers_.scan_answer(settings.frame_root);
  // Empty means no per-frame call, whatever the previous interview said.
  ask("\n Enter the name of the batch file to be executed: ");
  settings.frame_batch.assign(answers_.answer_line());
  // The brackets show the value at start, not the previous answer.
  ask(format_text("\n What is the horizontal resoulution for this rendering [%d]: ", {default_width}));
  answers_.scan_answer(settings.width);
  ask(format_text("\n What is the vertical resolution for this rendering [%d]: ", {default_height}));
  answers_.scan_answer(settings.height);
  ask_switch("Quality parameter", settings.quality_switch, default_quality_switch);
  ask_switch("abort parameter", settings.abort_switch, default_abort_switch);
  ask_switch("Status display parameter", settings.status_switch, default_status_switch);
  ask_switch("anti-aliasing  parameter", settings.antialias_switch, default_antialias_switch);
  ask("\n How many TOTAL Frames would you like to generate: ");
  answers_.scan_answer(settings.total_frames);
  ask("\n How many variables are you going to describe: ");
  answers_.scan_answer(settings.var_count);
  // The table has 16 entries; a larger count describes 16 variables.
  if (settings.var_count > static_cast<std::int16_t>(max_vars)) settings.var_count = max_vars;
  settings.last_frame = static_cast<std::int16_t>(settings.first_frame + settings.total_frames - 1);
}

}  // namespace framewise
