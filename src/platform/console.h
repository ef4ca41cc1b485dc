// The console: standard input, output and error behind one small interface.
// The program talks to the real streams (standard_console.h); the tests and
// the fuzzer drive the whole dialogue in process through a console of their
// own that reads from a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace framewise {

inline constexpr int end_of_input = -1;

// Input that cannot be read (a folder given as input, a device failing) is
// not input that ended: it ends the program with its reason and status 1.
struct InputFailure {
  int error;  // errno
};

class Console {
 public:
  Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  virtual ~Console() = default;

  // The byte `offset` places past the next unconsumed one, receiving more
  // input as far as needed; end_of_input when the input ends before it. A
  // byte-order mark at the very start of the input (editors such as Notepad
  // write one) is skipped.
  int peek(std::size_t offset = 0);
  void consume(std::size_t count = 1);
  // Whether input has been received that nobody has consumed yet; never waits.
  bool has_unread_input() const { return position_ < input_.size(); }

  // Writes the bytes as they are; they reach the screen at once.
  virtual void write(std::string_view bytes) = 0;
  virtual void write_error(std::string_view bytes) = 0;
  // Why the first write to standard output failed (an errno value), or 0:
  // a table or an answer lost on a full disk is not a success.
  virtual int output_error() const = 0;

  // Blanks the screen (light grey on black) and puts the cursor top left.
  virtual void clear_screen() = 0;
  // Waits for one key press and reads it without echo, unless a key press
  // is already waiting: then it stays unread.
  void wait_for_key() {
    if (!has_unread_input()) await_key();
  }
  // Gives the terminal back as it was found; the program's end calls it.
  virtual void restore_terminal() = 0;

 protected:
  // Reads what is available into `buffer`, waiting for at least one byte;
  // 0 once the input has ended. Throws InputFailure when it cannot be read.
  virtual std::size_t receive(char* buffer, std::size_t size) = 0;
  virtual void await_key() = 0;

 private:
  bool receive_more();
  void skip_byte_order_mark();

  std::string input_;  // received; from position_ on not yet consumed
  std::size_t position_ = 0;
  bool input_ended_ = false;
  bool start_checked_ = false;
};

}  // namespace framewise
