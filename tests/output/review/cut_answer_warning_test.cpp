#include "output/review/cut_answer_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "support/in_process.h"
#include "support/interview_answers.h"

namespace framewise {
namespace {

using testing::InterviewAnswers;

// The warning's lines after its head in an interview left at the
// confirmation; checks that it stands between the summary and the
// confirmation. Empty: no warning.
std::string warned(InterviewAnswers answers) {
  answers.confirmation = "e";
  const std::string output = testing::run_program_on(answers.text()).output;
  const std::string head = testing::crlf("\n      Warning: these answers are not kept whole:\n");
  const std::size_t at = output.find(head);
  if (at == std::string::npos) return "";
  EXPECT_LT(output.find("Step"), at);
  const std::size_t end = output.find("Is this Ok", at);
  EXPECT_NE(end, std::string::npos);
  std::string lines = output.substr(at + head.size(), end - at - head.size());
  lines = lines.substr(0, lines.find("\r\n\r\n"));  // the next warning's
  return lines.substr(0, lines.find_last_not_of("\r\n ") + 1) + "\r\n";
}

// Every answer the warning names, cut alone: a line of the warning that
// went missing, or named another field, fails its row.
TEST(CutAnswerWarning, NamesEachAnswerNotKeptWhole) {
  const std::string batch(80, 'B');
  struct Case {
    void (*cut)(InterviewAnswers&, const std::string& batch);
    std::string line;
  } cases[] = {
      {[](InterviewAnswers& a, const std::string&) { a.scene = "my ball.pov"; },
       "the POV source file: \"my ball.pov\" is kept as \"my\""},
      {[](InterviewAnswers& a, const std::string&) { a.include = "sixteen-chars.inc"; },
       "the include file: \"sixteen-chars.inc\" is kept as \"sixteen-chars.i\""},
      {[](InterviewAnswers& a, const std::string&) { a.script = "b long.bat"; },
       "the batch file to be created: \"b long.bat\" is kept as \"b\""},
      {[](InterviewAnswers& a, const std::string&) { a.root = "SIXSIX"; },
       "the root of the output files: \"SIXSIX\" is kept as \"SIXSI\""},
      {[](InterviewAnswers& a, const std::string& b) { a.batch = b; },
       "the batch file to be executed: \"" + batch + "\" is kept as \"" + batch.substr(0, 79) + "\""},
      {[](InterviewAnswers& a, const std::string&) { a.quality = "+q10"; },
       "the quality parameter: \"+q10\" is kept as \"+q1\""},
      {[](InterviewAnswers& a, const std::string&) { a.abort = "+x00"; },
       "the abort parameter: \"+x00\" is kept as \"+x0\""},
      {[](InterviewAnswers& a, const std::string&) { a.status = "+v0.5"; },
       "the status display parameter: \"+v0.5\" is kept as \"+v0\""},
      {[](InterviewAnswers& a, const std::string&) { a.antialias = "+a0.3000"; },
       "the anti-aliasing parameter: \"+a0.3000\" is kept as \"+a0.300\""},
      {[](InterviewAnswers& a, const std::string&) {
         a.variables = {{"X"}, {"height"}};
       },
       "the name of variable 2: \"height\" is kept as \"heigh\""},
  };
  for (const Case& c : cases) {
    InterviewAnswers answers;
    c.cut(answers, batch);
    EXPECT_EQ(warned(answers), testing::crlf("        " + c.line + "\n")) << c.line;
  }
}

// Blanks around an answer, answers that fill their fields, and a switch
// whose trailing blank is cut are all kept whole.
TEST(CutAnswerWarning, KeepsQuietWhenEveryAnswerIsWhole) {
  InterviewAnswers answers;
  answers.scene = "  ball.pov  ";
  answers.root = "ROOT5";
  answers.status = "+v  ";
  answers.batch = std::string(79, 'B');
  answers.variables = {{"ABCDE"}};
  EXPECT_EQ(warned(answers), "");
}

// An empty answer keeps the previous interview's cut name, and the warning
// with it; a variable no longer described is no longer named.
TEST(CutAnswerWarning, FollowsWhatTheJobKeeps) {
  InterviewAnswers first;
  first.scene = "my ball.pov";
  first.variables = {{"X"}, {"height"}};
  first.confirmation = "n";
  InterviewAnswers second;
  second.scene = "";
  second.confirmation = "e";
  const std::string output = testing::run_program_on(first.text() + second.text()).output;
  const std::string cut_scene = testing::crlf("        the POV source file: \"my ball.pov\" is kept as \"my\"\n");
  const std::size_t in_first = output.find(cut_scene);
  ASSERT_NE(in_first, std::string::npos);
  EXPECT_NE(output.find(cut_scene, in_first + 1), std::string::npos);
  EXPECT_NE(output.find("the name of variable 2"), std::string::npos);
  EXPECT_EQ(output.find("the name of variable 2", output.find("Is this Ok") + 1), std::string::npos);
}

}  // namespace
}  // namespace framewise
