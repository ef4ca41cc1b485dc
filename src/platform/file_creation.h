// Creating the script file: an existing file of that name is emptied and
// rewritten, a missing one is created. On failure errno holds the reason.
#pragma once

#include <cstdio>
#include <string>

namespace framewise {

std::FILE* create_file_for_writing(const std::string& name);

}  // namespace framewise
