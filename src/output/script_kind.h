// The registry of the two kinds of render script, each described in one
// place: how its summary stands as comments, whether it is created
// executable, which warnings its job needs, and where its text comes from.
#pragma once

#include <memory>

#include "job/job_record.h"
#include "output/script_text.h"

namespace framewise {

struct ScriptKind {
  CommentForm comments;
  bool executable = false;
  // The renderer keeps 8 characters of a name before the dot, so long image
  // numbers cut image names.
  bool short_image_names = false;
  // Each frame renders in a folder of its own, which must hold the include
  // file.
  bool include_in_frame_folder = false;
  std::unique_ptr<ScriptText> (*text_for)(const Job& job) = nullptr;
  // Every frame's values go into the include file, which the writer makes
  // beside the script, instead of into the script.
  bool values_in_include_file = false;
};

const ScriptKind& script_kind(ScriptShell shell);

}  // namespace framewise
