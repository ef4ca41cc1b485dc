/*
 * Writes both output streams through one helper that flushes each time, so a prompt without a line
 * end shows at once.
 */
#include "platform/standard_streams.h"

#include <cstdio>

namespace framewise {
namespace {

void write_and_flush(std::FILE* stream, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

}  // namespace

void write_standard_output(std::string_view bytes) { write_and_flush(stdout, bytes); }

void write_standard_error(std::string_view bytes) { write_and_flush(stderr, bytes); }

}  // namespace framewise
