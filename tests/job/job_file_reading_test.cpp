#include "job/job_file_reading.h"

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

const std::string settings =
    "scene = \"s.pov\"\ninclude = \"v.inc\"\nscript = \"a.bat\"\nroot = \"R\"\nframes = 10\n";  // lines 1-5
const std::string variable = "[[variable]]\nname = \"X\"\nstart = [1, 0]\nend = [10, 5]\n";     // lines 6-9

// The settings with one line of them replaced.
std::string with(const std::string& line, const std::string& replacement) {
  // The line has to occur in the settings: otherwise find returns npos and replace throws. One
  // line put in for another keeps the numbering, and a line given with its "\n" and an empty
  // replacement is taken out altogether.
  std::string text = settings;
  return text.replace(text.find(line), line.size(), replacement);
}

using JobFileFaults = testing::ScratchFolder;

// Binary mode writes the bytes as given, so the line ends and control characters in the cases
// reach the reader unchanged.
void write_file(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// The order of a folder's entries is not defined. The tests compare with a list of one name, so it
// does not matter to them.
std::vector<std::string> folder_names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
  return names;
}

// Each fault: one line naming the file, the line and the field; a status
// that is not 0; and nothing written.
TEST_F(JobFileFaults, EachIsOneLineNamingItsPlaceAndNothingIsWritten) {
  struct Case {
    std::string text;
    std::string start;  // of the error line
    std::string part;   // somewhere in it
  } cases[] = {
      {settings + "width = \n", "job.toml:6: ", ""},  // bad TOML
      {settings + "wdith = 800\n", "job.toml:6: wdith: ", "not a field"},
      {settings + variable + "strat = [1, 0]\n", "job.toml:10: strat (variable 1): ", "not a field"},
      {settings + "width = \"800\"\n", "job.toml:6: width: ", "not a string"},
      {settings + "height = 70000\n", "job.toml:6: height: ", "-32768 to 32767"},
      {with("frames = 10", "frames = 1.5"), "job.toml:5: frames: ", "a whole number"},
      {with("root = \"R\"", "root = \"FRAMES\""), "job.toml:4: root: ", "longer than the 5 bytes"},
      {with("scene = \"s.pov\"", "scene = \"my scene.pov\""), "job.toml:1: scene: ", "one word"},
      {settings + "per_frame = \"post\\nrm -rf\"\n", "job.toml:6: per_frame: ", "line end"},
      {settings + "quality = \"+q9 +a\"\n", "job.toml:6: quality: ", "3 bytes"},
      {settings + "[[variable]]\nname = \"WIDEST\"\nstart = [1, 0]\nend = [10, 5]\n",
       "job.toml:7: name (variable 1): ", "5 bytes"},
      {settings + "[[variable]]\nstart = [40000, 0]\nend = [10, 5]\n",
       "job.toml:7: start (variable 1): ", "-32768 to 32767"},
      {settings + "[[variable]]\nstart = [1, 0]\nend = [11, 5]\n",
       "job.toml:8: end (variable 1): ", "past the last frame 10"},
      {settings + "[[variable]]\nstart = [10, 0]\nend = [10, 5]\n",
       "job.toml:7: start (variable 1): ", "not before the last frame"},
      {settings + "[[variable]]\nstart = [0, 0]\nend = [10, 5]\n", "job.toml:7: start (variable 1): ", "from 1"},
      {settings + "[[variable]]\nstart = [1, 1e39]\nend = [10, 5]\n",
       "job.toml:7: start (variable 1): ", "32-bit float"},
      {settings + "[[variable]]\nstart = [1, 0]\n", "job.toml:7: end (variable 1): ", "missing"},
      {settings + "[[variable]]\nstart = [1, 0]\nend = [10, 5]\nmid = 2\n", "job.toml:9: mid (variable 1): ", "equal"},
      {settings + "[[variable]]\nkeys = [[1, 0], [5, 2], [5, 3]]\n",
       "job.toml:7: keys (variable 1): ", "the frame 5 is not after the frame 5"},
      {settings + "[[variable]]\nkeys = [[1, 0]]\n", "job.toml:7: keys (variable 1): ", "two keys or more"},
      {settings + "[[variable]]\nkeys = [[1, 0], [5, 2, \"bounce\"]]\n",
       "job.toml:7: keys (variable 1): ", "no easing is named \"bounce\""},
      {settings + "[[variable]]\nkeys = [[1, 0], [5, 2]]\nstart = [1, 0]\n",
       "job.toml:8: start (variable 1): ", "not both"},
      {settings + "[[variable]]\nstart = [1, 0]\nend = [10, 5]\nease = 3\n",
       "job.toml:9: ease (variable 1): ", "not a whole number"},
      {settings + "[variable]\nname = \"X\"\n", "job.toml:6: variable: ", "[[variable]]"},
      {settings + "width = 1979-05-27\n", "job.toml:6: width: ", "not a date or a time"},
      {settings + "[[variable]]\nstart = [1, true]\nend = [10, 5]\n",
       "job.toml:7: start (variable 1): ", "not true or false"},
      {settings + "[[variable]]\nstart = [1, 0, 2]\nend = [10, 5]\n",
       "job.toml:7: start (variable 1): ", "[frame, value] is wanted"},
      {settings + "[[variable]]\nstart = [1, 0]\nend = [10, 0]\nmid = [2]\n",
       "job.toml:9: mid (variable 1): ", "not a list"},
      // What the file quoted is shown escaped, so that the fault stays one line.
      {with("include = \"v.inc\"", "include = \"v\\n.inc\""), "job.toml:2: include: ", "\"v\\n.inc\" holds a blank"},
      {settings + "\"a\\u0007b\" = 1\n", "job.toml:6: a\\x07b: ", "not a field"},
      // Characters beyond ASCII outside a string and in a quoted key reach
      // the reader safely and are quoted as the file holds them.
      {settings + "\u00e9 = 1\n", "job.toml:6: ", "saw '\u00e9'"},
      {settings + "\"\u00c4\u3001\" = 1\n", "job.toml:6: \u00c4\u3001: ", "not a field"},
      {settings + "root = \"\U000F0001\"\n", "job.toml:6: ", "private use area"},
      // What cannot render: no frames, no pixels, a name the renderer
      // cannot declare, a control character in a name, no script.
      {with("frames = 10", "frames = 0"), "job.toml:5: frames: ", "at least 1"},
      {with("frames = 10", "frames = -1"), "job.toml:5: frames: ", "at least 1"},
      {with("frames = 10\n", ""), "job.toml: frames: ", "missing"},
      {settings + "width = 0\n", "job.toml:6: width: ", "at least 1"},
      {settings + "height = -5\n", "job.toml:6: height: ", "at least 1"},
      {settings + "[[variable]]\nname = \"\"\nstart = [1, 0]\nend = [10, 5]\n",
       "job.toml:7: name (variable 1): ", "needs a name"},
      {settings + "[[variable]]\nstart = [1, 0]\nend = [10, 5]\n", "job.toml:6: name (variable 1): ", "needs a name"},
      {settings + "[[variable]]\nname = \"1X\"\nstart = [1, 0]\nend = [10, 5]\n",
       "job.toml:7: name (variable 1): ", "no name the renderer can declare"},
      {settings + "[[variable]]\nname = \"A;B\"\nstart = [1, 0]\nend = [10, 5]\n",
       "job.toml:7: name (variable 1): ", "no name the renderer can declare"},
      {settings + "[[variable]]\nname = \"clock\"\nstart = [1, 0]\nend = [10, 5]\n",
       "job.toml:7: name (variable 1): ", "a word of the scene language"},
      {settings + variable + variable, "job.toml:11: name (variable 2): ", "\"X\" names variable 1 too"},
      {settings + "[[variable]]\nname = \"A\\u0000B\"\nstart = [1, 0]\nend = [10, 5]\n",
       "job.toml:7: name (variable 1): ", "control character"},
      {with("scene = \"s.pov\"", "scene = \"s\\u0001.pov\""), "job.toml:1: scene: ", "control character"},
      {settings + "per_frame = \"post\\u0000\"\n", "job.toml:6: per_frame: ", "control character"},
      {with("root = \"R\"", "root = \"\u00c4\u00c4\u00c4\""), "job.toml:4: root: ", "longer than the 5 bytes kept"},
      {with("script = \"a.bat\"", "script = \"\""), "job.toml: script: ", "no name"},
      {with("script = \"a.bat\"\n", ""), "job.toml: script: ", "no name"},
      // PNG images, for the shell script only.
      {settings + "image = \"gif\"\n", "job.toml:6: image: ", "\"tga\" or \"png\""},
      {settings + "image = \"png\"\n", "job.toml: image: ", "for the shell script"},
      // A frame's time limit, in seconds, for the shell script only.
      {settings + "frame_timeout = 0\n", "job.toml:6: frame_timeout: ", "from 1 to 99999"},
      {settings + "frame_timeout = 100000\n", "job.toml:6: frame_timeout: ", "from 1 to 99999"},
      {settings + "frame_timeout = \"60\"\n", "job.toml:6: frame_timeout: ", "from 1 to 99999"},
      {settings + "frame_timeout = 60\n", "job.toml: frame_timeout: ", "for the shell script"},
      // The values' decimals, for the shell script only.
      {settings + "decimals = 1\n", "job.toml:6: decimals: ", "from 2 to 9"},
      {settings + "decimals = 10\n", "job.toml:6: decimals: ", "from 2 to 9"},
      {settings + "decimals = 4.0\n", "job.toml:6: decimals: ", "from 2 to 9"},
      {settings + "decimals = 4\n", "job.toml: decimals: ", "for the shell script"},
      // The video's frames a second, for the shell script only.
      {settings + "fps = 0\n", "job.toml:6: fps: ", "from 1 to 240"},
      {settings + "fps = 241\n", "job.toml:6: fps: ", "from 1 to 240"},
      {settings + "fps = 12\n", "job.toml: fps: ", "for the shell script"},
  };
  for (const Case& c : cases) {
    write_file("job.toml", c.text);
    testing::TextConsole console;
    Job job;
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, job, {"job.toml"}), 65) << c.text;
    EXPECT_TRUE(console.errors.starts_with(c.start)) << c.text << "\n" << console.errors;
    EXPECT_NE(console.errors.find(c.part), std::string::npos) << console.errors;
    EXPECT_EQ(console.errors.find("\r\n"), console.errors.size() - 2) << "one line: " << console.errors;
    EXPECT_EQ(console.output, "");
    EXPECT_EQ(folder_names(), std::vector<std::string>{"job.toml"}) << c.text;
  }
}

