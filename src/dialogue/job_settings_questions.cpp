#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue/dialogue.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {

namespace {

constexpr std::string_view number_range = "a 16-bit limit";

}  // namespace

void Dialogue::note_count(std::string_view answer, const TypedNumber& typed, int kept, std::string_view bound) {
  if (typed.text.empty()) return;  // nothing typed: the value stands
  if (typed.is_number && std::strtoll(typed.text.c_str(), nullptr, 10) == kept) return;
  misread_.push_back(
      {std::string(answer), typed.text, std::to_string(kept), typed.is_number ? std::string(bound) : std::string()});
}

void Dialogue::ask_job_settings(JobSettings& settings) {
  misread_.clear();
  stuck_ = false;
  auto ask = [this](std::string_view prompt) {
    write_text(console_, prompt);
    answers_.read_answer_line();
  };
  // Taken whole, blanks included; an empty answer restores the default, not
  // the previous interview's answer, unless a job file's answers are
  // edited: then it keeps the answer, which the brackets show.
  auto ask_switch = [&](std::string_view question, BoundedText& field, std::string_view fixed_default) {
    const std::string kept = editing_ ? field.value : std::string(fixed_default);
    ask(format_text("\n Change %s ???? [%s] : ", {question, kept}));
    field.assign(answers_.answer_line().empty() ? std::string_view(kept) : std::string_view(answers_.answer_line()));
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
  // Empty means no per-frame call, whatever the previous interview said;
  // an edited job file's call stays.
  ask("\n Enter the name of the batch file to be executed: ");
  if (!editing_ || !answers_.answer_line().empty()) settings.frame_batch.assign(answers_.answer_line());
  // The brackets show the value at start, not the previous answer; an
  // edited job file's, which an empty answer keeps.
  ask(format_text("\n What is the horizontal resoulution for this rendering [%d]: ",
                  {editing_ ? settings.width : default_width}));
  TypedNumber typed = answers_.scan_answer(settings.width);
  note_count("the horizontal resolution", typed, settings.width, number_range);
  ask(format_text("\n What is the vertical resolution for this rendering [%d]: ",
                  {editing_ ? settings.height : default_height}));
  typed = answers_.scan_answer(settings.height);
  note_count("the vertical resolution", typed, settings.height, number_range);
  ask_switch("Quality parameter", settings.quality_switch, default_quality_switch);
  ask_switch("abort parameter", settings.abort_switch, default_abort_switch);
  ask_switch("Status display parameter", settings.status_switch, default_status_switch);
  ask_switch("anti-aliasing  parameter", settings.antialias_switch, default_antialias_switch);
  ask("\n How many TOTAL Frames would you like to generate: ");
  typed = answers_.scan_answer(settings.total_frames);
  note_count("the number of frames", typed, settings.total_frames, number_range);
  ask("\n How many variables are you going to describe: ");
  typed = answers_.scan_answer(settings.var_count);
  // The table has 16 entries; a larger count describes 16 variables.
  if (settings.var_count > static_cast<std::int16_t>(max_vars)) settings.var_count = max_vars;
  // A count below the 16-bit range is held at its end, as every count is.
  note_count("the number of variables", typed, settings.var_count,
             settings.var_count == INT16_MIN ? number_range : "the most a job describes");
}

}  // namespace framewise
