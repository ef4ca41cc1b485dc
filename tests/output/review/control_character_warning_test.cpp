/*
 * Fills a job's settings directly, without an interview, and compares the complete warning, so its
 * wording, line order and caret notation are all fixed here.
 */
#include "output/review/control_character_warning.h"

#include <gtest/gtest.h>

#include <string>

namespace framewise {
namespace {

TEST(ControlCharacterWarning, NamesEachAnswerShowingItsControlCharacters) {
  Job job;
  job.settings.scene_file.assign("ball\x1b[A.pov");
  job.settings.frame_batch.assign("post\x7f");
  job.settings.var_count = 2;
  job.var_table[0].name.assign("X");
  job.var_table[1].name.assign("Y\tZ");
  // A control byte shows as a caret and the character 64 above it: tab, 9, becomes ^I. Delete,
  // 0x7f, becomes ^?. Variable 1 holds none and gets no line.
  EXPECT_EQ(control_character_warning(job),
            "\n      Warning: these answers hold control characters (^[ is the escape that\n"
            "      an arrow key types), which no file name should hold:\n"
            "        the POV source file: \"ball^[[A.pov\"\n"
            "        the batch file to be executed: \"post^?\"\n"
            "        the name of variable 2: \"Y^IZ\"\n");
  job.settings.scene_file.assign("ball.pov");
  job.settings.frame_batch.assign("post");
  job.var_table[1].name.assign("Y");
  EXPECT_EQ(control_character_warning(job), "");
}

}  // namespace
}  // namespace framewise
