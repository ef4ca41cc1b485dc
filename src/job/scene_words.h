// The words a variable cannot be named: those the scene language keeps for
// itself, whose declaration the renderer refuses or which would hide what
// it gives the scene.
#pragma once

#include <string_view>

namespace framewise {

bool is_scene_word(std::string_view name);

}  // namespace framewise
