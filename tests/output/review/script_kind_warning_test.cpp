#include "output/review/script_kind_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "job/job_record.h"

namespace framewise {
namespace {

TEST(ScriptKindWarning, OnlyForADosScriptNamedNeitherBatNorSh) {
  struct Case {
    std::string typed;
    ScriptShell shell;
    bool warned;
    bool kind_by_name = true;
  } cases[] = {
      // --shell=dos: a .sh name is a DOS batch file too, and nothing else is
      // said of .sh.
      {"a.sh", ScriptShell::dos, true, false},
      {"render", ScriptShell::dos, true, false},
      {"anim.Bat", ScriptShell::dos, false, false},
      {"render", ScriptShell::dos, true},
      {"anim.cmd", ScriptShell::dos, true},
      {"anim.bat", ScriptShell::dos, false},
      {"ANIM.BAT", ScriptShell::dos, false},
      {"a.sh", ScriptShell::dos, false},
      {"render", ScriptShell::sh, false},
      {"", ScriptShell::dos, false},                  // no name: its own failure says so
      {"spinning_top.bat", ScriptShell::dos, false},  // cut to spinning_top.ba: its cut is named
  };
  for (const Case& c : cases) {
    Job job;
    job.script_shell = c.shell;
    job.settings.scene_file.assign("scene.pov");
    job.settings.script_file.assign(c.typed);
    const std::string warning = script_kind_warning(job, c.kind_by_name);
    EXPECT_EQ(!warning.empty(), c.warned) << c.typed << "\n" << warning;
    if (c.warned) {
      EXPECT_NE(warning.find("(" + job.settings.script_file.value + ")"), std::string::npos);
      // Only the name chooses the kind where a .sh name would give the shell script.
      EXPECT_EQ(warning.find(".sh gives") != std::string::npos, c.kind_by_name) << warning;
      EXPECT_EQ(warning.find("--shell=dos writes it") != std::string::npos, !c.kind_by_name) << warning;
    }
  }
}

}  // namespace
}  // namespace framewise
