#include "output/review/script_name_warning.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "output/render_switches.h"
#include "output/script_kind.h"
#include "output/shell/shell_words.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// An include name the shell script's frame folder cannot hold: an absolute
// one, or one that climbs out of the folder.
bool climbs_out(std::string_view name) {
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return true;
  }
  return false;
}
bool leaves_frame_folder(std::string_view name) { return name.starts_with('/') || climbs_out(name); }

bool starts_without_case(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const char c = text[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != start[i]) return false;
  }
  return true;
}

// A renderer switch that sets what the script's own animation loop sets:
// the frames and the clock (+K...), the part of the loop rendered (+SF,
// +EF), or the same as an option file's setting. The keys are upper case.
bool sets_the_animation(std::string_view word) {
  if (word.starts_with('+') || word.starts_with('-')) {
    word.remove_prefix(1);
    return starts_without_case(word, "K") || starts_without_case(word, "SF") || starts_without_case(word, "EF");
  }
  // An option file's form, one word as the renderer takes it: KEY=VALUE.
  for (std::string_view key : {"INITIAL_FRAME=", "FINAL_FRAME=", "INITIAL_CLOCK=", "FINAL_CLOCK=", "CLOCK=",
                               "SUBSET_START_FRAME=", "SUBSET_END_FRAME=", "CYCLIC_ANIMATION=", "FRAME_STEP="}) {
    if (starts_without_case(word, key)) return true;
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

std::optional<std::string> script_name_refusal(const Job& job) {
  const JobSettings& s = job.settings;
  if (s.script_file.value.empty()) return std::nullopt;  // no file to create: its own failure says so
  if (names_same_file(s.script_file.value, s.scene_file.value)) return "it is the POV source file";
  if (names_same_file(s.script_file.value, s.include_file.value)) return "it is the include file";
  if (job.script_shell == ScriptShell::dos && s.image_type == ImageType::png) {
    return "its images are to be PNG (image = \"png\"), which only the shell script renders";
  }
  if (job.script_shell != ScriptShell::sh && s.frame_timeout > 0) {
    return "its frames have a time limit (frame_timeout), which only the shell script keeps";
  }
  if (job.script_shell == ScriptShell::ini && s.var_count > 0 && s.include_file.value.empty()) {
    return "no include file is named, which the frames' values go into";
  }
  if (job.script_shell == ScriptShell::ini) {
    // An INI file's values stand in double quotes, which have no escape.
    for (const BoundedText* name : {&s.scene_file, &s.frame_root, &s.frame_batch}) {
      if (name->value.find('"') != std::string::npos) return "a name with a double quote cannot stand in an INI file";
    }
    if (s.include_file.value.find('"') != std::string::npos) {
      return "a name with a double quote cannot stand in an INI file";
    }
  }
  if (!script_kind(job.script_shell).include_in_frame_folder) return std::nullopt;
  if (leaves_frame_folder(s.include_file.value)) {
    return "the include file " + s.include_file.value + " lies outside the frame's folder";
  }
  // Images and their notes stand under the root's name, in this folder or
  // at an absolute path, never in a folder above.
  if (climbs_out(s.frame_root.value)) return "the image root " + s.frame_root.value + " climbs out of its folder";
  // Each frame renders in the whole job's animation loop, which the script
  // sets; a switch that set it too would make frames differ by how they
  // render.
  for (const BoundedText* field : render_switches(s)) {
    for (std::string_view word : blank_separated_words(field->value)) {
      if (sets_the_animation(word)) {
        return "the switch " + std::string(word) + " sets the animation, which the script sets for each frame";
      }
    }
  }
  return std::nullopt;
}

std::string script_name_warning(const Job& job) {
  const std::optional<std::string> reason = script_name_refusal(job);
  if (!reason) return "";
  return format_text(
      "\n      Warning: the batch file to be created (%s) cannot be written:\n"
      "        %s;\n        nothing will be written.\n",
      {job.settings.script_file.value, std::string_view(*reason)});
}

}  // namespace framewise
