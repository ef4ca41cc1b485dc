// The console: standard input, output and error behind one small layer, so
// that tests and the fuzzer can drive the whole dialogue in process from a
// text, and the program proper talks to the real streams.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace framewise {

inline constexpr int end_of_input = -1;

// The byte `offset` places past the next unconsumed one, reading more input
// as far as needed; end_of_input when the input ends before it.
int console_peek(std::size_t offset = 0);
void console_consume(std::size_t count = 1);
// Whether input has been received that nobody has consumed yet; never waits.
bool console_has_unread_input();

// Writes the bytes as they are; they reach the screen at once.
void console_write(std::string_view bytes);
void console_write_error(std::string_view bytes);

bool console_output_is_terminal();
// Returns at once when a key press is already waiting (unread input) or when
// the console is not attached to the real streams.
void console_wait_for_key();

// Attaches the console to a text: reads come from `input`, everything written
// collects in console_captured_output() and console_captured_errors().
void console_use_text(std::string_view input);
void console_use_standard_streams();
const std::string& console_captured_output();
const std::string& console_captured_errors();

}  // namespace framewise
