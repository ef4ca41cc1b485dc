#include "job/job_file_setting.h"

#include <gtest/gtest.h>

#include <string>

namespace framewise {
namespace {

TEST(JobFileSetting, ChangesOneValueAndKeepsEveryOtherByte) {
  struct Case {
    std::string text, key, value, changed;
  } cases[] = {
      // In place: the key's spelling, the comment and the variables stay.
      {"\"frames\" = 12   # a dozen\n[[variable]]\nname = \"X\"\n", "frames", "48",
       "\"frames\" = 48   # a dozen\n[[variable]]\nname = \"X\"\n"},
      // Columns count characters, not bytes, on a line that holds others.
      {"scene = 'bällé.pov' # ä\n", "scene", "b.pov", "scene = \"b.pov\" # ä\n"},
      {"per_frame = \"\"\"\nx\ny\"\"\"\nframes = 2\n", "per_frame", "say \"\\\"\tnow",
       "per_frame = \"say \\\"\\\\\\\"\\tnow\"\nframes = 2\n"},
      // A count that is a whole number is written as one; any other as a
      // string, which the reader then refuses by name.
      {"width = 3\n", "width", "0800", "width = 800\n"},
      {"width = 3\n", "width", "8e2", "width = \"8e2\"\n"},
      // A field the file leaves out: after the job's last field, before the
      // variables, or in a file of neither at its end.
      {"# job\nscene = \"a.pov\"\n\n# motion\n[[variable]]\nname = \"X\"\n", "image", "png",
       "# job\nscene = \"a.pov\"\nimage = \"png\"\n\n# motion\n[[variable]]\nname = \"X\"\n"},
      {"# motion\n[[variable]]\nname = \"X\"\n", "frames", "5", "# motion\nframes = 5\n[[variable]]\nname = \"X\"\n"},
      {"", "frames", "5", "frames = 5\n"},
      {"frames = 2", "root", "R", "frames = 2\nroot = \"R\"\n"},
      // A byte-order mark takes no column.
      {"\xEF\xBB\xBF"
       "frames = 2\n",
       "frames", "5",
       "\xEF\xBB\xBF"
       "frames = 5\n"},
      {"\xEF\xBB\xBF", "frames", "5",
       "\xEF\xBB\xBF"
       "frames = 5\n"},
      // A file of CR LF lines gets one more of them.
      {"frames = 2\r\nwidth = 3\r\n", "root", "R", "frames = 2\r\nwidth = 3\r\nroot = \"R\"\r\n"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(set_field(text, "j.toml", c.key, c.value), std::nullopt) << c.text;
    EXPECT_EQ(text, c.changed) << c.text;
  }
}

TEST(JobFileSetting, AFileThatIsNoTomlIsLeftAsItIs) {
  std::string text = "frames = = 2\n";
  const std::optional<JobFileFault> fault = set_field(text, "j.toml", "frames", "3");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->line, 1u);
  EXPECT_EQ(text, "frames = = 2\n");
}

TEST(JobFileSetting, KnowsTheJobsOwnFieldsOnly) {
  for (const char* key : {"scene", "per_frame", "frames", "image", "frame_timeout", "antialias"})
    EXPECT_TRUE(is_job_field(key)) << key;
  for (const char* key : {"variable", "name", "keys", "", "Frames"}) EXPECT_FALSE(is_job_field(key)) << key;
}

}  // namespace
}  // namespace framewise
