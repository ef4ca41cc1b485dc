#include "job/job_file_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "flow/interview_loop.h"
#include "job/job_file_reading.h"
#include "schedule/frame_walk.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

// The example's answers, as examples/ball-answers.txt holds them.
const std::string example_answers =
    "ball.pov\nanim.inc\nball.bat\nBALL\n\n320\n240\n\n\n\n\n12\n3\n"
    "BALL\n1 -2\n6 2\nHOP\n1 0\n5 0\n1\nSPIN\n1 0\n6 0\n45\ny\n";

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
    expect_round_trip(from_interview(example_answers, {shell}), {shell}, "the example " + shell);
    // Sixteen variables of every kind the interview makes, with values that
    // two decimals do not show whole, and a ramp under way before frame 1.
    std::string answers = "s.pov\nv.inc\nj.bat\nJ\npost it\n-3\n70000\n+q\n\n+v\n+a0.1\n40\n16\n";
    for (int i = 0; i < 16; ++i) {
      answers += "V" + std::to_string(i) + "\n";
      if (i % 3 == 0) answers += std::to_string(-i) + " 0.1\n40 " + std::to_string(i) + ".3333\n";
      if (i % 3 == 1) answers += "2 1e-7\n39 1e-7\n-3.14159\n";
      if (i % 3 == 2) answers += "3 7\n40 7\n0.2\n";
    }
    expect_round_trip(from_interview(answers + "y\n", {shell}), {shell}, "16 variables " + shell);
  }
}

TEST_F(RoundTrip, AnswersWithQuotesBackslashesControlCharactersAndUtf8ReadBackAsTyped) {
  // A per-frame batch and switches taken whole, with what TOML escapes.
  const std::string answers =
      "caf\xc3\xa9.pov\nv\"1\\.inc\n\xe2\x82\xac.bat\n\x01R\n"
      "say \"hi\"\t\\ \x7f\r there\n\n\n\"\\\n\n\t\n+a\x1b\n2\n1\nX\n1 0\n2 1\ny\n";
  const Written first = from_interview(answers, {});
  EXPECT_EQ(first.job.settings.frame_batch.value, "say \"hi\"\t\\ \x7f\r there");
  expect_round_trip(first, {}, "escaped answers");
}

TEST_F(RoundTrip, AnAnswerThatIsNotUtf8IsNotSavedAndNothingIsWritten) {
  // Latin-1, an overlong encoding, a surrogate, a code point past U+10FFFF,
  // a sequence cut short: none can stand in a job file as typed.
  for (const std::string name : {"caf\xe9", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "ab\xe2\x82"}) {
    std::ofstream("job.toml", std::ios::binary) << "frames = 2\n";
    testing::TextConsole console("s.pov\nv.inc\na.bat\nR\n\n\n\n\n\n\n\n\n1\n" + name + "\n1 0\n2 1\ny\n");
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
  for (std::string_view ease : ease_names) {
    text += "[[variable]]\nname = \"" + std::string(ease.substr(0, 5)) + "\"\nease = \"" + std::string(ease) +
            "\"\nkeys = [[-4, 0.1], [3, 7.25, \"hold\"], [9, -1e-3], [17, 3.3333], [25, 3e20, \"spline\"], [40, 0]]\n";
  }
  text += "[[variable]]\nname = \"EASED\"\nstart = [2, 1]\nend = [30, -1]\nease = \"in\"\n";
  for (const std::string shell : {"--shell=dos", "--shell=sh"}) {
    expect_round_trip(from_file(text, {shell}), {shell}, "curves " + shell);
  }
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
    job.var_table[0].start_frame = 1;
    job.var_table[0].start_value = value;
    job.var_table[0].end_frame = 2;
    job.var_table[0].end_value = 1;
    Job again;
    const std::string text = job_file_text(job);
    const auto fault = read_job_file(text, "job.toml", again);
    ASSERT_FALSE(fault) << text << fault_line("job.toml", *fault);
    ASSERT_EQ(std::memcmp(&again.var_table[0].start_value, &value, sizeof value), 0) << text;
  }
}

// A variable the interview can make moves the same from a job file.
TEST_F(RoundTrip, TheInterviewsVariablesFromAJobFileMoveAsTheInterviewsDo) {
  struct Case {
    std::string answers;  // frames, values and mid of one variable in a 20-frame job
    std::string fields;   // the same in a job file
  } cases[] = {
      {"1 0\n20 10\n", "start = [1, 0]\nend = [20, 10]\n"},
      {"1 0\n0 1\n", "start = [1, 0]\nend = [20, 1]\n"},
      {"-5 2\n12 -3.7\n", "start = [-5, 2]\nend = [12, -3.7]\n"},  // a ramp already under way
      {"9 2\n4 6\n", "start = [9, 2]\nend = [4, 6]\n"},            // an end before the start
      {"1 2\n19 2\n5\n", "start = [1, 2]\nend = [19, 2]\nmid = 5\n"},
      {"2 2\n19 2\n-0.3\n", "start = [2, 2]\nend = [19, 2]\nmid = -0.3\n"},
      {"-4 1\n7 1\n8\n", "start = [-4, 1]\nend = [7, 1]\nmid = 8\n"},
      // Equal values and no mid in the file: the value stands, as a mid
      // answer of the same value makes it.
      {"1 3\n20 3\n3\n", "start = [1, 3]\nend = [20, 3]\n"},
  };
  for (const Case& c : cases) {
    const Written interviewed =
        from_interview("s.pov\nv.inc\nv.bat\nR\n\n\n\n\n\n\n\n20\n1\nX\n" + c.answers + "y\n", {});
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
