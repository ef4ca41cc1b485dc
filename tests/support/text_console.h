// A console on a text, for driving the dialogue in process: reads come from
// the text given, everything written collects in `output` and `errors`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace framewise::testing {

class TextConsole : public Console {
 public:
  explicit TextConsole(std::string_view input = {}) : unread_(input) {}

  // More typed input, after what is still unread.
  void type(std::string_view input) { unread_.append(input); }

  void write(std::string_view bytes) override { output.append(bytes); }
  void write_error(std::string_view bytes) override { errors.append(bytes); }
  int output_error() const override { return output_fails_with; }
  void clear_screen() override { ++screen_clears; }
  void restore_terminal() override { ++restores; }

  std::string output;
  std::string errors;
  int screen_clears = 0;
  int restores = 0;
  // The reason writes to standard output fail with, as on a full disk.
  int output_fails_with = 0;

 protected:
  std::size_t receive(char* buffer, std::size_t size) override;
  void await_key() override {}

 private:
  std::string unread_;
};

}  // namespace framewise::testing
