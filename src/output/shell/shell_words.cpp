/*
 * Quotes typed text for a shell script, or cuts it at blanks, in one pass.
 */
#include "output/shell/shell_words.h"

namespace framewise {

std::string shell_word(std::string_view text) {
  std::string word = "'";
  for (char c : text) {
    if (c == '\'') {
      word += "'\\''";
    } else if (c == '\r') {
      // Closed first, since single quotes would stop the reference expanding; the adjoining pieces
      // still make one word.
      word += '\'';
      word += shell_cr_reference;
      word += '\'';
    } else {
      word += c;
    }
  }
  word += '\'';
  return word;
}

std::vector<std::string_view> blank_separated_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  for (;;) {
    at = text.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return words;
    std::size_t end = text.find_first_of(" \t", at);
    if (end == std::string_view::npos) end = text.size();
    // Views into the caller's text, which must outlive them.
    words.push_back(text.substr(at, end - at));
    at = end;
  }
}

}  // namespace framewise
