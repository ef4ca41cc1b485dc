/*
 * Checks the warning about image names too long for DOS by setting a job's root and frame count
 * directly and comparing the returned text, wording included. The expected first bad frame comes
 * from a table of roots against frame counts. Jobs without frames and shell script jobs must give
 * an empty text.
 */
#include "output/review/image_name_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "job/job_record.h"
#include "support/in_process.h"
#include "support/text_console.h"

namespace framewise {
namespace {

std::string warning(int frame, const std::string& image) {
  return testing::crlf("\n      Warning: from frame " + std::to_string(frame) + " on, image names such as " + image +
                       "\n      are longer than the 8 characters DOS keeps before the dot: there, later\n"
                       "      frames overwrite earlier ones. A shorter root or fewer frames avoids it.\n");
}

TEST(ImageNameWarning, ShownExactlyWhenDosCutsAName) {
  const int frame_counts[] = {1000, 1001, 10000, 10001, 32767};
  // For each root, the first frame whose image name DOS cuts, against each
  // frame count above; 0 where every name fits.
  struct Case {
    std::string root;
    // Images are numbered from 0, so frame 1001 of root ABCDE is ABCDE1000, nine characters, while
    // a job of 1000 frames ends at ABCDE999, which fits.
    int first_cut_frame[5];
  } cases[] = {
      {"", {0, 0, 0, 0, 0}},
      {"A", {0, 0, 0, 0, 0}},
      {"AB", {0, 0, 0, 0, 0}},
      {"ABC", {0, 0, 0, 0, 0}},
      {"ABCD", {0, 0, 0, 10001, 10001}},
      {"ABCDE", {0, 1001, 1001, 1001, 1001}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 5; ++i) {
      Job job;
      job.settings.frame_root.value = c.root;
      job.settings.total_frames = static_cast<std::int16_t>(frame_counts[i]);
      const int frame = c.first_cut_frame[i];
      // For a row entry of 0 this builds a name ending in -1 that is never compared.
      const std::string image = c.root + std::to_string(frame - 1) + ".TGA";
      EXPECT_EQ(testing::crlf(image_name_warning(job)), frame == 0 ? "" : warning(frame, image))
          << c.root << " " << frame_counts[i];
    }
  }
}

TEST(ImageNameWarning, NoneForAJobWithoutFramesOrForTheShellScript) {
  for (int frames : {0, -5, 1001}) {
    Job job;
    job.settings.frame_root.value = "ABCDE";
    job.settings.total_frames = static_cast<std::int16_t>(frames);
    // The shell script's names are not cut.
    if (frames > 0) job.script_shell = ScriptShell::sh;
    EXPECT_EQ(image_name_warning(job), "") << frames;
  }
}

}  // namespace
}  // namespace framewise
