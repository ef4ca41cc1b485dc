#include "job/job_file_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "flow/program.h"
#include "job/job_file_reading.h"
#include "schedule/frame_walk.h"
#include "support/interview_answers.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

using testing::InterviewAnswers;

// The example's answers, as examples/ball-answers.txt holds them.
std::string example_answers() {
  InterviewAnswers answers;
  answers.scene = "ball.pov";
  answers.include = "anim.inc";
  answers.script = "ball.bat";
  answers.root = "BALL";
  answers.width = "320";
  answers.height = "240";
  answers.frames = "12";
  answers.variables = {{"BALL", "1 -2", "6 2"}, {"HOP", "1 0", "5 0", "1"}, {"SPIN", "1 0", "6 0", "45"}};
  return answers.text();
}

struct Written {
  Job job;
  std::string script;
};

class RoundTrip : public testing::ScratchFolder {
 protected:
  // The interview's job and its script.
  Written from_interview(const std::string& answers, const std::vector<std::string>& arguments) {
    testing::TextConsole console(answers);
    Written written;
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, written.job, arguments), 0) << console.errors;
    written.script = take(written.job.settings.script_file.value);
    return written;
  }
  // The job file's job and its script.
  Written from_file(const std::string& text, const std::vector<std::string>& arguments) {
    std::ofstream("job.toml", std::ios::binary) << text;
    testing::TextConsole console;
    Written written;
    std::vector<std::string> with_file = arguments;
    with_file.push_back("job.toml");
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, written.job, with_file), 0) << console.errors;
    written.script = take(written.job.settings.script_file.value);
    return written;
  }
  std::string take(const std::string& name) {
    std::string bytes = file_text(name);
    std::filesystem::remove(name);
    return bytes;
  }
  // Saved and written again: the same script, and the same file again.
  void expect_round_trip(const Written& first, const std::vector<std::string>& arguments, const std::string& what) {
    const std::string text = job_file_text(first.job);
    const Written again = from_file(text, arguments);
    EXPECT_FALSE(first.script.empty()) << what;
    EXPECT_EQ(again.script, first.script) << what << "\n" << text;
    EXPECT_EQ(job_file_text(again.job), text) << what;
  }
};

TEST_F(RoundTrip, TheInterviewsJobSavedAndWrittenAgainGivesTheSameScript) {
  for (const std::string shell : {"--shell=dos", "--shell=sh"}) {
    expect_round_trip(from_interview(example_answers(), {shell}), {shell}, "the example " + shell);
    // Sixteen variables of every kind the interview makes, with values that
    // two decimals do not show whole, and a ramp under way before frame 1.
    InterviewAnswers answers;
    answers.script = "j.bat";
    answers.root = "J";
    answers.batch = "post it";
    answers.width = "1";  // the narrowest a job file takes
    answers.height = "70000";
    answers.quality = "+q";
    answers.status = "+v";
    answers.antialias = "+a0.1";
    answers.frames = "40";
    answers.variables.clear();
    for (int i = 0; i < 16; ++i) {
      const std::string name = "V" + std::to_string(i);
      if (i % 3 == 0)
        answers.variables.push_back({name, std::to_string(-i) + " 0.1", "40 " + std::to_string(i) + ".3333"});
      if (i % 3 == 1) answers.variables.push_back({name, "2 1e-7", "39 1e-7", "-3.14159"});
      if (i % 3 == 2) answers.variables.push_back({name, "3 7", "40 7", "0.2"});
    }
    expect_round_trip(from_interview(answers.text(), {shell}), {shell}, "16 variables " + shell);
  }
}

TEST_F(RoundTrip, AnswersWithQuotesBackslashesControlCharactersAndUtf8ReadBackAsTyped) {
  // A per-frame batch and switches taken whole, with what TOML escapes.
  InterviewAnswers answers;
  answers.scene = "caf\xc3\xa9.pov";
  answers.include = "v\"1\\.inc";
  answers.script = "\xe2\x82\xac.bat";
  // A control character stands in switches and the batch; in a name, a job
  // file refuses it.
  answers.root = "R";
  answers.batch = "say \"hi\"\t\\ \x7f\r there";
  answers.quality = "\"\\";
  answers.status = "\t";
  answers.antialias = "+a\x1b";
  answers.frames = "2";
  answers.variables = {{"X", "1 0", "2 1"}};
  const Written first = from_interview(answers.text(), {});
  EXPECT_EQ(first.job.settings.frame_batch.value, "say \"hi\"\t\\ \x7f\r there");
  expect_round_trip(first, {}, "escaped answers");
}

TEST_F(RoundTrip, AnAnswerThatIsNotUtf8IsNotSavedAndNothingIsWritten) {
  // Latin-1, an overlong encoding, a surrogate, a code point past U+10FFFF,
  // a sequence cut short: none can stand in a job file as typed.
  for (const std::string name : {"caf\xe9", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ab\xe2\x82"}) {
    std::ofstream("job.toml", std::ios::binary) << "frames = 2\n";
    InterviewAnswers answers;
    answers.frames = "";  // the file's
    answers.variables = {{name, "1 0", "2 1"}};
    testing::TextConsole console(answers.text());
    Job job;
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, job, {"--edit", "job.toml"}), 1);
    EXPECT_NE(console.errors.find("the answer for name (variable 1) is not UTF-8 text"), std::string::npos)
        << console.errors;
    EXPECT_EQ(file_text("job.toml"), "frames = 2\n");
    EXPECT_FALSE(std::filesystem::exists("a.bat"));
  }
}

