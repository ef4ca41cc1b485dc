// The placeholders of the program's texts: %s a text unchanged, %d a signed
// integer, %03d one padded with zeros to three digits, %.0f and %.2f a fixed
// number (see number_format.h). Anything else stands as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace framewise {

struct FormatArg {
  enum class Kind { text, integer, number };
  FormatArg(std::string_view value) : kind(Kind::text), text(value) {}
  FormatArg(const std::string& value) : kind(Kind::text), text(value) {}
  FormatArg(int value) : kind(Kind::integer), integer(value) {}
  FormatArg(float value) : kind(Kind::number), number(value) {}

  Kind kind;
  std::string_view text;
  int integer = 0;
  float number = 0;
};

void append_format(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);
std::string format_text(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace framewise
