#include "common/console_text.h"

#include <string>

#include "common/line_ends.h"
#include "platform/console.h"

namespace framewise {
namespace {

// One buffer for every text, so that a prompt costs no allocation.
const std::string& converted(std::string_view text) {
  static std::string buffer;
  buffer.clear();
  append_with_crlf(buffer, text);
  return buffer;
}

}  // namespace

void write_text(std::string_view text) { console_write(converted(text)); }

void write_error_text(std::string_view text) { console_write_error(converted(text)); }

}  // namespace framewise
