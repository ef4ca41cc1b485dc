/*
 * Judges a DOS script by the ending of its name, returning empty as soon as the ending fits or
 * another warning covers the name, and otherwise words the message by how the kind was chosen.
 */
#include "output/review/script_kind_warning.h"

#include <string_view>

#include "output/review/script_name_warning.h"
#include "shared/text_format.h"

namespace framewise {

std::string script_kind_warning(const Job& job, bool kind_by_name) {
  const std::string_view name = job.settings.script_file.value;
  // The .sh test is case-sensitive, so a DOS script named RENDER.SH goes on to the checks below.
  if (job.script_shell != ScriptShell::dos || name.empty() || (kind_by_name && name.ends_with(".sh"))) return {};
  // A name that was cut, or that cannot be written, has a warning of its own.
  if (job.settings.script_file.cut() || script_name_refusal(job)) return {};
  if (name.size() >= 4) {
    std::string_view ending = name.substr(name.size() - 4);
    bool bat = ending[0] == '.';
    // Setting bit 0x20 turns a capital into its small letter, B (0x42) into b (0x62), so
    // RENDER.BAT passes as well.
    for (std::size_t i = 1; i < 4; ++i) bat = bat && (ending[i] | 0x20) == ".bat"[i];
    if (bat) return {};
  }
  if (!kind_by_name) {
    return format_text(
        "\n      Warning: the script's name (%s) does not end in .bat:\n"
        "      --shell=dos writes it as a DOS batch file.\n",
        {job.settings.script_file.value});
  }
  return format_text(
      "\n      Warning: the script's name (%s) ends neither in .bat nor in .sh:\n"
      "      it will be written as a DOS batch file. A name ending in .sh gives the\n"
      "      POSIX shell script.\n",
      {job.settings.script_file.value});
}

}  // namespace framewise
