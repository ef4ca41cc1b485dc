/*
 * Follows the scene's includes on disk to learn whether the job's include file is reached, and
 * compares that file's name with a fixed list. The first two warnings exclude each other, since a
 * scene that is not there cannot be searched. The name check runs independently and can add a
 * second warning.
 */
#include "output/review/scene_warning.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_reading.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

namespace fs = std::filesystem;

// The include files POV-Ray 3.7 brings in its own library.
constexpr std::string_view library_names[] = {
    "arrays.inc",    "chars.inc",      "colors.inc",   "consts.inc",  "debug.inc",   "finish.inc",    "functions.inc",
    "glass.inc",     "glass_old.inc",  "golds.inc",    "ior.inc",     "logo.inc",    "makegrass.inc", "math.inc",
    "meshmaker.inc", "metals.inc",     "rad_def.inc",  "rand.inc",    "screen.inc",  "shapes.inc",    "shapes2.inc",
    "shapes3.inc",   "shapes_old.inc", "shapesq.inc",  "skies.inc",   "stage1.inc",  "stars.inc",     "stdcam.inc",
    "stdinc.inc",    "stoneold.inc",   "stones.inc",   "stones1.inc", "stones2.inc", "strings.inc",   "sunpos.inc",
    "textures.inc",  "transforms.inc", "woodmaps.inc", "woods.inc"};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

// The names a text includes by a literal name: #include "NAME", blanks
// allowed after the # and before the quote.
std::vector<std::string> included_names(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
    std::size_t i = at + 1;
    auto skip_blanks = [&] {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skip_blanks();
    // i is at most text.size() here, which compare accepts; a tail shorter than the word simply
    // does not match.
    if (text.compare(i, 7, "include") != 0) continue;
    i += 7;
    skip_blanks();
    if (i >= text.size() || text[i] != '"') continue;
    // Stopping at a line end as well keeps an unclosed quote from taking the following lines into
    // the name.
    const std::size_t end = text.find_first_of("\"\n", i + 1);
    if (end == std::string_view::npos || text[end] != '"' || end == i + 1) continue;
    // In #include "a.inc" with the # at 0, the quotes are at 9 and 15, so 15 - 9 - 1 = 5
    // characters are taken from 10 on.
    names.emplace_back(text.substr(i + 1, end - i - 1));
  }
  return names;
}

// Whether the scene, or a file it includes that stands beside it, includes
// the job's include file. Names compare as the script's system compares
// them: DOS takes any case.
bool includes_the_include_file(const Job& job) {
  const bool any_case = job.script_shell == ScriptShell::dos;
  // Normalizing makes ./a.inc equal to a.inc. Only the text of the paths is compared, so neither
  // file has to exist.
  const auto same = [any_case](const std::string& a, const std::string& b) {
    const std::string x = fs::path(a).lexically_normal().string();
    const std::string y = fs::path(b).lexically_normal().string();
    return any_case ? lower(x) == lower(y) : x == y;
  };
  // Names found in nested includes are resolved against this folder too, not against that of the
  // file naming them. For a scene given without a folder it is empty, and names stay as written.
  const fs::path folder = fs::path(job.settings.scene_file.value).parent_path();
  std::vector<fs::path> unread{job.settings.scene_file.value};
  std::set<fs::path> seen;
  while (!unread.empty()) {
    const fs::path file = unread.back();
    unread.pop_back();
    std::string text;
    // The insert comes first, so files that include each other are read once and the loop ends. A
    // file that cannot be read is passed over.
    if (!seen.insert(file.lexically_normal()).second || read_whole_file(file.string(), text) != 0) continue;
    for (const std::string& name : included_names(text)) {
      // Tested before the name is queued for reading, so the include file counts as found even if
      // it does not exist yet.
      if (same(name, job.settings.include_file.value)) return true;
      unread.push_back(fs::path(name).is_absolute() ? fs::path(name) : folder / name);
    }
  }
  return false;
}

}  // namespace

std::string scene_warning(const Job& job) {
  const JobSettings& s = job.settings;
  std::string out;
  std::error_code error;
  // With an error code the call returns false instead of throwing, so a path that cannot be
  // examined is warned of like a missing one.
  if (!s.scene_file.value.empty() && !fs::is_regular_file(s.scene_file.value, error)) {
    append_format(out,
                  "\n      Warning: the POV source file (%s) is not in this folder, where the\n"
                  "      script renders it: no frame renders until it is.\n",
                  {s.scene_file.value});
  } else if (!s.scene_file.value.empty() && !s.include_file.value.empty() && !includes_the_include_file(job)) {
    append_format(out,
                  "\n      Warning: the POV source file (%s) never includes %s, which the\n"
                  "      script writes each frame's values into: every frame would be the same\n"
                  "      picture. A line #include \"%s\" in the scene reads them.\n",
                  {s.scene_file.value, s.include_file.value, s.include_file.value});
  }
  // Folders and case are ignored whatever the script's kind: inc/Colors.INC is looked up as
  // colors.inc, so the list must stay in lower case.
  const std::string own = lower(fs::path(s.include_file.value).filename().string());
  if (std::find(std::begin(library_names), std::end(library_names), own) != std::end(library_names)) {
    append_format(out,
                  "\n      Warning: the include file (%s) has the name of one of POV-Ray's own\n"
                  "      include files, which the job's file would hide from the scene.\n",
                  {s.include_file.value});
  }
  return out;
}

}  // namespace framewise
