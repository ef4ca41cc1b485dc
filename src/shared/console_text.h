// The program's texts on the screen and on standard error. Texts are
// composed with "\n"; they leave with CR LF line ends.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace framewise {

void write_text(Console& console, std::string_view text);
void write_error_text(Console& console, std::string_view text);

}  // namespace framewise
