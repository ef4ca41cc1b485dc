#include "output/shell/shell_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "job/job_record.h"
#include "support/failing_files.h"
#include "support/in_process.h"
#include "support/interview_answers.h"
#include "support/scratch_folder.h"

namespace framewise {
namespace {

// Every placeholder of the shell script's code is filled, and every filling
// has its place: a misspelt one would stand in the script as it is, and a
// lost one would leave a value out.
TEST(ShellScript, ThePlaceholdersOfTheCodeAreExactlyTheOnesFilled) {
  std::vector<std::string> in_code = shell_template_placeholders();
  ASSERT_FALSE(in_code.empty());
  for (const std::string& name : in_code) {
    EXPECT_TRUE(name.starts_with("@WORD:") || name.starts_with("@WORDS:") || name.starts_with("@CODE:") ||
                name.starts_with("@NUMBER:") || name.starts_with("@HEX:") || name.starts_with("@TEXT:"))
        << name << " does not say what it holds";
  }
  Job job;
  job.script_shell = ScriptShell::sh;
  std::vector<std::string> filled = shell_filled_placeholders(job);
  std::sort(in_code.begin(), in_code.end());
  in_code.erase(std::unique(in_code.begin(), in_code.end()), in_code.end());
  std::sort(filled.begin(), filled.end());
  EXPECT_EQ(in_code, filled);
}

using ShellScriptFile = testing::ScratchFolder;

// The room set aside for a script before its frames are written is its
// length: more would stay taken on the disk past the file's end. Values of
// every width, a job without variables, and one larger than a write.
TEST_F(ShellScriptFile, TheLengthSaidBeforehandIsTheScriptsLength) {
  const std::vector<std::pair<int, std::vector<testing::VariableAnswers>>> jobs = {
      {12, {{"X", "1 -3", "12 250.5"}, {"Y", "1 0", "11 0", "-99.99"}}},
      {3, {}},
      {20000, {{"A", "1 0", "20000 5"}, {"B", "1 1", "20000 -1"}}},
  };
  for (const auto& [frames, variables] : jobs) {
    testing::InterviewAnswers answers;
    answers.scene = "scene.pov";
    answers.include = "vars.inc";
    answers.script = "anim.sh";
    answers.root = "ANIM";
    answers.frames = std::to_string(frames);
    answers.variables = variables;
    testing::FailingFiles files;
    ASSERT_EQ(testing::run_program_on(answers.text(), files).status, 0) << frames;
    EXPECT_EQ(files.expected_size, std::filesystem::file_size("anim.sh")) << frames;
  }
}

}  // namespace
}  // namespace framewise
