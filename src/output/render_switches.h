// The renderer's four switches in the order its render line takes them:
// quality, status, anti-aliasing, abort (the summary lists them otherwise).
#pragma once

#include <array>

#include "job/job_record.h"

namespace framewise {

inline std::array<const BoundedText*, 4> render_switches(const JobSettings& s) {
  return {&s.quality_switch, &s.status_switch, &s.antialias_switch, &s.abort_switch};
}

}  // namespace framewise
