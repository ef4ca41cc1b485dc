#include "job/reader_shield.h"

#include <cstdint>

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

// The well-formed UTF-8 character at `at`, its length in `length`; 0 length
// where the bytes are no character.
char32_t decode(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    length = 0;
    return 0;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      length = 0;
      return 0;
    }
    c = c << 6 | (byte(i) & 0x3F);
  }
  constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < shortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) length = 0;
  return c;
}

void encode(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Every character of `text` through `turn`; bytes that are no character
// stay as they are.
template <class Turn>
std::string each_character(std::string_view text, Turn turn) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length;
    const char32_t c = decode(text, at, length);
    if (length <= 1) {
      out += text[at++];
      continue;
    }
    encode(out, turn(c));
    at += length;
  }
  return out;
}

}  // namespace

std::optional<unsigned> line_of_shield_character(std::string_view text) {
  unsigned line = 1;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length;
    const char32_t c = decode(text, at, length);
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
