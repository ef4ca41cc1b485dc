#include "platform/console.h"

namespace framewise {

bool Console::receive_more() {
  if (input_ended_) return false;
  // Consumed input is dropped once it is half of what is kept, so a long
  // file of answers is not held whole.
  if (position_ > 0 && position_ * 2 >= input_.size()) {
    input_.erase(0, position_);
    position_ = 0;
  }
  char buffer[4096];
  std::size_t got = receive(buffer, sizeof buffer);
  if (got == 0) {
    input_ended_ = true;
    return false;
  }
  input_.append(buffer, got);
  return true;
}

int Console::peek(std::size_t offset) {
  while (input_.size() - position_ <= offset) {
    if (!receive_more()) return end_of_input;
  }
  return static_cast<unsigned char>(input_[position_ + offset]);
}

void Console::consume(std::size_t count) {
  std::size_t available = input_.size() - position_;
  position_ += count < available ? count : available;
}

}  // namespace framewise
