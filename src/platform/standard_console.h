// The console on the real standard streams, the screen and the keyboard.
#pragma once

#include "platform/console.h"

namespace framewise {

class StandardConsole final : public Console {
 public:
  // Sets the streams up for the program's bytes: line ends and every other
  // byte pass as they are.
  StandardConsole();

  void write(std::string_view bytes) override;
  void write_error(std::string_view bytes) override;
  int output_error() const override { return output_error_; }
  // Only a terminal gets the control sequences, and the line end that gives
  // the shell's prompt a line of its own at the end, so that redirected
  // output holds exactly the program's texts.
  void clear_screen() override;
  void restore_terminal() override;

 protected:
  std::size_t receive(char* buffer, std::size_t size) override;
  void await_key() override;

 private:
  const bool output_is_terminal_;
  const bool input_is_terminal_;
  int output_error_ = 0;
};

}  // namespace framewise
