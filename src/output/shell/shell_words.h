// What the user typed, as words of a POSIX shell script: always literal,
// never read by the shell as syntax.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framewise {

// One literal word: in single quotes, where nothing is special, and each
// single quote of the text as '\'' (close, an escaped quote, reopen). A
// carriage return, which shellcheck refuses anywhere in a script, stands
// outside the quotes as "$framewise_cr", which the script defines first.
std::string shell_word(std::string_view text);

// How a word refers to the carriage return, and the script's definition of
// it, which stands before any word.
inline constexpr std::string_view shell_cr_reference = "\"$framewise_cr\"";
inline constexpr std::string_view shell_cr_definition = "framewise_cr=`printf '\\r'`\n";

// The text split at spaces and tabs into words; none for a blank text.
std::vector<std::string_view> blank_separated_words(std::string_view text);

}  // namespace framewise
