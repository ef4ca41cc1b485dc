/*
 * Passes console calls on to the standard streams, the screen and the key wait, noting on the way
 * whether the terminal's cursor stands mid-line, which the final restore uses to decide on a
 * closing line end.
 */
#include "platform/standard_console.h"

#include <cerrno>

#include "platform/key_wait.h"
#include "platform/screen.h"
#include "platform/standard_streams.h"
#include "platform/terminal_state.h"

namespace framewise {

// The comma runs the stream setup before either member is set. Members initialize in declaration
// order, so output_is_terminal_ must stay declared first.
StandardConsole::StandardConsole()
    : output_is_terminal_((prepare_standard_streams(), standard_output_is_terminal())),
      input_is_terminal_(standard_input_is_terminal()) {}

void StandardConsole::write(std::string_view bytes) {
  const int error = write_standard_output(bytes);
  // The first failure is kept: a later write, good or bad, does not replace it.
  if (output_error_ == 0) output_error_ = error;
  if (output_is_terminal_ && !bytes.empty()) note_line_open(bytes.back() != '\n');
}

void StandardConsole::write_error(std::string_view bytes) { write_standard_error(bytes); }

void StandardConsole::clear_screen() {
  if (!output_is_terminal_) return;
  if (clear_terminal_screen()) note_line_open(false);
}

void StandardConsole::restore_terminal() { restore_terminal_as_found(); }

std::size_t StandardConsole::receive(char* buffer, std::size_t size) {
  long got = read_standard_input(buffer, size);
  if (got < 0) throw InputFailure{errno};
  // A line typed at the terminal is echoed with its line end: the cursor
  // stands at the start of the next line.
  if (input_is_terminal_ && output_is_terminal_ && got > 0 && buffer[got - 1] == '\n') note_line_open(false);
  return static_cast<std::size_t>(got);
}

void StandardConsole::await_key() { wait_for_key_press(); }

}  // namespace framewise
