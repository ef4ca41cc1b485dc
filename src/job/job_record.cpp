/*
 * Holds the job's state in namespace-wide variables, stores texts cut to their field's capacity,
 * and resets all of that state to its defaults, such as 640 by 480 images.
 */
#include "job/job_record.h"

namespace framewise {

JobSettings job;
VarTable var_table;
std::string answer_line;
std::int16_t frame_answer = 0;
float value_answer = 0;
char confirm_answer = 0;
float current_value = 0;

void assign_text(Text& field, std::string_view text) { field.value.assign(text.substr(0, field.capacity)); }

void reset_job_record() {
  job = JobSettings{};
  var_table = VarTable{};
  answer_line.clear();
  frame_answer = 0;
  value_answer = 0;
  confirm_answer = 0;
  current_value = 0;
}

}  // namespace framewise
