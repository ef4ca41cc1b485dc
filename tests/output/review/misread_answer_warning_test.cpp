/*
 * Checks the exact text listing misread answers, and that an empty list gives no text.
 */
#include "output/review/misread_answer_warning.h"

#include <gtest/gtest.h>

namespace framewise {
namespace {

TEST(MisreadAnswerWarning, NamesEachAnswerWithWhatWasKept) {
  EXPECT_EQ(misread_answer_warning({}), "");
  // An empty fourth text goes with the not-a-number wording; a filled one ends its line as the
  // limit.
  EXPECT_EQ(misread_answer_warning({{"the number of frames", "ten", "0", ""},
                                    {"the ending frame of variable 2", "30", "10", "the last frame"}}),
            "\n      Warning: these answers are not read as typed:\n"
            "        the number of frames: \"ten\" is not a number, read as 0\n"
            "        the ending frame of variable 2: 30 is kept as 10, the last frame\n");
}

}  // namespace
}  // namespace framewise
