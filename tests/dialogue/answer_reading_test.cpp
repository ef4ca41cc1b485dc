/*
 * Checks how AnswerReader turns typed characters into lines, words, numbers and single characters,
 * and what it leaves unread. Typed puts a reader on a console of its own; after the reads,
 * pending() drains that same console, so a case can check both the value and the exact place where
 * reading stopped. Scans work on the line that read_answer_line took last, while read_number and
 * discard_pending_input work on the console directly. Targets start from recognisable values such
 * as 7 or "old", so a failed read shows as an unchanged target.
 */
#include "dialogue/answer_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "shared/program_end.h"
#include "support/text_console.h"

namespace framewise {
namespace {

// A reader on a typed text.
struct Typed {
  explicit Typed(std::string_view input) : console(input) {}

  // What is still pending after the reads.
  std::string pending() {
    // Draining consumes the input, so this comes after the reads under test; a second call would
    // give an empty text.
    std::string rest;
    for (int c = console.peek(); c != end_of_input; c = console.peek()) {
      rest.push_back(static_cast<char>(c));
      console.consume();
    }
    return rest;
  }

  // Declared before the reader, which is built on it: members are initialised in the order of
  // their declaration.
  testing::TextConsole console;
  AnswerReader reader{console};
};

template <class Read>
int status_of_end(Read read) {
  try {
    read();
  } catch (const ProgramEnd&) {
    return 0;
  }
  // The read came back without ending the program; -1 keeps that apart from status 0.
  return -1;
}

TEST(ReadAnswerLine, TakesOneLineWithoutItsLineEnd) {
  // A line holds at most 255 characters, and the excess is dropped up to and including its line
  // feed, so "next" is still read as a line of its own. A carriage return goes only when it stands
  // right before the line feed. The text with a zero byte needs its length of 11 spelled out, or
  // the string would end at "ab" and the case would lose its second half.
  struct Case {
    std::string input, line, rest;
  } cases[] = {
      {"scene.pov\nnext\n", "scene.pov", "next\n"},
      {"dos line\r\nnext", "dos line", "next"},
      {"cr\rinside\n", "cr\rinside", ""},
      {"\n", "", ""},
      {"last line without a line feed", "last line without a line feed", ""},
      {std::string("ab\0cd\nnext\n", 11), "ab", "next\n"},
      {std::string(255, 'a') + "\r\n", std::string(255, 'a'), ""},
      {std::string(300, 'b') + "dropped\nnext\n", std::string(255, 'b'), "next\n"},
  };
  for (const Case& c : cases) {
    Typed typed(c.input);
    typed.reader.read_answer_line();
    EXPECT_EQ(typed.reader.answer_line(), c.line) << c.input;
    EXPECT_EQ(typed.pending(), c.rest) << c.input;
  }
}

TEST(ReadAnswerLine, EndOfInputEndsTheProgramWithStatusZero) {
  Typed typed("");
  EXPECT_EQ(status_of_end([&] { typed.reader.read_answer_line(); }), 0);
}

TEST(ScanAnswer, WordsNumbersAndCharacters) {
  // The three scans share one line and each starts at its beginning. Words and numbers skip
  // leading blanks, the single character does not. The number is read from the whole line and not
  // from the cut word: "-00000000000000000001" gives a word of 15 characters, all zeros after the
  // sign, yet the number is -1.
  struct Case {
    std::string line;
    std::string word;     // from "old"
    std::int16_t number;  // from 7
    char first;           // from 'q'
  } cases[] = {
      {"", "old", 7, 'q'},
      {"   \t", "old", 7, ' '},
      {"  scene.pov extra", "scene.pov", 7, ' '},
      {"800x600", "800x600", 800, '8'},
      {"-12", "-12", -12, '-'},
      {"+5", "+5", 5, '+'},
      {"- 5", "-", 7, '-'},
      {"abc", "abc", 7, 'a'},
      {"32767", "32767", 32767, '3'},
      {"32768", "32768", 32767, '3'},
      {"65537", "65537", 32767, '6'},
      {"-32768", "-32768", -32768, '-'},
      {"-32769", "-32769", -32768, '-'},
      {"99999999999999999999", "999999999999999", 32767, '9'},
      {"-00000000000000000001", "-00000000000000", -1, '-'},
      {"yes", "yes", 7, 'y'},
  };
  for (const Case& c : cases) {
    Typed typed(c.line + "\n");
    typed.reader.read_answer_line();
    BoundedText word{15, "old"};
    std::int16_t number = 7;
    char first = 'q';
    typed.reader.scan_answer(word);
    typed.reader.scan_answer(number);
    typed.reader.scan_answer(first);
    EXPECT_EQ(word.value, c.word) << c.line;
    EXPECT_EQ(number, c.number) << c.line;
    EXPECT_EQ(first, c.first) << c.line;
  }
}

TEST(ScanAnswer, AWordLongerThanTheFieldIsCut) {
  Typed typed("verylongname.pov\n");
  typed.reader.read_answer_line();
  BoundedText root{5, ""};
  typed.reader.scan_answer(root);
  EXPECT_EQ(root.value, "veryl");
}

TEST(ReadNumber, IntegersLeaveWhatFollowsPending) {
  // Blanks and line feeds before a number are skipped. A sign without a digit is no number and
  // stays pending with what follows it. For 70000 the value stops at 32767, but all five digits
  // are consumed.
  struct Case {
    std::string input;
    std::int16_t value;  // from 7
    std::string rest;
  } cases[] = {
      {"12abc\n", 12, "abc\n"}, {"5 10\n", 5, " 10\n"}, {"\n\n  42\n", 42, "\n"}, {"x\n", 7, "x\n"},
      {"-x\n", 7, "-x\n"},      {"-3\n", -3, "\n"},     {"70000\n", 32767, "\n"}, {"1.5\n", 1, ".5\n"},
  };
  for (const Case& c : cases) {
    Typed typed(c.input);
    std::int16_t value = 7;
    typed.reader.read_number(value);
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(typed.pending(), c.rest) << c.input;
  }
}

TEST(ReadNumber, DecimalsFollowTheGrammarAndRoundOnceToFloat) {
  constexpr float largest = std::numeric_limits<float>::max();
  // An exponent counts only with a digit in it: "1e+" gives 1 and leaves "e+" pending. Values
  // beyond the range are held at the largest float of their sign, never infinity. In the halfway
  // case the last digit lies beyond a double's precision; without it the value is a tie, which
  // goes to the even neighbour 1.0.
  struct Case {
    std::string input;
    float value;  // from 7
    std::string rest;
  } cases[] = {
      {"2.5\n", 2.5f, "\n"},
      {"5.\n", 5.0f, "\n"},
      {".5\n", 0.5f, "\n"},
      {"-.25x\n", -0.25f, "x\n"},
      {".\n", 7.0f, ".\n"},
      {"1e\n", 1.0f, "e\n"},
      {"1e+\n", 1.0f, "e+\n"},
      {"1E3\n", 1000.0f, "\n"},
      {"2.5e-1 9\n", 0.25f, " 9\n"},
      {"+x\n", 7.0f, "+x\n"},
      {"0x10\n", 0.0f, "x10\n"},
      {"inf\n", 7.0f, "inf\n"},
      {"nan\n", 7.0f, "nan\n"},
      {"abc\n", 7.0f, "abc\n"},
      {"4.985006\n", 4.985006f, "\n"},
      // Halfway between two floats in decimal: rounding through a double
      // would land on the other side.
      {"1.00000005960464477539062500000001\n", 1.00000012f, "\n"},
      {"3.4028235e38\n", largest, "\n"},
      {"1e39\n", largest, "\n"},
      {"-1e999999\n", -largest, "\n"},
      {"1e-50\n", 0.0f, "\n"},
      {"1e-45\n", std::numeric_limits<float>::denorm_min(), "\n"},
  };
  for (const Case& c : cases) {
    Typed typed(c.input);
    float value = 7.0f;
    typed.reader.read_number(value);
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(typed.pending(), c.rest) << c.input;
  }
}

TEST(ReadNumber, EndOfInputWhileSkippingBlanksEndsTheProgram) {
  Typed blanks("  \n\n");
  EXPECT_EQ(status_of_end([&] {
              std::int16_t n = 0;
              blanks.reader.read_number(n);
            }),
            0);
  Typed nothing("");
  EXPECT_EQ(status_of_end([&] {
              float f = 0;
              nothing.reader.read_number(f);
            }),
            0);
}

TEST(ReadNumber, APendingNonNumberFailsEveryReadUntilDiscarded) {
  Typed typed("12abc\nnext\n");
  std::int16_t frame = 0;
  float value = 3.0f;
  // Takes 12 and stops at "abc", which both float reads then meet without consuming it.
  typed.reader.read_number(frame);
  typed.reader.read_number(value);
  typed.reader.read_number(value);
  EXPECT_EQ(frame, 12);
  EXPECT_EQ(value, 3.0f);
  // Without this the next answer line would be "abc".
  typed.reader.discard_pending_input();
  typed.reader.read_answer_line();
  EXPECT_EQ(typed.reader.answer_line(), "next");
}

TEST(DiscardPendingInput, DropsTheRestOfTheLineOnly) {
  Typed line("rest of line\nkept\n");
  line.reader.discard_pending_input();
  EXPECT_EQ(line.pending(), "kept\n");
  Typed unended("no line feed");
  // Meeting the end of input here must not throw ProgramEnd: nothing catches it, so the test would
  // fail.
  unended.reader.discard_pending_input();
  EXPECT_EQ(unended.pending(), "");
}

}  // namespace
}  // namespace framewise
