// One field of a job file changed in its text, every other byte kept: its
// comments, its layout and its variables' curves stand as they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "job/job_file_reading.h"

namespace framewise {

// Whether `key` names one of the job's own fields, which a setting changes.
bool is_job_field(std::string_view key);

// `text` with the field's value made `value`: in place where the file
// gives the field, on a line of its own after the job's fields where not.
// A count's value is written as a number where it is a whole one, as a
// string otherwise, so that reading the result says what is wrong with it.
// The fault where the text is no TOML.
std::optional<JobFileFault> set_field(std::string& text, std::string_view file_name, std::string_view key,
                                      std::string_view value);

}  // namespace framewise
