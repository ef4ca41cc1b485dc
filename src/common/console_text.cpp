#include "common/console_text.h"

#include <string>

#include "common/line_ends.h"
#include "platform/console.h"

namespace framewise {
namespace {

std::string converted;

}  // namespace

void write_text(std::string_view text) {
  converted.clear();
  append_with_crlf(converted, text);
  console_write(converted);
}

void write_error_text(std::string_view text) {
  converted.clear();
  append_with_crlf(converted, text);
  console_write_error(converted);
}

}  // namespace framewise
