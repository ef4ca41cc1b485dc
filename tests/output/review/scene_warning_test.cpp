/*
 * Checks which warning scene_warning gives about a job's scene file and include file. The test
 * writes small scenes into a scratch folder, then runs a table of jobs over them, each naming a
 * scene, an include file and a script shell. A job expects either no text or one warning holding a
 * given piece. The files come first because the answers depend on what they include.
 */
#include "output/review/scene_warning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace framewise {
namespace {

class SceneWarning : public testing::ScratchFolder {};

TEST_F(SceneWarning, NamesAMissingSceneOneThatNeverIncludesTheJobsFileAndALibraryName) {
  // motion.inc lies beside scene.pov and not in the working folder, so anim.inc is reached only if
  // an include is looked for next to the file that names it.
  std::filesystem::create_directory("parts");
  std::ofstream("parts/motion.inc") << "#include \"anim.inc\"\n";
  std::ofstream("parts/scene.pov") << "#include   \"motion.inc\"\n";
  std::ofstream("direct.pov") << "#version 3.7;\n# include \"colors.inc\"\n#include \"anim.inc\" // values\n";
  // Here anim.inc stands only in a comment, which must not count as an include.
  std::ofstream("still.pov") << "#include \"colors.inc\"\nsphere { 0, 1 }  // anim.inc\n";
  std::ofstream("upper.pov") << "#include \"ANIM.INC\"\n";
  // A scene that includes itself: the search has to end and still report the include as missing.
  std::ofstream("loop.pov") << "#include \"loop.pov\"\n";
  std::ofstream("library.pov") << "#include \"Colors.inc\"\n";
  struct Case {
    const char* scene;
    const char* include;
    ScriptShell shell;
    const char* said;  // a piece of the one warning, or nothing
  } cases[] = {
      {"direct.pov", "anim.inc", ScriptShell::sh, nullptr},
      {"parts/scene.pov", "anim.inc", ScriptShell::sh, nullptr},  // through an include beside it
      {"upper.pov", "anim.inc", ScriptShell::dos, nullptr},       // DOS takes any case
      {"upper.pov", "anim.inc", ScriptShell::sh, "(upper.pov) never includes anim.inc"},
      {"still.pov", "anim.inc", ScriptShell::sh, "(still.pov) never includes anim.inc"},
      {"loop.pov", "anim.inc", ScriptShell::sh, "never includes"},
      {"tours1.pov", "anim.inc", ScriptShell::dos, "(tours1.pov) is not in this folder"},
      {"parts", "anim.inc", ScriptShell::sh, "(parts) is not in this folder"},
      {"library.pov", "Colors.inc", ScriptShell::sh, "(Colors.inc) has the name of one of POV-Ray's own"},
  };
  for (const Case& c : cases) {
    Job job;
    job.script_shell = c.shell;
    job.settings.scene_file.assign(c.scene);
    job.settings.include_file.assign(c.include);
    const std::string warning = scene_warning(job);
    if (c.said == nullptr) {
      EXPECT_EQ(warning, "") << c.scene;
    } else {
      EXPECT_NE(warning.find(c.said), std::string::npos) << c.scene << "\n" << warning;
      EXPECT_EQ(warning.find("Warning:"), warning.rfind("Warning:")) << "one warning for " << c.scene;
    }
  }
}

}  // namespace
}  // namespace framewise
