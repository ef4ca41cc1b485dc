/*
 * Gathers one line for each cut answer, first from the settings' text fields in the table's order,
 * then from the names of the variables in use.
 */
#include "output/review/cut_answer_warning.h"

#include <string>
#include <string_view>

#include "job/job_file_fields.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

void append_cut(std::string& out, std::string_view answer, const BoundedText& field) {
  if (!field.cut()) return;
  // The heading waits for the first cut field, so an empty result means nothing was cut.
  if (out.empty()) out = "\n      Warning: these answers are not kept whole:\n";
  append_format(out, "        %s: \"%s\" is kept as \"%s\"\n",
                {answer, without_blanks_around(field.typed), field.value});
}

}  // namespace

std::string cut_answer_warning(const Job& job) {
  const JobSettings& s = job.settings;
  std::string out;
  for (const JobFileField& field : job_file_fields) {
    // Table entries with a null text member have no BoundedText to check.
    if (field.text != nullptr) append_cut(out, field.label, s.*field.text);
  }
  for (int i = 0; i < s.var_count; ++i) {
    append_cut(out, format_text("the name of variable %d", {i + 1}), job.var_table[i].name);
  }
  return out;
}

}  // namespace framewise
