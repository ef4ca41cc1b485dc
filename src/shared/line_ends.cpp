/*
 * Copies the run before each line feed, adds CR LF, and leaves the tail unended.
 */
#include "shared/line_ends.h"

namespace framewise {
namespace {

void append_with_crlf(std::string& out, std::string_view text) {
  for (;;) {
    std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      out.append(text);
      return;
    }
    // A CR already there is copied too: converting "a\r\n" gives "a\r\r\n", so convert once.
    out.append(text.substr(0, lf));
    out.append("\r\n");
    text.remove_prefix(lf + 1);
  }
}

}  // namespace

std::string with_crlf(std::string_view text) {
  std::string out;
  append_with_crlf(out, text);
  return out;
}

}  // namespace framewise
