#include "output/shell/shell_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/program.h"
#include "job/job_record.h"
#include "output/image_name.h"
#include "support/failing_files.h"
#include "support/in_process.h"
#include "support/interview_answers.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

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

// The shell script names each frame's image as the program does: its
// shell function and the rule its awk programs share, over roots of every
// kind and frames where the number grows a digit.
TEST_F(ShellScriptFile, TheShellNamesEachImageAsTheProgramDoes) {
#ifdef _WIN32
  GTEST_SKIP() << "no POSIX shell";
#else
  const std::vector<std::string> roots = {"BALL", "out/F", "/abs/R", "a b",
                                          "it's", "x\\y",  "-dash",  "\xc3\xa9t\xc3\xa9"};
  const std::vector<int> frames = {1, 2, 999, 1000, 1001, 10001, 32767};
  for (const std::string& root : roots) {
    std::string escaped;
    for (char c : root) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    std::ofstream("job.toml", std::ios::binary)
        << "scene = \"s.pov\"\ninclude = \"a.inc\"\nscript = \"a.sh\"\nroot = \"" << escaped << "\"\nframes = 32767\n";
    Job job;
    SystemFileCreation files;
    testing::TextConsole console("");
    ASSERT_EQ(run_program(console, files, job, {"job.toml"}), 0) << root << console.errors;
    // The script with its start replaced by the names of the frames given.
    std::string script = file_text("a.sh");
    const std::string start = "\nframewise_main \"$@\"\n";
    ASSERT_NE(script.find(start), std::string::npos);
    script.replace(script.find(start), start.size(),
                   "\nfor f in \"$@\"; do framewise_image \"$f\"; printf '%s\\n' \"$image\"; done\n"
                   "framewise_frames=\"$*\" framewise_root=$image_root awk \"$framewise_awk_rules\"'BEGIN {\n"
                   "  n = split(ENVIRON[\"framewise_frames\"], f, \" \")\n"
                   "  for (i = 1; i <= n; i++) print ENVIRON[\"framewise_root\"] image_number(f[i], "
                   "'\"$first_image\"', '\"$image_digits\"') \".tga\"\n"
                   "}'\nexit 0\n");
    std::ofstream("probe.sh", std::ios::binary) << script;
    std::string command = "sh probe.sh";
    std::string expected;
    for (int f : frames) command += " " + std::to_string(f);
    for (int pass = 0; pass < 2; ++pass) {
      for (int f : frames) expected += root + image_number_text(f) + ".tga\n";
    }
    FILE* shell = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string named;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, shell)) > 0;) named.append(buffer, got);
    EXPECT_EQ(pclose(shell), 0) << root;
    EXPECT_EQ(named, expected) << root;
  }
#endif
}

}  // namespace
}  // namespace framewise
