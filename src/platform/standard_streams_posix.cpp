#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/standard_streams.h"

namespace framewise {

// POSIX streams carry bytes unchanged already.
void prepare_standard_streams() {}

long read_standard_input(char* buffer, std::size_t size) {
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, buffer, size);
    if (got >= 0) return static_cast<long>(got);
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Input set not to block (by whoever shares it) has nothing yet: wait
      // for it as a blocking read would.
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (::poll(&input, 1, -1) < 0 && errno != EINTR) return -1;
    } else if (errno != EINTR) {
      return -1;
    }
  }
}

bool standard_input_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

bool standard_output_is_terminal() { return ::isatty(STDOUT_FILENO) == 1; }

}  // namespace framewise
