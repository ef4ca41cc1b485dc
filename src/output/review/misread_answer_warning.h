// The warning below the summary for number answers read other than typed:
// a word where a number was asked (read as the value kept), or a number
// held within the bounds the job keeps. Empty when every number was read
// as typed.
#pragma once

#include <string>
#include <vector>

#include "shared/misread_answer.h"

namespace framewise {

std::string misread_answer_warning(const std::vector<MisreadAnswer>& misread);

}  // namespace framewise
