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

void Console::skip_byte_order_mark() {
  start_checked_ = true;
  constexpr unsigned char mark[] = {0xEF, 0xBB, 0xBF};
  for (std::size_t i = 0; i < sizeof mark; ++i) {
    if (peek(i) != mark[i]) return;
  }
  consume(sizeof mark);
}

int Console::peek(std::size_t offset) {
  if (!start_checked_) skip_byte_order_mark();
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
