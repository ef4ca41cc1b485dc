#include "job/job_file_setting.h"

#include <charconv>
#include <cstdint>

#include "job/job_file_fields.h"
#include "job/job_file_text.h"

namespace framewise {
namespace {

const JobFileField* field_named(std::string_view key) {
  for (const JobFileField& field : job_file_fields) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

std::string value_text(std::string_view key, std::string_view value) {
  const JobFileField* field = field_named(key);
  if ((field != nullptr && field->count != nullptr) || key == frame_timeout_key || key == decimals_key ||
      key == fps_key) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size()) return std::to_string(number);
  }
  return toml_string(value);
}

}  // namespace

bool is_job_field(std::string_view key) {
  return field_named(key) != nullptr || key == image_type_key || key == frame_timeout_key || key == decimals_key ||
         key == fps_key;
}

std::optional<JobFileFault> set_field(std::string& text, std::string_view file_name, std::string_view key,
                                      std::string_view value) {
  FieldPlace place;
  if (std::optional<JobFileFault> fault = find_field(text, file_name, key, place)) return fault;
  if (place.found) {
    text.replace(place.begin, place.end - place.begin, value_text(key, value));
    return std::nullopt;
  }
  // A new line ends as the file's lines do.
  const std::size_t first_end = text.find('\n');
  const std::string line_end =
      first_end != std::string::npos && first_end > 0 && text[first_end - 1] == '\r' ? "\r\n" : "\n";
  std::string line = std::string(key) + " = " + value_text(key, value) + line_end;
  // A line is only ever put at a line's start, or at the end of a file
  // whose last line may want its line end; a byte-order mark starts none.
  const std::size_t mark = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  if (place.begin > mark && text[place.begin - 1] != '\n') line.insert(0, line_end);
  text.insert(place.begin, line);
  return std::nullopt;
}

}  // namespace framewise
