/*
 * Sets a root and a frame count in the shared job record and compares the whole screen after
 * show_image_name_warning with either the full warning or nothing.
 */
#include "output/image_name_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "job/job_record.h"
#include "support/in_process.h"

namespace framewise {
namespace {

std::string warning(int frame, const std::string& image) {
  return testing::crlf("\n      Warning: from frame " + std::to_string(frame) + " on, image names such as " + image +
                       "\n      are longer than the 8 characters DOS keeps before the dot: there, later\n"
                       "      frames overwrite earlier ones. A shorter root or fewer frames avoids it.\n");
}

TEST(ImageNameWarning, ShownExactlyWhenDosCutsAName) {
  // The image number is the frame less one, in at least three digits. ABCDE999 of frame 1000 has 8
  // characters and fits; ABCDE1000 of frame 1001 has 9. ABC fits even at 32767 frames, the most a
  // std::int16_t holds, since its last name is ABC32766.
  struct Case {
    const char* root;
    int frames;
    int first_cut_frame;  // 0: every name fits, no warning
    const char* image;
  } cases[] = {
      {"", 32767, 0, ""},
      {"A", 32767, 0, ""},
      {"AB", 32767, 0, ""},
      {"ABC", 32767, 0, ""},
      {"ABCD", 1000, 0, ""},
      {"ABCD", 1001, 0, ""},
      {"ABCD", 10000, 0, ""},
      {"ABCD", 10001, 10001, "ABCD10000.TGA"},
      {"ABCD", 32767, 10001, "ABCD10000.TGA"},
      {"ABCDE", 1000, 0, ""},
      {"ABCDE", 1001, 1001, "ABCDE1000.TGA"},
      {"ABCDE", 10001, 1001, "ABCDE1000.TGA"},
      {"ABCDE", 32767, 1001, "ABCDE1000.TGA"},
      {"ABCDE", 0, 0, ""},
      {"ABCDE", -5, 0, ""},
  };
  for (const Case& c : cases) {
    // The record is global, so what one case sets must not reach the next.
    reset_job_record();
    job.frame_root.value = c.root;
    job.total_frames = static_cast<std::int16_t>(c.frames);
    testing::type("");
    show_image_name_warning();
    EXPECT_EQ(testing::screen(), c.first_cut_frame == 0 ? "" : warning(c.first_cut_frame, c.image))
        << c.root << " " << c.frames;
  }
}

}  // namespace
}  // namespace framewise
