// The TOML reader (toml++ 3.3) asks of each character it meets outside a
// string, and in a quoted key, whether it is whitespace, and for most
// characters from U+00A1 to U+FEFE that question reaches a branch it marks
// as unreachable: undefined behaviour on a job file that holds one there.
// So the reader never sees them: each is handed to it as a character of the
// private use area from U+F0000 on, one for one, which it takes as any
// other character and never asks about, and every text it gives back is
// turned back. A character counts as one either way, so the reader's lines
// and columns stand for the file's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framewise {

// The line of the first character that the file's text may not hold
// because the shield stands for characters with it (U+F0000 to U+FFE5D).
std::optional<unsigned> line_of_shield_character(std::string_view text);

// The text for the reader; bytes that are no UTF-8 stay as they are.
std::string shield(std::string_view text);

// A text the reader gave back, as the file holds it.
std::string unshield(std::string_view text);

}  // namespace framewise
