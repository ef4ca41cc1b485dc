// Every frame's values as a picture, for a look at the motion without
// rendering: an SVG with one curve a variable, each in a colour of its own
// through the values the scripts write, its keys marked, a legend, and
// axes labelled in frames and values. Drawn in the picture's pixels; each
// curve's values stand beside its points as the scripts write them.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

std::string values_plot(const Job& job);

}  // namespace framewise
