#include "output/script_name_warning.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "output/script_kind.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// An include name the shell script's frame folder cannot hold: an absolute
// one, or one that climbs out of the folder.
bool leaves_frame_folder(std::string_view name) {
  if (name.starts_with('/')) return true;
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return true;
  }
  return false;
}

}  // namespace

bool names_same_file(const std::string& first, const std::string& second) {
  const std::filesystem::path a = first;
  const std::filesystem::path b = second;
  std::error_code error;  // a name that names nothing yet is no other file
  return a.lexically_normal() == b.lexically_normal() || std::filesystem::equivalent(a, b, error);
}

std::optional<std::string> script_name_fault(const Job& job) {
  const JobSettings& s = job.settings;
  if (s.script_file.value.empty()) return std::nullopt;  // no file to create: its own failure says so
  if (names_same_file(s.script_file.value, s.scene_file.value)) return "it is the POV source file";
  if (names_same_file(s.script_file.value, s.include_file.value)) return "it is the include file";
  if (script_kind(job.script_shell).include_in_frame_folder && leaves_frame_folder(s.include_file.value)) {
    return "the include file " + s.include_file.value + " lies outside the frame's folder";
  }
  return std::nullopt;
}

std::string script_name_warning(const Job& job) {
  const std::optional<std::string> fault = script_name_fault(job);
  if (!fault) return "";
  return format_text(
      "\n      Warning: the batch file to be created (%s) cannot be written:\n"
      "        %s;\n        nothing will be written.\n",
      {job.settings.script_file, std::string_view(*fault)});
}

}  // namespace framewise