// A shell job's names are as long as the system takes them, with folders
// and blanks; its variables' names as long as the renderer takes them. A
// DOS job keeps every limit.
TEST_F(JobFileFaults, AShellJobTakesLinuxsNamesADosJobKeepsItsLimits) {
  const std::string name(28, 'N');
  const std::string shell_job =
      "scene = \"scenes/torus one.pov\"\ninclude = \"anim.inc\"\n"
      "script = \"render_torus_with_a_long_name_v2.sh\"\nroot = \"frames/shot_\"\n"
      "frames = 4\ndecimals = 4\n[[variable]]\nname = \"" +
      name + "\"\nstart = [1, 0]\nend = [4, 0.01]\n";
  std::filesystem::create_directory("scenes");
  write_file("scenes/torus one.pov", "#include \"anim.inc\"\n");
  write_file("job.toml", shell_job);
  {
    testing::TextConsole console;
    Job job;
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, job, {"job.toml"}), 0) << console.errors;
    EXPECT_EQ(job.settings.scene_file.value, "scenes/torus one.pov");
    EXPECT_EQ(job.var_table[0].name.value, name);
    const std::string script = file_text("render_torus_with_a_long_name_v2.sh");
    EXPECT_NE(script.find("\nscene='scenes/torus one.pov'\n"), std::string::npos);
    EXPECT_NE(script.find("\n#declare " + name + " = 0.0033; // frame 2 of job "), std::string::npos);
  }
  struct Case {
    std::string text;
    std::vector<std::string> arguments;
    std::string part;  // of the one line that refuses it
  } cases[] = {
      // The same names for a DOS script, by its name or by --shell=dos.
      {shell_job, {"--shell=dos", "job.toml"}, "job.toml:1: scene: \"scenes/torus one.pov\" holds a blank"},
      {"script = \"render_torus_with_a_long_name_v2.bat\"\n", {"job.toml"}, "longer than the 15 bytes kept"},
      {"script = \"a.bat\"\n[[variable]]\nname = \"" + name + "\"\nkeys = [[1, 0], [2, 1]]\n",
       {"job.toml"},
       "longer than the 5 bytes kept"},
      // A shell job's limits: a name of 255 bytes, a path of 4095.
      {"script = \"a.sh\"\nroot = \"f/" + std::string(256, 'r') + "\"\n",
       {"job.toml"},
       "longer than the 255 bytes a file's name holds"},
      {"script = \"a.sh\"\nscene = \"" + std::string(4096, 's') + "\"\n",
       {"job.toml"},
       "longer than the 4095 bytes kept"},
      {"script = \"a.sh\"\nframes = 2\n[[variable]]\nname = \"" + std::string(256, 'V') +
           "\"\nkeys = [[1, 0], [2, 1]]\n",
       {"job.toml"},
       "longer than the 255 bytes kept"},
      {"script = \"a.sh\"\nframes = 2\n[[variable]]\nname = \"sphere_sweep\"\nkeys = [[1, 0], [2, 1]]\n",
       {"job.toml"},
       "a word of the scene language"},
      {"script = \"a.sh\"\nframes = 2\n[[variable]]\nname = \"frame_number\"\nkeys = [[1, 0], [2, 1]]\n",
       {"job.toml"},
       "a word of the scene language"},
  };
  for (const Case& c : cases) {
    write_file("job.toml", (c.text.find("frames =") == std::string::npos ? "frames = 2\n" : "") + c.text);
    testing::TextConsole console;
    Job job;
    SystemFileCreation files;
    EXPECT_EQ(run_program(console, files, job, c.arguments), 65) << c.text.substr(0, 80);
    EXPECT_NE(console.errors.find(c.part), std::string::npos) << console.errors.substr(0, 300);
  }
}

