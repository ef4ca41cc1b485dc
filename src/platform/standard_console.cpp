#include "platform/standard_console.h"

#include "platform/key_wait.h"
#include "platform/screen.h"
#include "platform/standard_streams.h"
#include "platform/terminal_restore.h"

namespace framewise {

StandardConsole::StandardConsole() { prepare_standard_streams(); }

void StandardConsole::write(std::string_view bytes) { write_standard_output(bytes); }

void StandardConsole::write_error(std::string_view bytes) { write_standard_error(bytes); }

void StandardConsole::clear_screen() {
  if (standard_output_is_terminal()) clear_terminal_screen();
}

void StandardConsole::restore_terminal() { restore_terminal_as_found(); }

std::size_t StandardConsole::receive(char* buffer, std::size_t size) { return read_standard_input(buffer, size); }

void StandardConsole::await_key() { wait_for_key_press(); }

}  // namespace framewise
