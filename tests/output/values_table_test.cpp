/*
 * Checks the comma-separated table of frame values as whole text, so line ends and column order
 * count too. Both tests start from the same two-variable job.
 */
#include "output/values_table.h"

#include <gtest/gtest.h>

#include <string>

#include "job/job_record.h"

namespace framewise {
namespace {

// X climbs by 1.5 a frame from 0; Y holds -0.125, which two decimals round
// away from zero.
Job two_variable_job() {
  Job job;
  job.settings.total_frames = 3;
  job.settings.var_count = 2;
  AnimVar& x = job.var_table[0];
  x.name.value = "X";
  x.start_frame = 1;
  x.end_frame = 3;
  x.end_value = 3;
  x.step = 1.5;
  AnimVar& y = job.var_table[1];
  y.name.value = "Y";
  y.start_frame = 1;
  y.end_frame = 3;
  y.start_value = -0.125F;
  y.end_value = -0.125F;
  return job;
}

TEST(ValuesTable, AHeaderThenEveryFrameInTwoDecimals) {
  EXPECT_EQ(values_table(two_variable_job()), "frame,X,Y\n1,0.00,-0.13\n2,1.50,-0.13\n3,3.00,-0.13\n");
}

TEST(ValuesTable, ANameThatIsNoPlainFieldIsQuotedAndAJobWithoutVariablesListsItsFrames) {
  Job job = two_variable_job();
  job.var_table[0].name.value = "A,\"B";
  // The first 16 characters are the whole header: the comma forces quotes around the name, and the
  // quote inside it is doubled.
  EXPECT_EQ(values_table(job).substr(0, 16), "frame,\"A,\"\"B\",Y\n");
  // Only the count drops; the filled table entries must no longer appear.
  job.settings.var_count = 0;
  EXPECT_EQ(values_table(job), "frame\n1\n2\n3\n");
}

}  // namespace
}  // namespace framewise
