// A scene that cannot give the animation, named before the script is
// written: one that is not in the folder the script renders it from, one
// that never includes the job's include file (every frame would be the
// same picture), and an include file named as one of POV-Ray's own, which
// the job's file would hide from the scene. The script is written all the
// same: the scene may come later.
#pragma once

#include <string>

#include "job/job_record.h"

namespace framewise {

// The warnings that apply, each in the review's form; empty when none does.
std::string scene_warning(const Job& job);

}  // namespace framewise
