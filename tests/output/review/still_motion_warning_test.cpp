#include "output/review/still_motion_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "schedule/frame_walk.h"
#include "schedule/motion.h"

namespace framewise {
namespace {

// A job of one ramp of `frames` frames from 0 to `end`, at `decimals`.
Job ramp(int frames, float end, int decimals) {
  Job job;
  job.settings.total_frames = static_cast<std::int16_t>(frames);
  job.settings.var_count = 1;
  job.settings.decimals = static_cast<std::int8_t>(decimals);
  AnimVar& v = job.var_table[0];
  v.name.assign("CAM");
  v.start_frame = 1;
  v.end_frame = static_cast<float>(frames);
  v.end_value = end;
  settle_job_motion(job);
  return job;
}

// What the warning says once it has seen every frame of the job.
std::string warning_of(const Job& job) {
  StillMotion still(job);
  FrameWalk walk(job.var_table, job.settings.var_count, job.settings.first_frame);
  for (int frame = 1; frame <= job.settings.total_frames; ++frame) still.see(frame, walk.values_at(frame));
  return still.said();
}

TEST(StillMotionWarning, NamesTheFramesThatStandAndTheDecimalsThatMoveThem) {
  // 0.0026 a frame: at two decimals most frames repeat the one before.
  const std::string said = warning_of(ramp(20, 0.05F, 2));
  EXPECT_EQ(said,
            "\n      Warning: CAM moves, but its value at 2 decimals stands still from the\n"
            "      frame before on frames 2, 4-6, 8-10, 12-14, 16-18, 20:\n"
            "      decimals = 3 would move it on every frame.\n");
  // A long list names its first runs.
  EXPECT_NE(warning_of(ramp(100, 0.26F, 2)).find("frames 2, 4-6, 8-10, 12-14, 16-18, 20-21 and 58 more:"),
            std::string::npos)
      << warning_of(ramp(100, 0.26F, 2));
  struct Case {
    int frames;
    float end;
    int decimals;
    bool warned;
  } cases[] = {
      {20, 0.05F, 4, false},                                                // four decimals move it on every frame
      {20, 0.005F, 3, true}, {20, 0.05F, 3, false}, {12, 11.0F, 2, false},  // a whole unit a frame
      {5, 0.0F, 2, false},                                                  // standing values stand
      {5, 1e-12F, 2, false},                                                // motion that no count of decimals shows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!warning_of(ramp(c.frames, c.end, c.decimals)).empty(), c.warned) << c.end << " " << c.decimals;
  }
}

}  // namespace
}  // namespace framewise
