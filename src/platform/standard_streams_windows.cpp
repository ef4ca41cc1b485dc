#include <io.h>
#include <stdio.h>

#include "platform/standard_streams.h"

namespace framewise {

std::size_t read_standard_input(char* buffer, std::size_t size) {
  int got = ::_read(0, buffer, static_cast<unsigned>(size));
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool standard_input_is_terminal() { return ::_isatty(0) != 0; }

bool standard_output_is_terminal() { return ::_isatty(1) != 0; }

}  // namespace framewise
