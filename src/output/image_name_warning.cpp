#include "output/image_name_warning.h"

#include <algorithm>
#include <string>

#include "job/job_record.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

constexpr int dos_name_length = 8;

// The image number is padded to three digits and grows from there.
int image_number_length(int index) { return std::max(3, static_cast<int>(std::to_string(index).size())); }

}  // namespace

std::string image_name_warning(const JobSettings& settings) {
  const int root_length = static_cast<int>(settings.frame_root.value.size());
  const int last_index = settings.total_frames - 1;
  if (last_index < 0 || root_length + image_number_length(last_index) <= dos_name_length) return {};

  // The first image number longer than the room the root leaves: the
  // first of one digit more than the room, or the very first if even three
  // digits do not fit.
  const int room = dos_name_length - root_length;
  int first_cut = 0;
  if (room >= 3) {
    first_cut = 1;
    for (int i = 0; i < room; ++i) first_cut *= 10;
  }
  return format_text(
      "\n      Warning: from frame %d on, image names such as %s%03d%s\n"
      "      are longer than the 8 characters DOS keeps before the dot: there, later\n"
      "      frames overwrite earlier ones. A shorter root or fewer frames avoids it.\n",
      {first_cut + 1, settings.frame_root, first_cut, frame_ext});
}

void show_image_name_warning(Console& console, const JobSettings& settings) {
  const std::string warning = image_name_warning(settings);
  if (!warning.empty()) write_text(console, warning);
}

}  // namespace framewise
