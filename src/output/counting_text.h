// The frame and image numbers of a script, as texts that count along.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace framewise {

// A number as text that counts up by one, as the frame and image numbers do
// from block to block: a carry through the nines instead of a conversion.
class CountingText {
 public:
  // Room its put() writes: a 16-bit frame count has at most 5 digits.
  static constexpr std::size_t room = 8;

  // `start` in decimal, with zeros in front up to `width` digits.
  CountingText(int start, std::size_t width) {
    std::string text = std::to_string(start);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    std::memcpy(digits_, text.data(), text.size());
    size_ = text.size();
  }

  char* put(char* out) const {
    std::memcpy(out, digits_, sizeof digits_);  // a fixed size: a few moves, no call
    return out + size_;
  }

  void count() {
    std::size_t i = size_;
    while (i > 0 && digits_[i - 1] == '9') digits_[--i] = '0';
    if (i > 0) {
      ++digits_[i - 1];
    } else {  // all nines: one digit more
      std::memmove(digits_ + 1, digits_, size_++);
      digits_[0] = '1';
    }
  }

 private:
  char digits_[room] = {};
  std::size_t size_ = 0;
};

}  // namespace framewise
