/*
 * Runs the program in process on typed interview answers and checks the DOS batch file it leaves
 * in a scratch folder. job_answers turns a few choices into answer text, run_program_on feeds it
 * to the program and returns status, output and errors, and file_text reads the script back from
 * disk. The tests go from one complete script, through single frame blocks, to files that cannot
 * be opened or written. Script lines end in CR LF, so expected text passes through crlf or spells
 * the pair out.
 */
#include "output/dos_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/failing_files.h"
#include "support/in_process.h"
#include "support/interview_answers.h"
#include "support/scratch_folder.h"

namespace framewise {
namespace {

using testing::crlf;
using testing::run_program_on;

// A job of `frames` frames for a script named `script`, rendered at 320 by
// 200 as ANIMnnn.TGA.
std::string job_answers(const std::string& script, const std::string& batch, int frames,
                        std::vector<testing::VariableAnswers> variables) {
  // Quality, status and antialias are not set here, so they stay as InterviewAnswers starts them;
  // the scripts expected below show them as +q9, +v and +a0.30, and would fail if those defaults
  // changed.
  testing::InterviewAnswers answers;
  answers.scene = "scene.pov";
  answers.include = "vars.inc";
  answers.script = script;
  answers.root = "ANIM";
  answers.batch = batch;
  answers.width = "320";
  answers.height = "200";
  answers.frames = std::to_string(frames);
  answers.variables = std::move(variables);
  return answers.text();
}

// X goes from 0 at frame 1 to 10 at frame 3, a step of (10 - 0) / (3 - 1) = 5. Y starts and ends
// at 2, so it takes a third answer, the mid value 5, reached at frame 2 with a step of (5 - 2) /
// (2 - 1) = 3.
const std::string worked_example = job_answers("anim.bat", "post", 3, {{"X", "1 0", "3 10"}, {"Y", "1 2", "3 2", "5"}});

using RenderScript = testing::ScratchFolder;

TEST_F(RenderScript, WritesTheWorkedExampleByteForByte) {
  testing::Run run = run_program_on(worked_example);
  EXPECT_EQ(run.status, 0);
  // Blanks count too, such as the one that ends each povray.exe line. In each frame block the
  // first echo uses > to start vars.inc afresh and the second >> to add to it; with >> alone, the
  // values of earlier frames would pile up. Frames count from 1 but images from 0, so frame 3
  // renders ANIM002.TGA.
  EXPECT_EQ(file_text("anim.bat"),
            crlf("\nREM You have directed Framewise to create a batch file (anim.bat) that will\n"
                 "REM update an include file (vars.inc) that you have referenced in your POV \n"
                 "REM file (scene.pov).\tThe resolution you have chosen is 320 by 200.\n"
                 "REM Parameters +a0.30 +q9 +v  +x have been set.\n\n"
                 "\n\nREM   You have directed Framewise to render 3 frames, starting at frame 1.\n"
                 "REM   2 variable(s) will be referenced:\n\n"
                 "\nREM    Variable\t Start\t Start\t End\t End\t Mid\t Mid\t Step\n"
                 "REM    Name     Frame\t Value\tFrame\tValue\tFrame   Value    Value\n"
                 "\nREM\tX\t  1\t  0.00\t 3\t 10.00\t 0\t 0.00\t 5.00\n"
                 "\nREM\tY\t  1\t  2.00\t 3\t 2.00\t 2\t 5.00\t 3.00\n"
                 "\nrem Frame Number ----* 1\n"
                 "echo #declare X = 0.00 > vars.inc\n"
                 "echo #declare Y = 2.00 >> vars.inc\n"
                 "povray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 +iscene.pov +oANIM000.TGA \n"
                 "call post ANIM000.TGA\n"
                 "\nrem Frame Number ----* 2\n"
                 "echo #declare X = 5.00 > vars.inc\n"
                 "echo #declare Y = 5.00 >> vars.inc\n"
                 "povray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 +iscene.pov +oANIM001.TGA \n"
                 "call post ANIM001.TGA\n"
                 "\nrem Frame Number ----* 3\n"
                 "echo #declare X = 10.00 > vars.inc\n"
                 "echo #declare Y = 2.00 >> vars.inc\n"
                 "povray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 +iscene.pov +oANIM002.TGA \n"
                 "call post ANIM002.TGA\n"));
  EXPECT_TRUE(run.output.ends_with(crlf("\n File anim.bat has been created ... Press any key to continue ")));
  EXPECT_EQ(run.errors, "");
}

TEST_F(RenderScript, FrameBlocksFollowTheJob) {
  // 0.125 is exact in binary and so a true tie at two decimals; it must round away from zero to
  // 0.13. Image numbers have at least three digits and grow when needed: frame 1001 gives
  // ANIM1000.
  struct Case {
    const char* what;
    std::string answers;
    std::string expected_in_script;
    // Looked for in the whole script, head included. The head writes REM in capitals, so the
    // lower-case form can only come from a frame block. ANIM012 would be a thirteenth image for
    // twelve frames.
    std::string not_in_script;
  } cases[] = {
      {"no frames", job_answers("a.bat", "post", 0, {{"X", "1 0", "1 1"}}), "will be referenced:\r\n", "rem Frame"},
      {"no variables", job_answers("a.bat", "post", 2, {}), "\r\nrem Frame Number ----* 2\r\npovray.exe", "echo"},
      {"no per-frame batch", job_answers("a.bat", "", 2, {{"X", "1 0", "2 1"}}), "ANIM001.TGA \r\n", "call"},
      {"twelve frames", job_answers("a.bat", "post", 12, {{"X", "1 0", "12 1"}}),
       "----* 12\r\necho #declare X = 1.00 > vars.inc\r\npovray.exe +q9 +v  +a0.30 +x -p +b30 +w320 +h200 "
       "+iscene.pov +oANIM011.TGA \r\ncall post ANIM011.TGA\r\n",
       "ANIM012"},
      {"past a thousand frames", job_answers("a.bat", "p", 1001, {}), "+oANIM1000.TGA \r\ncall p ANIM1000.TGA\r\n",
       "ANIM1001"},
      {"ties and negatives", job_answers("a.bat", "", 2, {{"T", "1 0.125", "1 -1"}, {"N", "1 -1.5", "1 2"}}),
       "echo #declare T = 0.13 > vars.inc\r\necho #declare N = -1.50 >> vars.inc\r\n", "0.12"},
  };
  for (const Case& c : cases) {
    testing::Run run = run_program_on(c.answers);
    std::string script = file_text("a.bat");
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_NE(script.find(c.expected_in_script), std::string::npos) << c.what << "\n" << script;
    EXPECT_EQ(script.find(c.not_in_script), std::string::npos) << c.what;
    EXPECT_TRUE(script.ends_with("\r\n")) << c.what;
    EXPECT_NE(run.output.find("has been created"), std::string::npos) << c.what;
  }
}

TEST_F(RenderScript, FailuresEndTheProgramWithTheirTextAndStatusOne) {
  // A directory under the script's name makes opening it fail. /dev/full, in contrast, opens and
  // then refuses the data, so its message speaks of writing.
  std::filesystem::create_directory("folder");
  // The reason is the C library's own description, which differs by system.
  struct Case {
    std::string script, errors;
  } cases[] = {
      {"missing/a.bat", "Can't open output file: No such file or directory\r\n"},
      {"", "Can't open output file: No such file or directory\r\n"},
#ifdef _WIN32
      {"folder", "Can't open output file: Permission denied\r\n"},
#else
      {"folder", "Can't open output file: Is a directory\r\n"},
      {"/dev/full", "Can't write output file: No space left on device\r\n"},
#endif
  };
  for (const Case& c : cases) {
    testing::Run run = run_program_on(job_answers(c.script, "post", 3, {{"X", "1 0", "3 1"}}));
    EXPECT_EQ(run.status, 1) << c.script;
    EXPECT_EQ(run.errors, c.errors) << c.script;
    EXPECT_EQ(run.output.find("has been created"), std::string::npos) << c.script;
  }
}

// Each write of a large script in turn fails, the first, the ones between
// and the last (the move that puts it under its name): every one ends the
// program with the reason, and the old script is left as it was.
TEST_F(RenderScript, AFullDiskIsFoundOnEveryWriteOfALargeScript) {
  const std::string answers = job_answers("big.bat", "post", 30000,
                                          {{"A", "1 0", "30000 5"}, {"B", "1 1", "30000 -1"}, {"C", "1 2", "30000 9"}});
  // A run without failures counts the writes, so that the loop can fail each one by number; the
  // same answers give the same writes every time.
  testing::FailingFiles counting;
  ASSERT_EQ(run_program_on(answers, counting).status, 0);
  ASSERT_GE(counting.writes, 4) << "the script is not large enough to need several writes";
  for (int failing = 1; failing <= counting.writes; ++failing) {
    // Put back before each round, so that finding "old" afterwards speaks for this round alone.
    std::ofstream("big.bat", std::ios::binary) << "old";
    testing::FailingFiles full(failing);
    testing::Run run = run_program_on(answers, full);
    EXPECT_EQ(run.status, 1) << "write " << failing;
    EXPECT_EQ(run.errors, "Can't write output file: No space left on device\r\n") << "write " << failing;
    EXPECT_EQ(file_text("big.bat"), "old") << "write " << failing;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << "a temporary left after write " << failing;
  }
}

}  // namespace
}  // namespace framewise
