#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace framewise {

// POSIX streams carry bytes unchanged already.
void prepare_standard_streams() {}

std::size_t read_standard_input(char* buffer, std::size_t size) {
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return 0;
  }
}

bool standard_input_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

bool standard_output_is_terminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace framewise
