#include "output/shell_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job/job_record.h"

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

}  // namespace
}  // namespace framewise
