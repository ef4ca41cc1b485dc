/*
 * Runs the whole program on typed input and checks how it ends: by the answer to the confirmation,
 * by the end of the input or by an exception nobody expected. The inputs are made from one
 * prepared interview followed by an answer such as "y\n", and are chained to make several rounds.
 * Tests that may write a script use the scratch folder and look for a.bat by its relative name;
 * the exception test stops at the second question, before a script is due.
 */
#include "flow/interview_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "flow/program.h"
#include "support/in_process.h"
#include "support/interview_answers.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

using testing::run_program_on;

// One interview up to its confirmation: a 2-frame job with one variable,
// script a.bat.
std::string interview_answers(const std::string& script = "a.bat",
                              std::vector<testing::VariableAnswers> variables = {{"X", "1 0", "2 1"}}) {
  // The confirmation is left empty so that each test can append its own answer, or a further
  // interview after "n\n".
  testing::InterviewAnswers answers;
  answers.script = script;
  answers.frames = "2";
  answers.variables = std::move(variables);
  answers.confirmation = "";
  return answers.text();
}
const std::string interview = interview_answers();
// Counting this text in the output gives the number of interviews started; counting the
// confirmation gives the number that reached their end.
const std::string first_prompt = "\r\n Enter the name of the POV source file: ";
const std::string confirmation =
    "\r\n\r\n                Is this Ok  ????\r\n\r\n"
    "                Press:   [y]es  to create batch file and exit\r\n"
    "                         [n]o   to reenter the above parameters\r\n"
    "                         [e]xit to ah ... exit\r\n"
    "                          ";

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

using InterviewLoop = testing::ScratchFolder;

// The first character decides, in either case: "Yes please" counts as y, while " y" begins with a
// blank and ends the program without a script. Only n leads to another interview.
TEST_F(InterviewLoop, TheConfirmationDecides) {
  struct Case {
    std::string input;
    // The two differ only when the input runs out in the middle of an interview, as in the last
    // row.
    std::size_t started, confirmed;
    bool written;
  } cases[] = {
      {interview + "y\n", 1, 1, true},
      {interview + "Yes please\n", 1, 1, true},
      {interview + "e\n", 1, 1, false},
      {interview + "E\n", 1, 1, false},
      {interview + "x\n", 1, 1, false},
      {interview + " y\n", 1, 1, false},
      {interview + "\n", 1, 1, false},
      {interview + "n\n" + interview + "y\n", 2, 2, true},
      {interview + "N\n" + interview + "e\n", 2, 2, false},
      // After n an empty answer repeats it: a fourth interview starts, and
      // the input ends at its first question.
      {interview + "n\n" + interview + "\n" + interview + "\n", 4, 3, false},
  };
  for (const Case& c : cases) {
    // The rows share one folder, so a script left by the row before would pass for this row's.
    // Removing a file that is not there is no error.
    std::filesystem::remove("a.bat");
    testing::Run run = run_program_on(c.input);
    // Leaving without a script is a normal ending, so every row expects 0.
    EXPECT_EQ(run.status, 0) << c.input;
    EXPECT_EQ(count(run.output, first_prompt), c.started) << c.input;
    EXPECT_EQ(count(run.output, confirmation), c.confirmed) << c.input;
    EXPECT_EQ(std::filesystem::exists("a.bat"), c.written) << c.input;
  }
}

TEST_F(InterviewLoop, TheEndOfInputAfterAnyAnswerEndsTheProgramQuietly) {
  std::string full = interview + "y\n";
  // The loop ends before the full length, so the closing "y\n" is never complete and no round may
  // write a script. The longest input used stops right at the confirmation.
  for (std::size_t end = 0; end < full.size(); ++end) {
    // Cuts only at the empty input and just after a line end, so that each input holds whole
    // answers.
    if (end > 0 && full[end - 1] != '\n') continue;
    testing::Run run = run_program_on(full.substr(0, end));
    EXPECT_EQ(run.status, 0) << end;
    // Prompts end in blanks with the cursor waiting after them, so a line end here would mean that
    // something was printed after the last prompt.
    EXPECT_FALSE(run.output.ends_with("\r\n")) << "a prompt is the last thing shown: " << end;
    EXPECT_FALSE(std::filesystem::exists("a.bat")) << end;
  }
}

// Empty lines keep the earlier answers in the second interview; only the variable's start and end
// are typed again.
TEST_F(InterviewLoop, ASecondInterviewKeepsTheFirstOnesAnswers) {
  testing::Run run = run_program_on(interview + "n\n" + std::string(13, '\n') + "\n1 0\n2 1\ny\n");
  EXPECT_EQ(run.status, 0);
  std::string script = file_text("a.bat");
  EXPECT_NE(script.find("+is.pov +oR001.TGA \r\n"), std::string::npos) << script;
  // The end is value 1 at frame 2, printed as 1.00. The name X and the file v.inc were typed only
  // in the first interview.
  EXPECT_NE(script.find("echo #declare X = 1.00 > v.inc\r\n"), std::string::npos) << script;
}

// A console whose input fails with an exception once the answers are read:
// a fault that neither the dialogue nor the writer expects.
class FaultyConsole : public testing::TextConsole {
 public:
  FaultyConsole(const std::string& input, std::function<void()> fault) : TextConsole(input), fault_(std::move(fault)) {}

 protected:
  // Zero bytes mean that the typed input is used up. The fault is thrown from inside the program's
  // own read, so it passes through the dialogue on its way out.
  std::size_t receive(char* buffer, std::size_t size) override {
    std::size_t got = TextConsole::receive(buffer, size);
    if (got == 0) fault_();
    return got;
  }

 private:
  std::function<void()> fault_;
};

// The three rows are an exception with a text of its own, one whose text comes from the standard
// library, and a thrown int, which has no text to show.
TEST(OneCatcher, AnUnexpectedFaultEndsWithOneLineAndStatus70) {
  struct Case {
    std::function<void()> fault;
    std::string errors;
  } cases[] = {
      {[] { throw std::length_error("provoked"); }, "framewise: internal error: provoked\r\n"},
      {[] { throw std::bad_alloc(); }, "framewise: internal error: std::bad_alloc\r\n"},
      {[] { throw 7; }, "framewise: internal error: an exception of unknown type\r\n"},
  };
  for (const Case& c : cases) {
    FaultyConsole console("s.pov\n", c.fault);
    Job job;
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, job), 70);
    EXPECT_EQ(console.errors, c.errors);
    // Restoring has to happen on the way out of an exception too, and not a second time in the
    // ordinary cleanup.
    EXPECT_EQ(console.restores, 1) << "the terminal is given back once";
  }
}

TEST_F(InterviewLoop, EveryOtherEndingGivesTheTerminalBackOnce) {
  // In order: a script written, an exit by choice, input that ends early, and a script that cannot
  // be created because the scratch folder has no folder "no".
  const std::string inputs[] = {interview + "y\n", interview + "e\n", "s.pov\n",
                                interview_answers("no/a.bat", {}) + "y\n"};
  for (const std::string& input : inputs) {
    testing::TextConsole console(input);
    Job job;
    SystemFileCreation files;
    // The status is not looked at, since these endings do not share one.
    run_program(console, files, job);
    EXPECT_EQ(console.restores, 1) << input;
  }
}

}  // namespace
}  // namespace framewise
