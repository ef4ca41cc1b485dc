// The operating system's standard input, output and error.
#pragma once

#include <cstddef>
#include <string_view>

namespace framewise {

// Sets the streams up before the first read or write: line ends and every
// other byte pass as they are.
void prepare_standard_streams();

// Reads what is available (at least one byte, waiting for it, also on input
// set not to block); 0 at the end of input, negative on a read error with
// errno holding the reason.
long read_standard_input(char* buffer, std::size_t size);

// The bytes as they are, on the screen at once. Standard output's writes
// give 0 or the reason they failed (an errno value), which the program's
// end reports; the dialogue goes on meanwhile as it would on a console
// that shows nothing. Standard error's failures cannot be reported
// anywhere.
int write_standard_output(std::string_view bytes);
void write_standard_error(std::string_view bytes);

bool standard_input_is_terminal();
bool standard_output_is_terminal();

}  // namespace framewise
