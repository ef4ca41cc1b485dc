/*
 * Runs whole job files through run_program in a scratch folder and checks the INI files and
 * include files that land on disk. A helper writes each job text to job.toml and runs it; the
 * tests then read back the written files, or the console's errors where a job is refused. The
 * choice of script kind by name is checked on its own, without files.
 */
#include "output/ini/ini_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/program.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

using IniScript = testing::ScratchFolder;

// The temporary stream closes at the end of its statement, so the text is on disk before
// run_program reads it. Each call overwrites the previous job.toml.
int run_job(const std::string& text, testing::TextConsole& console) {
  std::ofstream("job.toml") << text;
  Job job;
  SystemFileCreation files;
  return run_program(console, files, job, {"job.toml"});
}

// Letter case does not matter and only the last ending counts: "ball.ini.bat" is a DOS script, and
// so is "ini", which has no dot.
TEST(IniScriptKind, TheNameChoosesTheKind) {
  struct Case {
    const char* name;
    ScriptShell shell;
  } cases[] = {{"ball.ini", ScriptShell::ini},    {"BALL.INI", ScriptShell::ini}, {"ball.Ini", ScriptShell::ini},
               {"ball.sh", ScriptShell::sh},      {"ball.bat", ScriptShell::dos}, {"ini", ScriptShell::dos},
               {"ball.ini.bat", ScriptShell::dos}};
  for (const Case& c : cases) EXPECT_EQ(script_shell_of_name(c.name), c.shell) << c.name;
}

// A long job keeps its values in parts the include file chooses by range;
// a job of one frame has its values alone, outside any loop.
TEST_F(IniScript, ALongJobsValuesStandInPartsAndOneFramesAlone) {
  // Two frames more than one part holds, so the second part has just two frames. X reaches 2 at
  // frame 3 and keeps it, hence 2.00 in the last frame.
  const std::string job =
      "scene = \"s.pov\"\ninclude = \"anim.inc\"\nscript = \"a.ini\"\nframes = " + std::to_string(ini_part_frames + 2) +
      "\n[[variable]]\nname = \"X\"\nstart = [1, 0]\nend = [3, 2]\n";
  testing::TextConsole console;
  ASSERT_EQ(run_job(job, console), 0) << console.errors;
  const std::string include = file_text("anim.inc");
  const std::string last = std::to_string(ini_part_frames + 2);
  EXPECT_NE(include.find("#switch (frame_number)\n#range (1, " + std::to_string(ini_part_frames) +
                         ")\n#include \"anim.inc-1.inc\"\n#break\n#range (" + std::to_string(ini_part_frames + 1) +
                         ", " + last + ")\n#include \"anim.inc-2.inc\"\n#break\n#end\n"),
            std::string::npos)
      << include;
  const std::string second = file_text("anim.inc-2.inc");
  EXPECT_NE(second.find("#case (" + last + ")\n#declare X = 2.00;\n#break\n#end\n"), std::string::npos) << second;
  EXPECT_NE(file_text("a.ini").find("\nFinal_Frame=" + last + "\n"), std::string::npos);

  // This run writes anim.inc again, so the first job's text had to be read before it. The key at
  // frame 2 lies past the job's end; frame 1 takes 5.
  testing::TextConsole one;
  ASSERT_EQ(run_job("script = \"one.ini\"\ninclude = \"anim.inc\"\nframes = 1\n[[variable]]\nname = \"X\"\n"
                    "keys = [[1, 5], [2, 6]]\n",
                    one),
            0)
      << one.errors;
  EXPECT_TRUE(file_text("anim.inc").ends_with("\n#declare X = 5.00;\n")) << file_text("anim.inc");
  EXPECT_EQ(file_text("one.ini").find("Final_Frame"), std::string::npos);
}

TEST_F(IniScript, ANameThatAnIniValueCannotHoldOrNoIncludeFileIsRefused) {
  struct Case {
    const char* text;
    const char* said;
  } cases[] = {
      {"script = \"a.ini\"\nscene = \"my\\\"scene.pov\"\nframes = 2\n",
       "a name with a double quote cannot stand in an INI file"},
      {"script = \"a.ini\"\nframes = 2\n[[variable]]\nname = \"X\"\nkeys = [[1, 5], [2, 6]]\n",
       "no include file is named, which the frames' values go into"},
  };
  for (const Case& c : cases) {
    testing::TextConsole console;
    EXPECT_EQ(run_job(c.text, console), 1);
    EXPECT_NE(console.errors.find(c.said), std::string::npos) << console.errors;
    // Both rows name a.ini in the same folder, so a file left behind by the first would fail the
    // second too.
    EXPECT_FALSE(std::filesystem::exists("a.ini"));
  }
}

}  // namespace
}  // namespace framewise
