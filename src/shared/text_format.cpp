/*
 * Expands a text's placeholders in one scan from left to right, each taking the next argument and
 * checking its kind. A wrong kind, or too few or too many arguments, throws std::logic_error;
 * `out` then keeps whatever was appended before the mismatch was met.
 */
#include "shared/text_format.h"

#include <stdexcept>

#include "shared/number_format.h"

namespace framewise {
namespace {

const FormatArg& take(const FormatArg*& next, const FormatArg* end, FormatArg::Kind kind) {
  if (next == end || next->kind != kind) throw std::logic_error("format text and arguments disagree");
  return *next++;
}

// As printf pads: the width counts the sign.
void append_integer(std::string& out, int value, std::size_t width) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : static_cast<long>(value));
  if (value < 0) out.push_back('-');
  std::size_t used = digits.size() + (value < 0 ? 1 : 0);
  // The zeros go between sign and digits: -5 at width 3 has used 2, so one zero is added and the
  // text is -05. A longer number is never cut.
  if (used < width) out.append(width - used, '0');
  out.append(digits);
}

}  // namespace

void append_format(std::string& out, std::string_view format, std::initializer_list<FormatArg> args) {
  const FormatArg* next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    std::string_view rest = format.substr(i);
    if (rest.starts_with("%s")) {
      out.append(take(next, args.end(), FormatArg::Kind::text).text);
      i += 1;
    } else if (rest.starts_with("%d")) {
      append_integer(out, take(next, args.end(), FormatArg::Kind::integer).integer, 1);
      // Skips all but one character of the placeholder; the loop's own ++i passes the last.
      i += 1;
    } else if (rest.starts_with("%03d")) {
      append_integer(out, take(next, args.end(), FormatArg::Kind::integer).integer, 3);
      i += 3;
    } else if (rest.starts_with("%.0f") || rest.starts_with("%.2f")) {
      char buffer[max_fixed_length];
      // The branch admits only '0' or '2' here, the two counts format_fixed takes.
      int decimals = rest[2] - '0';
      char* end = format_fixed(buffer, take(next, args.end(), FormatArg::Kind::number).number, decimals);
      out.append(buffer, end);
      i += 3;
    } else {
      out.push_back(format[i]);
    }
  }
  if (next != args.end()) throw std::logic_error("format text and arguments disagree");
}

std::string format_text(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  append_format(out, format, args);
  return out;
}

}  // namespace framewise
