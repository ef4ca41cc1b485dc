/*
 * Checks how text is quoted as one shell word and how a switch line is split into words.
 */
#include "output/shell/shell_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framewise {
namespace {

// A quote inside closes the literal, adds an escaped quote and opens it again.
TEST(ShellWords, EveryTextIsOneLiteralWord) {
  struct Case {
    std::string text, word;
  } cases[] = {
      {"", "''"},
      {"ball.pov", "'ball.pov'"},
      {"it's", "'it'\\''s'"},
      {"'", "''\\'''"},
      {"$(touch X) `id` *;|\\", "'$(touch X) `id` *;|\\'"},
      {"-x", "'-x'"},
      {"a\rb", "'a'\"$framewise_cr\"'b'"},
  };
  for (const Case& c : cases) EXPECT_EQ(shell_word(c.text), c.word) << c.text;
}

TEST(ShellWords, SplitAtSpacesAndTabsOnly) {
  using Words = std::vector<std::string_view>;
  EXPECT_EQ(blank_separated_words(""), Words{});
  EXPECT_EQ(blank_separated_words(" \t "), Words{});
  EXPECT_EQ(blank_separated_words("+v "), Words{"+v"});
  // Quotes don't group words here. The outer parentheses stop the macro from splitting its
  // arguments at the list's commas.
  EXPECT_EQ(blank_separated_words("  post\t'a b'  *;x"), (Words{"post", "'a", "b'", "*;x"}));
}

}  // namespace
}  // namespace framewise
