#include "output/review/script_name_warning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "flow/program.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

using ScriptName = testing::ScratchFolder;

Job with_root(Job job, const std::string& root) {
  job.settings.frame_root.assign(root);
  return job;
}

Job job_named(const std::string& script, const std::string& scene, const std::string& include, ScriptShell shell) {
  Job job;
  job.settings.script_file.assign(script);
  job.settings.scene_file.assign(scene);
  job.settings.include_file.assign(include);
  job.script_shell = shell;
  return job;
}

TEST_F(ScriptName, RefusesAScriptOverTheFilesTheJobRendersFrom) {
  std::ofstream("ball.pov") << "scene";
  std::filesystem::create_hard_link("ball.pov", "other.pov");
  const ScriptShell dos = ScriptShell::dos;
  const ScriptShell sh = ScriptShell::sh;
  struct Case {
    Job job;
    std::string fault;  // empty: the script can be written
  } cases[] = {
      {job_named("a.bat", "ball.pov", "anim.inc", dos), ""},
      {job_named("ball.pov", "ball.pov", "anim.inc", dos), "it is the POV source file"},
      {job_named("./ball.pov", "ball.pov", "anim.inc", sh), "it is the POV source file"},
      {job_named("other.pov", "ball.pov", "anim.inc", dos), "it is the POV source file"},  // the same file on disk
      {job_named("anim.inc", "ball.pov", "anim.inc", dos), "it is the include file"},
      {job_named("a.sh", "ball.pov", "/tmp/anim.inc", sh),
       "the include file /tmp/anim.inc lies outside the frame's folder"},
      {job_named("a.sh", "ball.pov", "a/../../b.inc", sh),
       "the include file a/../../b.inc lies outside the frame's folder"},
      {job_named("a.sh", "ball.pov", "in/anim.inc", sh), ""},
      {job_named("a.bat", "ball.pov", "/tmp/anim.inc", dos), ""},  // DOS writes the include file where it is named
      {job_named("", "", "", dos), ""},                            // no file: its own failure says so
      {with_root(job_named("a.sh", "ball.pov", "anim.inc", sh), "../R"),
       "the image root ../R climbs out of its folder"},
      {with_root(job_named("a.sh", "ball.pov", "anim.inc", sh), "a/../"),
       "the image root a/../ climbs out of its folder"},
      {with_root(job_named("a.sh", "ball.pov", "anim.inc", sh), "/renders/R"), ""},  // images elsewhere, notes here
      {with_root(job_named("a.bat", "ball.pov", "anim.inc", dos), "../R"), ""},      // the DOS renderer's own names
  };
  for (const Case& c : cases) {
    const std::string& script = c.job.settings.script_file.value;
    EXPECT_EQ(script_name_refusal(c.job).value_or(""), c.fault) << script;
    EXPECT_EQ(script_name_warning(c.job).empty(), c.fault.empty()) << script;
  }
}

// Each frame of a shell script renders in the whole job's animation loop;
// a typed switch that set the loop too is refused, in any case and in an
// option file's form. The DOS script renders each frame as a still.
TEST_F(ScriptName, RefusesSwitchesThatSetTheAnimationOfAShellScript) {
  const std::pair<std::string, std::string> cases[] = {
      {"+KFF5", "+KFF5"}, {"+q -kfi", "-kfi"}, {"+K0.5", "+K0.5"},     {"+KC", "+KC"},
      {"+sf3", "+sf3"},   {"+EF4", "+EF4"},    {"clock=1", "clock=1"}, {"+a +SC.5", ""},
      {"+d +v", ""},      {"+k", "+k"},        {"+a0.3", ""},
  };
  for (const auto& [typed, refused] : cases) {
    Job job = job_named("a.sh", "ball.pov", "anim.inc", ScriptShell::sh);
    job.settings.antialias_switch.assign(typed);  // the widest switch, 7 characters
    const std::string fault =
        refused.empty() ? "" : "the switch " + refused + " sets the animation, which the script sets for each frame";
    EXPECT_EQ(script_name_refusal(job).value_or(""), fault) << typed;
    job.script_shell = ScriptShell::dos;
    EXPECT_EQ(script_name_refusal(job).value_or(""), "") << typed;
  }
}

TEST_F(ScriptName, AJobFileNamingItsSceneAsTheScriptWritesNothing) {
  std::ofstream("ball.pov") << "scene";
  std::ofstream("job.toml") << "scene = \"ball.pov\"\nscript = \"ball.pov\"\nframes = 2\n";
  testing::TextConsole console;
  SystemFileCreation files;
  Job job;
  EXPECT_EQ(run_program(console, files, job, {"job.toml"}), 1);
  EXPECT_NE(console.errors.find("Can't write script ball.pov: it is the POV source file; nothing was written\r\n"),
            std::string::npos)
      << console.errors;
  EXPECT_EQ(file_text("ball.pov"), "scene");
}

}  // namespace
}  // namespace framewise