TEST_F(JobFileFaults, AFileThatIsNotTomlIsNamedAsNoJobFile) {
  write_file("orbit.pov", "// a scene\n#include \"colors.inc\"\nsphere { 0, 1 }\n");
  testing::TextConsole console;
  Job job;
  SystemFileCreation files;
  EXPECT_EQ(run_program(console, files, job, {"orbit.pov"}), 65);
  // The start and the end of the message are compared separately, because the TOML reader's own
  // words stand between them.
  EXPECT_TRUE(console.errors.starts_with("orbit.pov: not a job file: it does not read as TOML (line 1: "))
      << console.errors;
  EXPECT_TRUE(console.errors.ends_with("); for a scene, run framewise alone and answer its questions\r\n"))
      << console.errors;
}

TEST_F(JobFileFaults, SeventeenVariablesAreOneTooMany) {
  std::string text = settings;
  // The names X0 to X16 differ and fit the 5 bytes, so neither a repeated name nor a long one is
  // reported before the count.
  for (int i = 0; i < 17; ++i)
    text += "[[variable]]\nname = \"X" + std::to_string(i) + "\"\nstart = [1, 0]\nend = [10, 5]\n";
  write_file("job.toml", text);
  testing::TextConsole console;
  Job job;
  SystemFileCreation files;
  EXPECT_EQ(run_program(console, files, job, {"job.toml"}), 65);
  EXPECT_EQ(console.errors, "job.toml:70: variable: more than the 16 variables a job holds\r\n");
}

