// A job as the text of a job file, which reads back as the same job: every
// value the same 32-bit float, so that the script written from the file has
// the same bytes as the one written from the job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "job/job_record.h"

namespace framewise {

// The file's text, with "\n" line ends.
std::string job_file_text(const Job& job);

// A text as a TOML string: every byte as it is but for the quote, the
// backslash and the control characters, which the format writes escaped.
std::string toml_string(std::string_view text);

// A job file is UTF-8 text; an answer typed in another encoding cannot be
// saved as it was typed. The first such answer, named as the file names it.
std::optional<std::string> answer_not_utf8(const Job& job);

}  // namespace framewise
