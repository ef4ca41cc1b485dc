#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/standard_streams.h"

namespace framewise {
namespace {

// A console handle accepts GetConsoleMode; the NUL device, which _isatty
// also calls a terminal, does not.
bool is_console(DWORD which) {
  DWORD mode;
  return ::GetConsoleMode(::GetStdHandle(which), &mode) != 0;
}

}  // namespace

void prepare_standard_streams() {
  // Text mode would turn every CR LF the program writes into CR CR LF and
  // take a Ctrl-Z in the answers for the end of input.
  ::_setmode(0, _O_BINARY);
  ::_setmode(1, _O_BINARY);
  ::_setmode(2, _O_BINARY);
}

long read_standard_input(char* buffer, std::size_t size) { return ::_read(0, buffer, static_cast<unsigned>(size)); }

bool standard_input_is_terminal() { return is_console(STD_INPUT_HANDLE); }

bool standard_output_is_terminal() { return is_console(STD_OUTPUT_HANDLE); }

}  // namespace framewise
