// Texts are composed with "\n"; every line end the program writes, on screen
// and in the script, is CR LF. This is the one place that turns one into the
// other.
#pragma once

#include <string>
#include <string_view>

namespace framewise {

std::string with_crlf(std::string_view text);

}  // namespace framewise