TEST_F(RoundTrip, CurvesOfEveryEasingSavedAndWrittenAgainGiveTheSameScript) {
  std::string text = "script = \"c.sh\"\nframes = 30\n";
  int number = 0;
  for (std::string_view ease : ease_names) {
    text += "[[variable]]\nname = \"E" + std::to_string(++number) + "\"\nease = \"" + std::string(ease) +
            "\"\nkeys = [[-4, 0.1], [3, 7.25, \"hold\"], [9, -1e-3], [17, 3.3333], [25, 3e20, \"spline\"], [40, 0]]\n";
  }
  text += "[[variable]]\nname = \"EASED\"\nstart = [2, 1]\nend = [30, -1]\nease = \"in\"\n";
  for (const std::string shell : {"--shell=dos", "--shell=sh"}) {
    expect_round_trip(from_file(text, {shell}), {shell}, "curves " + shell);
  }
}

// The shell script's own fields, PNG images and a frame's time limit, saved
// and read back: the same script, whose head holds the limit.
TEST_F(RoundTrip, AShellJobsImageTypeAndFrameTimeoutSaveAndReadBack) {
  const Written first = from_file(
      "script = \"t.sh\"\nframes = 3\nimage = \"png\"\nframe_timeout = 900\ndecimals = 5\nfps = 12\n"
      "[[variable]]\nname = \"X\"\nstart = [1, 0]\nend = [3, 0.001]\n",
      {});
  EXPECT_NE(first.script.find("\njob_frame_timeout=900\n"), std::string::npos);
  EXPECT_NE(first.script.find("\njob_fps=12\n"), std::string::npos);
  EXPECT_NE(first.script.find("\n#declare X = 0.00050; // frame 2 of job "), std::string::npos);
  expect_round_trip(first, {}, "png, a frame timeout and decimals");
  const Written plain = from_file("script = \"t.sh\"\nframes = 3\n", {});
  EXPECT_EQ(plain.script.find("\njob_frame_timeout="), std::string::npos);
  EXPECT_EQ(plain.script.find("\njob_fps="), std::string::npos);
}

TEST(JobFileText, EveryFloatReadsBackAsTheSameFloat) {
  std::mt19937 random(7);
  std::vector<float> values = {0.1f, -0.0f, 1e-45f, 3.4028235e38f, 16777217.0f, 0.125f};
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (float value : values) {
    Job job;
    job.settings.total_frames = 2;
    job.settings.var_count = 1;
    job.var_table[0].name.value = "X";
    job.var_table[0].start_frame = 1;
    job.var_table[0].start_value = value;
    job.var_table[0].end_frame = 2;
    job.var_table[0].end_value = 1;
    Job again;
    const std::string text = job_file_text(job);
    const auto fault = read_job_file(text, "job.toml", again);
    ASSERT_FALSE(fault) << text << fault_line("job.toml", *fault);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(again.var_table[0].start_value), std::bit_cast<std::uint32_t>(value))
        << text;
  }
}

// A variable the interview can make moves the same from a job file.
TEST_F(RoundTrip, TheInterviewsVariablesFromAJobFileMoveAsTheInterviewsDo) {
  struct Case {
    testing::VariableAnswers answers;  // one variable in a 20-frame job
    std::string fields;                // the same in a job file
  } cases[] = {
      {{"X", "1 0", "20 10"}, "start = [1, 0]\nend = [20, 10]\n"},
      {{"X", "1 0", "0 1"}, "start = [1, 0]\nend = [20, 1]\n"},
      {{"X", "-5 2", "12 -3.7"}, "start = [-5, 2]\nend = [12, -3.7]\n"},  // a ramp already under way
      {{"X", "9 2", "4 6"}, "start = [9, 2]\nend = [4, 6]\n"},            // an end before the start
      {{"X", "1 2", "19 2", "5"}, "start = [1, 2]\nend = [19, 2]\nmid = 5\n"},
      {{"X", "2 2", "19 2", "-0.3"}, "start = [2, 2]\nend = [19, 2]\nmid = -0.3\n"},
      {{"X", "-4 1", "7 1", "8"}, "start = [-4, 1]\nend = [7, 1]\nmid = 8\n"},
      // Equal values and no mid in the file: the value stands, as a mid
      // answer of the same value makes it.
      {{"X", "1 3", "20 3", "3"}, "start = [1, 3]\nend = [20, 3]\n"},
  };
  for (const Case& c : cases) {
    InterviewAnswers answers;
    answers.script = "v.bat";
    answers.frames = "20";
    answers.variables = {c.answers};
    const Written interviewed = from_interview(answers.text(), {});
    const Written filed = from_file("script = \"v.bat\"\nframes = 20\n[[variable]]\nname = \"X\"\n" + c.fields, {});
    FrameWalk walk_interviewed(interviewed.job.var_table, 1, 1);
    FrameWalk walk_filed(filed.job.var_table, 1, 1);
    for (int f = 1; f <= 20; ++f) {
      EXPECT_EQ(*walk_filed.values_at(f), *walk_interviewed.values_at(f)) << c.fields << "frame " << f;
    }
  }
}

}  // namespace
}  // namespace framewise
