// The operating system's side of the console and the keyboard.
#pragma once

#include <cstddef>

namespace framewise {

// Sets the real streams up for the program's bytes before the first read or
// write: line ends and every other byte pass as they are.
void prepare_standard_streams();

// Reads what is available (at least one byte, waiting for it); 0 at the end
// of input, which includes a read error.
std::size_t read_standard_input(char* buffer, std::size_t size);
bool standard_input_is_terminal();
bool standard_output_is_terminal();

// Waits for one key press and reads it without echo, unless one is already
// waiting; never blocks on input that has ended or on unread file input.
void wait_for_key_press();

// Blanks the screen (light grey on black) and puts the cursor top left.
void clear_screen();

// Puts the terminal's colours and modes back as the program found them;
// called when the program ends. A signal that ends the program does the same
// by itself.
void restore_terminal();

}  // namespace framewise
