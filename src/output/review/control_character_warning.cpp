/*
 * Runs the job's text answers, then its variable names, through one filter that appends to a
 * shared string, which stays empty when no answer holds a control character.
 */
#include "output/review/control_character_warning.h"

#include <string>
#include <string_view>

#include "job/job_file_fields.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
// control characters.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

void append_answer(std::string& out, std::string_view answer, const BoundedText& field) {
  std::string shown;
  for (char c : field.value) {
    if (!is_control(c)) {
      shown += c;
      continue;
    }
    shown += '^';
    // Escape, 0x1b, plus 0x40 gives 0x5b, the [ of ^[; 0x7f lies outside that scheme and becomes
    // ^?.
    shown += c == 0x7f ? '?' : static_cast<char>(c + '@');
  }
  // A control character takes two places in shown, so equal sizes mean there was none.
  if (shown.size() == field.value.size()) return;
  if (out.empty()) {
    out =
        "\n      Warning: these answers hold control characters (^[ is the escape that\n"
        "      an arrow key types), which no file name should hold:\n";
  }
  append_format(out, "        %s: \"%s\"\n", {answer, std::string_view(shown)});
}

}  // namespace

std::string control_character_warning(const Job& job) {
  const JobSettings& s = job.settings;
  std::string out;
  for (const JobFileField& field : job_file_fields) {
    if (field.text != nullptr) append_answer(out, field.label, s.*field.text);
  }
  for (int i = 0; i < s.var_count; ++i) {
    append_answer(out, format_text("the name of variable %d", {i + 1}), job.var_table[i].name);
  }
  return out;
}

}  // namespace framewise
