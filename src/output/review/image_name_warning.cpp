/*
 * Adds the length of the image number to that of the root and compares the sum with the DOS limit;
 * if the last frame passes it, a search from frame 1 finds the first that does.
 */
#include "output/review/image_name_warning.h"

#include <string>

#include "job/job_record.h"
#include "output/image_name.h"
#include "output/script_kind.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

constexpr int dos_name_length = 8;

}  // namespace

std::string image_name_warning(const Job& job) {
  const JobSettings& settings = job.settings;
  if (!script_kind(job.script_shell).short_image_names || settings.total_frames < 1) return {};
  const int root_length = static_cast<int>(settings.frame_root.value.size());
  // Image numbers never get shorter as the frames go up, so if the last name fits, all of them do.
  const int last_length = static_cast<int>(image_number_text(settings.total_frames).size());
  if (root_length + last_length <= dos_name_length) return {};

  // The first frame whose image number is longer than the room the root
  // leaves.
  int first_cut = 1;
  while (root_length + static_cast<int>(image_number_text(first_cut).size()) <= dos_name_length) ++first_cut;
  // A root of 5 characters leaves room for three digits: images 000 to 999 fit, so the warning
  // names frame 1001 with image number 1000.
  return format_text(
      "\n      Warning: from frame %d on, image names such as %s%s%s\n"
      "      are longer than the 8 characters DOS keeps before the dot: there, later\n"
      "      frames overwrite earlier ones. A shorter root or fewer frames avoids it.\n",
      {first_cut, settings.frame_root.value, std::string_view(image_number_text(first_cut)), frame_ext});
}

}  // namespace framewise
