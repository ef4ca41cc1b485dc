// A frame's image: the root, the frame's number counted from 0 in at least
// three digits, and the extension.
#pragma once

#include <string>
#include <string_view>

namespace framewise {

inline constexpr int first_image_number = 0;  // frame 1's
inline constexpr std::size_t image_number_digits = 3;

inline int image_number(int frame) { return frame - 1 + first_image_number; }

inline std::string image_number_text(int frame) {
  std::string digits = std::to_string(image_number(frame));
  if (digits.size() < image_number_digits) digits.insert(0, image_number_digits - digits.size(), '0');
  return digits;
}

}  // namespace framewise
