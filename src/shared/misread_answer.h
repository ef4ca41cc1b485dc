// A number answer that the interview read other than it was typed: no
// number at all, or one held within the bounds the job keeps. The dialogue
// notes each; the warning below the summary lists them.
#pragma once

#include <string>

namespace framewise {

struct MisreadAnswer {
  std::string answer;  // as the warning names it: "the number of frames"
  std::string typed;   // the number or the word as typed
  std::string kept;    // the value the job keeps
  std::string bound;   // the bound that held it; empty: not a number
};

}  // namespace framewise
