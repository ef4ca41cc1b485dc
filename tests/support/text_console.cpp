/*
 * Serves reads from the front of the unread text.
 */
#include "support/text_console.h"

#include <cstring>

namespace framewise::testing {

std::size_t TextConsole::receive(char* buffer, std::size_t size) {
  // With 5 bytes unread and size 3: 3, 2, then 0.
  std::size_t got = unread_.size() < size ? unread_.size() : size;
  std::memcpy(buffer, unread_.data(), got);
  unread_.erase(0, got);
  return got;
}

}  // namespace framewise::testing
