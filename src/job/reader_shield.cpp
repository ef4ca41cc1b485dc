#include "job/reader_shield.h"

#include "job/utf8.h"

namespace framewise {
namespace {

constexpr char32_t first_shielded = 0xA1;
constexpr char32_t last_shielded = 0xFEFE;
constexpr char32_t shield_base = 0xF0000;
constexpr char32_t last_shield = shield_base + (last_shielded - first_shielded);

// What the reader rightly takes for whitespace in the range; handed to it
// as they are, as it asks about them without fault.
bool is_unicode_blank(char32_t c) {
  return c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x2060 ||
         c == 0x3000;
}

// Every character of `text` through `turn`; bytes that are no character
// stay as they are.
template <class Turn>
std::string each_character(std::string_view text, Turn turn) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length;
    const char32_t c = decode_utf8(text, at, length);
    if (length <= 1) {
      out += text[at++];
      continue;
    }
    append_utf8(out, turn(c));
    at += length;
  }
  return out;
}

}  // namespace

std::optional<unsigned> line_of_shield_character(std::string_view text) {
  unsigned line = 1;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length;
    const char32_t c = decode_utf8(text, at, length);
    if (length > 1 && c >= shield_base && c <= last_shield) return line;
    if (text[at] == '\n') ++line;
    at += length > 0 ? length : 1;
  }
  return std::nullopt;
}

std::string shield(std::string_view text) {
  return each_character(text, [](char32_t c) {
    return c >= first_shielded && c <= last_shielded && !is_unicode_blank(c) ? shield_base + (c - first_shielded) : c;
  });
}

std::string unshield(std::string_view text) {
  return each_character(
      text, [](char32_t c) { return c >= shield_base && c <= last_shield ? first_shielded + (c - shield_base) : c; });
}

}  // namespace framewise
