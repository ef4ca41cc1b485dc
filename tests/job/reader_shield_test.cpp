#include "job/reader_shield.h"

#include <gtest/gtest.h>

#include <string>

namespace framewise {
namespace {

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    out += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    out += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
            static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return out;
}

// Every character the reader could meet, one at a time: what it is handed
// lies outside the range it cannot ask about (unless the reader takes it
// for whitespace), and turns back into the character itself.
TEST(ReaderShield, EveryCharacterIsHandedOverSafelyAndTurnsBack) {
  for (char32_t c = 1; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c >= 0xF0000 && c <= 0xFFE5D) continue;  // the shield's own, refused
    const std::string text = utf8(c);
    const std::string handed = shield(text);
    ASSERT_EQ(unshield(handed), text) << std::hex << static_cast<unsigned>(c);
    if (c >= 0xA1 && c <= 0xFEFE && handed == text) {
      ASSERT_TRUE(c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
                  c == 0x2060 || c == 0x3000)
          << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(ReaderShield, BytesThatAreNoCharacterStayAndTheShieldsOwnAreFound) {
  const std::string broken = "a\xC3\n\xE2\x82 \xF0\x9F\x98\n\xC0\x80\xED\xA0\x80\xFF";
  EXPECT_EQ(shield(broken), broken);
  EXPECT_EQ(unshield(broken), broken);
  EXPECT_EQ(line_of_shield_character("a = 1\nb = 2\n"), std::nullopt);
  EXPECT_EQ(line_of_shield_character("a = 1\nb = \"" + utf8(0xF0000) + "\"\n"), 2u);
  EXPECT_EQ(line_of_shield_character("\n\n" + utf8(0xFFE5D)), 3u);
  EXPECT_EQ(line_of_shield_character(utf8(0xFFE5E) + utf8(0xEFFFF)), std::nullopt);
}

}  // namespace
}  // namespace framewise
