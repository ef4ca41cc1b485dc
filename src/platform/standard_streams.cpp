/*
 * Writes bytes through C stdio and flushes on every call, so nothing waits in a buffer.
 */
#include "platform/standard_streams.h"

#include <cerrno>
#include <cstdio>

namespace framewise {
namespace {

int write_and_flush(std::FILE* stream, std::string_view bytes) {
  // Cleared so that a failure that sets no errno becomes EIO, not a stale value.
  errno = 0;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  if (std::fflush(stream) == 0 && whole) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

int write_standard_output(std::string_view bytes) { return write_and_flush(stdout, bytes); }

void write_standard_error(std::string_view bytes) { write_and_flush(stderr, bytes); }

}  // namespace framewise
