#include "flow/job_file_use.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "flow/program.h"
#include "support/scratch_folder.h"
#include "support/text_console.h"

namespace framewise {
namespace {

namespace fs = std::filesystem;

const char* const job_text =
    "scene = \"ball.pov\"\ninclude = \"anim.inc\"\nscript = \"ball.sh\"\nroot = \"BALL\"\n"
    "frames = 3\n[[variable]]\nname = \"X\"\nstart = [1, 0.0]\nend = [3, 1.0]\n";

class JobFileUse : public testing::ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    std::ofstream("job.toml", std::ios::binary) << job_text;
    std::ofstream("ball.pov", std::ios::binary) << "#include \"anim.inc\"\n";
  }
  int run(const std::vector<std::string>& arguments, int output_error = 0) {
    shown.emplace();
    shown->output_fails_with = output_error;
    SystemFileCreation files;
    Job job;
    return run_program(*shown, files, job, arguments);
  }
  const std::string& errors() const { return shown->errors; }
  std::optional<testing::TextConsole> shown;
};

// Every file the job names stays as it is; the picture is refused with one
// line, whether it names the file by the same path or another one.
TEST_F(JobFileUse, ThePlotNeverTakesTheJobsOwnFiles) {
  std::ofstream("ball.sh", std::ios::binary) << "the script\n";
  fs::create_hard_link("ball.pov", "scene.svg");
  fs::create_hard_link("job.toml", "job.svg");
  std::ofstream("anim.inc", std::ios::binary) << "#declare X = 1;\n";
  fs::create_hard_link("anim.inc", "inc.svg");
  fs::create_hard_link("ball.sh", "script.svg");
  const struct {
    const char* picture;
    const char* what;
  } cases[] = {{"job.svg", "the job file"},
               {"scene.svg", "the POV source file"},
               {"./inc.svg", "the include file"},
               {"script.svg", "the job's script"}};
  for (const auto& c : cases) {
    EXPECT_EQ(run({"--plot", c.picture, "job.toml"}), 1) << c.picture;
    EXPECT_EQ(errors(),
              std::string("Can't write picture ") + c.picture + ": it is " + c.what + "; nothing was written\r\n");
  }
  EXPECT_EQ(file_text("job.toml"), job_text);
  EXPECT_EQ(file_text("ball.pov"), "#include \"anim.inc\"\n");
  EXPECT_EQ(file_text("anim.inc"), "#declare X = 1;\n");
  EXPECT_EQ(file_text("ball.sh"), "the script\n");
  EXPECT_EQ(run({"--plot", "PLOT.SVG", "job.toml"}), 0) << errors();
  EXPECT_TRUE(file_text("PLOT.SVG").starts_with("<svg"));
}

TEST_F(JobFileUse, LostStandardOutputIsAFailure) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--values", "job.toml"}, {"--help"}, {"--version"}}) {
    EXPECT_EQ(run(arguments, ENOSPC), 1) << arguments[0];
    EXPECT_TRUE(errors().ends_with("Can't write standard output: No space left on device\r\n")) << errors();
  }
  // A failure of its own keeps its status.
  EXPECT_EQ(run({"--values", "missing.toml"}, ENOSPC), 1);
  EXPECT_EQ(errors(), "Can't read job file missing.toml: No such file or directory\r\n");
  EXPECT_EQ(run({"--values", "job.toml"}), 0);
}

// Values, a plot and a script all need a job of frames: without a count
// each is refused naming the field, and writes nothing.
TEST_F(JobFileUse, AJobWithoutFramesIsRefusedByEveryWriter) {
  std::ofstream("none.toml", std::ios::binary) << "scene = \"ball.pov\"\ninclude = \"anim.inc\"\nscript = \"x.sh\"\n";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--values", "none.toml"}, {"--plot", "p.svg", "none.toml"}, {"none.toml"}}) {
    EXPECT_EQ(run(arguments), 65) << arguments[0];
    EXPECT_EQ(shown->output, "") << arguments[0];
    EXPECT_EQ(errors(), "none.toml: frames: missing: the job file says how many frames it renders, as frames = 12\r\n")
        << arguments[0];
  }
  EXPECT_FALSE(fs::exists("p.svg"));
  EXPECT_FALSE(fs::exists("x.sh"));
}

TEST_F(JobFileUse, SetRefusesAReadOnlyFileAndWritesThroughALink) {
  fs::permissions("job.toml", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(run({"--set", "frames=4", "job.toml"}), 1);
  EXPECT_EQ(errors(), "Can't write job file job.toml: it is read-only; nothing was changed\r\n");
  EXPECT_EQ(file_text("job.toml"), job_text);

  fs::permissions("job.toml", fs::perms::owner_write, fs::perm_options::add);
  // Where the system has symbolic links (Wine has none).
  std::error_code no_links;
  fs::create_symlink("job.toml", "link.toml", no_links);
  if (no_links) return;
  EXPECT_EQ(run({"--set", "frames=4", "link.toml"}), 0) << errors();
  EXPECT_TRUE(fs::is_symlink("link.toml"));
  EXPECT_NE(file_text("job.toml").find("frames = 4\n"), std::string::npos);
}

}  // namespace
}  // namespace framewise