TEST_F(JobFileFaults, AFileThatCannotBeReadIsNamedWithItsReason) {
  // A folder bears a valid name but has no text to read, so it has to fail like the missing file
  // does.
  std::filesystem::create_directory("folder.toml");
  for (const std::string name : {"missing.toml", "folder.toml"}) {
    testing::TextConsole console;
    Job job;
    SystemFileCreation files;
    // The reason after the name comes from the system and differs between the two, so only the
    // text before it is compared.
    EXPECT_EQ(run_program(console, files, job, {name}), 1) << name;
    EXPECT_TRUE(console.errors.starts_with("Can't read job file " + name + ": ")) << console.errors;
  }
}

TEST_F(JobFileFaults, AScriptNamedAsItsJobFileIsNotWrittenOverIt) {
  // The job names its own file as its script. It is run once directly and once through --edit with
  // "./job.toml", a different spelling of the same file, so comparing the two names as text would
  // not be enough to catch it.
  const std::string text = "script = \"job.toml\"\nframes = 2\n";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"job.toml"}, std::vector<std::string>{"--edit", "./job.toml"}}) {
    // Written anew for each round, so that the second does not depend on what the first left
    // behind.
    write_file("job.toml", text);
    // The interview: every answer empty, confirmed.
    testing::TextConsole console(std::string(13, '\n') + "y\n");
    Job job;
    SystemFileCreation files;
    // The job itself reads well and only its script cannot be written, so the status is 1 and not
    // 65.
    EXPECT_EQ(run_program(console, files, job, arguments), 1) << arguments[0];
    EXPECT_NE(console.errors.find("Can't write script job.toml: it is the job file"), std::string::npos)
        << console.errors;
    // The refusal has to come before the file is opened for writing, since opening it would
    // already empty it.
    EXPECT_EQ(file_text("job.toml"), text) << arguments[0];
    EXPECT_EQ(folder_names(), std::vector<std::string>{"job.toml"}) << arguments[0];
  }
}

}  // namespace
}  // namespace framewise
