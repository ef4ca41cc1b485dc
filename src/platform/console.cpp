#include "platform/console.h"

#include <cstdio>

#include "platform/standard_streams.h"

namespace framewise {
namespace {

struct Console {
  bool in_memory = false;
  std::string input;  // received, from `position` on not yet consumed
  std::size_t position = 0;
  bool input_ended = false;
  std::string output;
  std::string errors;
};

Console console;

// Reads one more piece of input; false once the input has ended.
bool receive_more() {
  if (console.input_ended || console.in_memory) return false;
  if (console.position > 0 && console.position * 2 >= console.input.size()) {
    console.input.erase(0, console.position);
    console.position = 0;
  }
  char buffer[4096];
  std::size_t got = read_standard_input(buffer, sizeof buffer);
  if (got == 0) {
    console.input_ended = true;
    return false;
  }
  console.input.append(buffer, got);
  return true;
}

void write_stream(std::FILE* stream, std::string& capture, std::string_view bytes) {
  if (console.in_memory) {
    capture.append(bytes);
    return;
  }
  // Errors on the screen streams cannot be reported anywhere; the dialogue
  // goes on as it would on a console that shows nothing.
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

}  // namespace

int console_peek(std::size_t offset) {
  while (console.input.size() - console.position <= offset) {
    if (!receive_more()) return end_of_input;
  }
  return static_cast<unsigned char>(console.input[console.position + offset]);
}

void console_consume(std::size_t count) {
  std::size_t available = console.input.size() - console.position;
  console.position += count < available ? count : available;
}

bool console_has_unread_input() { return console.position < console.input.size(); }

void console_write(std::string_view bytes) { write_stream(stdout, console.output, bytes); }

void console_write_error(std::string_view bytes) { write_stream(stderr, console.errors, bytes); }

bool console_output_is_terminal() { return !console.in_memory && standard_output_is_terminal(); }

void console_wait_for_key() {
  if (console.in_memory || console_has_unread_input()) return;
  wait_for_key_press();
}

void console_use_text(std::string_view input) {
  console = Console{};
  console.in_memory = true;
  console.input.assign(input);
}

void console_use_standard_streams() { console = Console{}; }

const std::string& console_captured_output() { return console.output; }

const std::string& console_captured_errors() { return console.errors; }

}  // namespace framewise
