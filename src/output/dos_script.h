// The DOS batch script that renders the animation frame by frame: for each
// frame, the include file written by echo lines, the render line and the
// per-frame batch's call.
#pragma once

#include <memory>

#include "job/job_record.h"
#include "output/script_text.h"

namespace framewise {

std::unique_ptr<ScriptText> dos_script_text(const Job& job);

}  // namespace framewise
