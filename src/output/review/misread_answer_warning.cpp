/*
 * Writes one line for each misread answer under a shared heading, in the order given.
 */
#include "output/review/misread_answer_warning.h"

#include "shared/text_format.h"

namespace framewise {

std::string misread_answer_warning(const std::vector<MisreadAnswer>& misread) {
  if (misread.empty()) return {};
  std::string out = "\n      Warning: these answers are not read as typed:\n";
  for (const MisreadAnswer& m : misread) {
    // An empty bound selects the wording for a word; otherwise the bound's text ends the line and
    // explains the kept value.
    if (m.bound.empty()) {
      append_format(out, "        %s: \"%s\" is not a number, read as %s\n", {m.answer, m.typed, m.kept});
    } else {
      append_format(out, "        %s: %s is kept as %s, %s\n", {m.answer, m.typed, m.kept, m.bound});
    }
  }
  return out;
}

}  // namespace framewise
