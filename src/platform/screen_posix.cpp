#include <cstdlib>
#include <cstring>

#include "platform/screen.h"
#include "platform/standard_streams.h"
#include "platform/terminal_state.h"

namespace framewise {
namespace {

// A dumb terminal (or none named) shows control sequences as garbage.
bool understands_control_sequences() {
  const char* name = std::getenv("TERM");
  return name != nullptr && *name != '\0' && std::strcmp(name, "dumb") != 0;
}

}  // namespace

bool clear_terminal_screen() {
  if (!understands_control_sequences()) return false;
  // Noted before the colours are set: a signal in between must still find
  // them to undo.
  note_colours_changed();
  write_standard_output("\x1b[0;37;40m\x1b[2J\x1b[H");
  return true;
}

}  // namespace framewise
