/*
 * Builds a job in memory, without an interview, and checks its summary in two forms: show_summary
 * writes to a console with CR LF line ends, while append_summary_comment adds to a string with
 * plain newlines. Both are handed the job, so each test can change its own copy.
 */
#include "output/job_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "job/job_record.h"
#include "support/in_process.h"
#include "support/text_console.h"

namespace framewise {
namespace {

Job linear_job() {
  // Size, switches and variable count stay at what a new Job holds; the screen test expects them
  // as 640 by 480, +a0.30 +q9 +v +x and one variable.
  Job job;
  job.settings.scene_file.value = "scene.pov";
  job.settings.include_file.value = "vars.inc";
  job.settings.script_file.value = "anim.bat";
  job.settings.total_frames = 11;
  AnimVar& v = job.var_table[0];
  v.name.value = "X";
  v.start_frame = 1;
  v.end_frame = 11;
  v.end_value = 10;
  // Set by hand to match the ramp: (10 - 0) / (11 - 1) = 1.
  v.step = 1;
  return job;
}

TEST(JobSummary, ScreenFormShowsTheJobAndOneRowPerVariable) {
  testing::TextConsole console;
  show_summary(console, linear_job());
  EXPECT_EQ(console.output,
            testing::crlf("\n\n\t\t\t F R A M E W I S E\n              (ok ... I'm going blind and I can't spell)\n\n"
                          "\n      You have directed Framewise to create a batch file (anim.bat) that will\n"
                          "      update an include file (vars.inc) that you have referenced in your POV \n"
                          "      file (scene.pov).  The resolution you have chosen is 640 by 480.\n"
                          "      Parameters +a0.30 +q9 +v  +x have been set.\n\n"
                          "\n\n      You have directed Framewise to render 11 frames, starting at frame 1.\n"
                          "      1 variable(s) will be referenced:\n\n"
                          "\n       Variable\t Start\t Start\t End\t End\t Mid\t Mid\t Step\n"
                          "\tName     Frame\t Value\tFrame\tValue\tFrame   Value    Value\n"
                          "\n\tX\t  1\t  0.00\t 11\t 10.00\t 0\t 0.00\t 1.00\n"));
}

TEST(JobSummary, CountsOfZeroOrLessShowTheHeadAndNoRows) {
  for (const std::int16_t count : {std::int16_t{0}, std::int16_t{-3}}) {
    Job job = linear_job();
    // The first entry of var_table stays filled in, so a row would show if the count were ignored;
    // ending on the column heads proves there is none.
    job.settings.var_count = count;
    std::string comment;
    append_summary_comment(comment, job);
    EXPECT_NE(comment.find("\n   " + std::to_string(count) + " variable(s) will be referenced:\n\n"),
              std::string::npos);
    EXPECT_TRUE(comment.ends_with("Frame   Value    Value\n")) << comment;
  }
}

TEST(JobSummary, RowsShowMidFieldsWhateverTheMode) {
  Job job = linear_job();
  // X has different start and end values and so needs no mid, yet its row must show the stored 5
  // and 2.50, with the step still 1.00.
  job.var_table[0].mid_frame = 5;
  job.var_table[0].mid_value = 2.5f;
  std::string comment;
  append_summary_comment(comment, job);
  EXPECT_TRUE(comment.ends_with("\n\tX\t  1\t  0.00\t 11\t 10.00\t 5\t 2.50\t 1.00\n")) << comment;
}

}  // namespace
}  // namespace framewise
