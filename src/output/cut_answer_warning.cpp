/*
 * Gathers the answers that were shortened when stored into one warning, and writes it to the
 * console only if there are any. The fields add their lines to one string in turn.
 */
#include "output/cut_answer_warning.h"

#include <string>
#include <string_view>

#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

void append_cut(std::string& out, std::string_view answer, const BoundedText& field) {
  if (!field.cut()) return;
  // An empty string means no cut answer came before, so the heading is written once, with the
  // first. "+q11" in the 3-character quality switch gets a line, as "+q1" is kept.
  if (out.empty()) out = "\n      Warning: these answers are not kept whole:\n";
  append_format(out, "        %s: \"%s\" is kept as \"%s\"\n", {answer, without_blanks_around(field.typed), field});
}

}  // namespace

std::string cut_answer_warning(const Job& job) {
  const JobSettings& s = job.settings;
  std::string out;
  append_cut(out, "the POV source file", s.scene_file);
  append_cut(out, "the include file", s.include_file);
  append_cut(out, "the batch file to be created", s.script_file);
  append_cut(out, "the root of the output files", s.frame_root);
  append_cut(out, "the batch file to be executed", s.frame_batch);
  append_cut(out, "the quality parameter", s.quality_switch);
  append_cut(out, "the abort parameter", s.abort_switch);
  append_cut(out, "the status display parameter", s.status_switch);
  append_cut(out, "the anti-aliasing parameter", s.antialias_switch);
  // Only the first var_count entries are looked at, so a name left in a later slot gives no
  // warning.
  for (int i = 0; i < s.var_count; ++i) {
    append_cut(out, format_text("the name of variable %d", {i + 1}), job.var_table[i].name);
  }
  return out;
}

void show_cut_answer_warning(Console& console, const Job& job) {
  const std::string warning = cut_answer_warning(job);
  if (!warning.empty()) write_text(console, warning);
}

}  // namespace framewise
