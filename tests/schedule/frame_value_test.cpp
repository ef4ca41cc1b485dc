/*
 * Checks the value of a variable at each frame, first through frame_value and then through
 * FrameWalk. The frame_value tests carry a running value from one call to the next, so frames have
 * to be taken in order. That same walk then serves as the reference for FrameWalk, which has to
 * agree with it exactly for several variables at once.
 */
#include "schedule/frame_value.h"

#include <gtest/gtest.h>

#include <vector>

#include "job/job_record.h"
#include "schedule/frame_walk.h"

namespace framewise {
namespace {

AnimVar variable(PingPongMode mode, float start_frame, float start_value, float end_frame, float end_value, float step,
                 float mid_frame = 0, float mid_value = 0) {
  AnimVar v;
  v.mode = mode;
  v.start_frame = start_frame;
  v.start_value = start_value;
  v.end_frame = end_frame;
  v.end_value = end_value;
  v.step = step;
  v.mid_frame = mid_frame;
  // The second middle frame directly follows the first, so a twin peak with middle 5 holds its
  // peak at frames 5 and 6 before turning back.
  v.mid_frame2 = mid_frame + 1;
  v.mid_value = mid_value;
  return v;
}

// The values of frames 1 to `frames`, walked in order as the writer walks
// them, the running value carried from frame to frame.
std::vector<float> values(const AnimVar& v, int frames) {
  std::vector<float> out;
  float running = v.start_value;
  for (int f = 1; f <= frames; ++f) {
    FrameValue at = frame_value(v, f, 1, running);
    // Without handing this back to the next call, a Linear ramp could not accumulate its steps.
    running = at.running_value;
    out.push_back(at.value);
  }
  return out;
}

TEST(FrameValue, FollowsTheModeFrameByFrame) {
  struct Case {
    const char* what;
    AnimVar v;
    int frames;
    std::vector<float> expected;
  } cases[] = {
      {"linear 0 to 10", variable(PingPongMode::Linear, 1, 0, 11, 10, 1), 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"single peak",
       variable(PingPongMode::SinglePeak, 1, 0, 9, 0, 1.25f, 5, 5),
       9,
       {0, 1.25f, 2.5f, 3.75f, 5, 3.75f, 2.5f, 1.25f, 0}},
      {"twin peak",
       variable(PingPongMode::TwinPeak, 1, 0, 10, 0, 1.25f, 5, 5),
       10,
       {0, 1.25f, 2.5f, 3.75f, 5, 5, 3.75f, 2.5f, 1.25f, 0}},
      {"linear inside the job", variable(PingPongMode::Linear, 3, 2, 7, 6, 1), 10, {2, 2, 2, 3, 4, 5, 6, 6, 6, 6}},
      {"end before start", variable(PingPongMode::Linear, 7, 1, 3, 9, -2), 9, {1, 1, 1, 1, 1, 1, 1, 9, 9}},
      {"downward single peak", variable(PingPongMode::SinglePeak, 2, 4, 6, 4, -1, 4, 2), 7, {4, 4, 3, 2, 3, 4, 4}},
      // No earlier frame reset the running value: the ramp is taken up where
      // it stands at frame 1, through the start value at frame -5.
      {"start before the first frame", variable(PingPongMode::Linear, -5, 0, 5, 10, 1), 6, {6, 7, 8, 9, 10, 10}},
  };
  // Exact comparison works because the steps and values are sums of powers of two that floats hold
  // without rounding.
  for (const Case& c : cases) EXPECT_EQ(values(c.v, c.frames), c.expected) << c.what;
}

TEST(FrameValue, LinearValuesAccumulateAsFloats) {
  AnimVar v = variable(PingPongMode::Linear, 1, 0, 1000, 10, static_cast<float>(10.0 / 999.0));
  // A fresh interpolation would give 4.98 when shown with two decimals.
  EXPECT_EQ(values(v, 499).back(), 4.985006f);
}

TEST(FrameValue, ResultsBeyondTheFloatRangeAreHeld) {
  constexpr float largest = std::numeric_limits<float>::max();
  // Element 1 is frame 2, where the result must stop at the lowest finite float instead of
  // becoming negative infinity.
  EXPECT_EQ(values(variable(PingPongMode::SinglePeak, 1, 0, 9, 0, largest, 5, -largest), 3)[1], -largest);
  // The ramp already starts at the largest float, so adding a step would overflow; frame 3 must
  // still be finite.
  EXPECT_EQ(values(variable(PingPongMode::Linear, 1, largest, 9, 0, largest), 3)[2], largest);
}

TEST(FrameWalk, GivesEveryFrameTheValueOfTheFrameByFrameWalk) {
  // Over chunk boundaries, a Linear ramp's accumulation included.
  VarTable table;
  // There are 1499 steps between frames 1 and 1500, hence the divisor.
  table[0] = variable(PingPongMode::Linear, 1, 0, 1500, 10, static_cast<float>(10.0 / 1499.0));
  table[1] = variable(PingPongMode::SinglePeak, 3, 1, 1201, 1, 0.01f, 602, 7);
  table[2] = variable(PingPongMode::TwinPeak, 1, -2, 1500, -2, -0.003f, 750, -4);
  // The ramp starts before frame 1, so the walk has to take it up partway. Its step is only
  // roughly right for its ends, which is enough because the two walks are compared with each
  // other.
  table[3] = variable(PingPongMode::Linear, -5, 0, 1300, 3, 0.002f);
  const int frames = 1500;
  FrameWalk walk(table, 4, 1);
  std::vector<std::vector<float>> walked(4);
  for (int f = 1; f <= frames; ++f) {
    // Frames are asked for in turn from 1, as skipping one makes values_at throw. The result
    // points at one value per variable.
    const float* at = walk.values_at(f);
    for (int i = 0; i < 4; ++i) walked[i].push_back(at[i]);
  }
  // Exact float equality is meant: a different order of additions could change the last bits and
  // so a printed digit.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(walked[i], values(table[i], frames)) << "variable " << i;
}

}  // namespace
}  // namespace framewise
