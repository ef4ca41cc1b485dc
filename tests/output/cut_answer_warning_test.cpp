#include "output/cut_answer_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "support/in_process.h"

namespace framewise {
namespace {

// The thirteen job answers, one variable named `name`, and leaving at the
// confirmation.
std::string answers(const std::string& scene, const std::string& root, const std::string& status_switch,
                    const std::string& name) {
  return scene + "\nv.inc\na.bat\n" + root + "\n\n\n\n\n\n" + status_switch + "\n\n3\n1\n" + name + "\n1 0\n3 1\ne\n";
}

TEST(CutAnswerWarning, NamesExactlyTheAnswersNotKeptWhole) {
  struct Case {
    std::string input;
    std::string expected;  // the warning's lines after its head; empty: no warning
  } cases[] = {
      // Blanks around an answer, a 5-character root and name, a switch whose
      // second blank is cut: all kept whole.
      {answers("  ball.pov  ", "ROOT5", "+v  ", "ABCDE"), ""},
      {answers("my ball.pov", "ROOT", "", "X"), "        the POV source file: \"my ball.pov\" is kept as \"my\"\n"},
      {answers("ball.pov", "SIXSIX", "+v0.5", "height"),
       "        the root of the output files: \"SIXSIX\" is kept as \"SIXSI\"\n"
       "        the status display parameter: \"+v0.5\" is kept as \"+v0\"\n"
       "        the name of variable 1: \"height\" is kept as \"heigh\"\n"},
  };
  for (const Case& c : cases) {
    const std::string output = testing::run_program_on(c.input).output;
    const std::string head = testing::crlf("\n      Warning: these answers are not kept whole:\n");
    const std::size_t at = output.find(head);
    if (c.expected.empty()) {
      EXPECT_EQ(at, std::string::npos) << c.input;
      continue;
    }
    ASSERT_NE(at, std::string::npos) << c.input;
    EXPECT_EQ(output.substr(at + head.size(), testing::crlf(c.expected).size()), testing::crlf(c.expected)) << c.input;
    // Before the confirmation, after the summary.
    EXPECT_LT(output.find("Step"), at);
    EXPECT_GT(output.find("Is this Ok"), at);
  }
}

// An empty answer keeps the previous interview's cut name, and the warning
// with it; a variable no longer described is no longer named.
TEST(CutAnswerWarning, FollowsWhatTheJobKeeps) {
  const std::string first = "my ball.pov\nv.inc\na.bat\nR\n\n\n\n\n\n\n\n3\n2\nX\n1 0\n3 1\nheight\n1 0\n3 1\nn\n";
  const std::string second = "\nv.inc\na.bat\nR\n\n\n\n\n\n\n\n3\n1\nX\n1 0\n3 1\ne\n";
  const std::string output = testing::run_program_on(first + second).output;
  const std::string cut_scene = testing::crlf("        the POV source file: \"my ball.pov\" is kept as \"my\"\n");
  const std::size_t in_first = output.find(cut_scene);
  ASSERT_NE(in_first, std::string::npos);
  EXPECT_NE(output.find(cut_scene, in_first + 1), std::string::npos);
  EXPECT_NE(output.find("the name of variable 2"), std::string::npos);
  EXPECT_EQ(output.find("the name of variable 2", output.find("Is this Ok") + 1), std::string::npos);
}

}  // namespace
}  // namespace framewise
