#include "schedule/curve_value.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "job/job_record.h"
#include "schedule/frame_walk.h"
#include "schedule/motion.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

std::vector<float> walk_curve(const std::vector<CurveKey>& keys, int frames) {
  CurveWalk walk(keys, 1);
  std::vector<float> out;
  for (int f = 1; f <= frames; ++f) out.push_back(walk.value_at(f));
  return out;
}

std::string two_decimals(float value) {
  std::array<char, max_fixed_length> text;
  return std::string(text.data(), format_fixed(text.data(), value, 2));
}

// Dyadic inputs, so that every value is exact.
TEST(CurveValue, EachEasingFromZeroToTenOverFramesOneToFive) {
  struct Case {
    Ease ease;
    std::vector<float> values;
  } cases[] = {
      {Ease::linear, {0, 2.5f, 5, 7.5f, 10}},
      {Ease::hold, {0, 0, 0, 0, 10}},
      {Ease::in, {0, 0.625f, 2.5f, 5.625f, 10}},
      {Ease::out, {0, 4.375f, 7.5f, 9.375f, 10}},
      {Ease::in_out, {0, 1.25f, 5, 8.75f, 10}},
      {Ease::smooth, {0, 1.5625f, 5, 8.4375f, 10}},
      {Ease::smoother, {0, 1.03515625f, 5, 8.96484375f, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(walk_curve({{1, 0, c.ease}, {5, 10}}, 5), c.values) << ease_name(c.ease);
  // (1 - cos(pi t)) / 2: exact at the ends and the middle, its mirror image
  // past the middle.
  const std::vector<float> sine = walk_curve({{1, 0, Ease::sine}, {5, 10}}, 5);
  EXPECT_FLOAT_EQ(sine[1], static_cast<float>(10 * (1 - 0.70710678118654752) / 2));
  EXPECT_EQ(sine[0], 0);
  EXPECT_EQ(sine[2], 5);
  EXPECT_EQ(sine[3], 10 - sine[1]);
  EXPECT_EQ(sine[4], 10);
  EXPECT_EQ(two_decimals(walk_curve({{1, 0, Ease::smoother}, {5, 10}}, 2)[1]), "1.04");
}

TEST(CurveValue, ASplinePassesItsKeysAndOvershootsBetweenThem) {
  const std::vector<CurveKey> keys = {{1, 0, Ease::spline}, {11, 10, Ease::spline}, {21, 10, Ease::spline}, {31, 0}};
  const std::vector<float> got = walk_curve(keys, 31);
  EXPECT_EQ(got[5], 5);       // frame 6, the first key repeated before it
  EXPECT_EQ(got[10], 10);     // frame 11, a key
  EXPECT_EQ(got[15], 11.25);  // frame 16, above both keys around it
  EXPECT_EQ(got[20], 10);
  EXPECT_EQ(got[30], 0);
}

TEST(CurveValue, HeldBeforeTheFirstKeyAndAfterTheLastWithSegmentsOfTheirOwnEasing) {
  // Keys before frame 1 and past the job; a hold, then linear.
  const std::vector<CurveKey> keys = {{-3, 4, Ease::linear}, {3, 10, Ease::hold}, {6, -2}, {20, 7}};
  const std::vector<float> got = walk_curve(keys, 22);
  EXPECT_EQ(got[0], 8);   // frame 1: four of the six frames from -3 to 3
  EXPECT_EQ(got[2], 10);  // frame 3
  EXPECT_EQ(got[4], 10);  // frame 5: held
  EXPECT_EQ(got[5], -2);  // frame 6
  EXPECT_EQ(got[21], 7);  // frame 22: past the last key
  const std::vector<float> early = walk_curve({{5, 1}, {9, 2}}, 5);
  EXPECT_EQ(early, std::vector<float>({1, 1, 1, 1, 1}));
}

TEST(CurveValue, TheFrameWalkGivesCurvesBesideRampsAndRefusesFramesOutOfOrder) {
  VarTable table;
  table[0].keys = {{1, 0, Ease::smooth}, {1000, 10}};
  table[1].start_frame = 1;
  table[1].end_frame = 1000;
  table[1].end_value = 10;
  for (AnimVar& v : table) settle_motion(v);
  FrameWalk walk(table, 2, 1);
  CurveWalk alone(table[0].keys, 1);
  for (int f = 1; f <= 1000; ++f) {
    const float* at = walk.values_at(f);
    ASSERT_EQ(at[0], alone.value_at(f)) << f;
    if (f == 499) {
      EXPECT_EQ(two_decimals(at[1]), "4.99");  // the ramp still accumulates
    }
  }
  FrameWalk skipping(table, 2, 1);
  skipping.values_at(1);
  EXPECT_THROW(skipping.values_at(3), std::logic_error);
}

}  // namespace
}  // namespace framewise
