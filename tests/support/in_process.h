// Runs the whole program in this process on a typed input and collects what
// it writes, starting from a fresh job record.
#pragma once

#include <string>
#include <string_view>

namespace framewise::testing {

struct Run {
  int status;
  std::string output;
  std::string errors;
};

Run run_program_on(std::string_view input);

// Feeds `input` to the console without resetting the job record, so that a
// single operation can be driven.
void type(std::string_view input);
std::string screen();

// A line end as the program writes it, for building expected texts.
std::string crlf(std::string_view text);

}  // namespace framewise::testing
