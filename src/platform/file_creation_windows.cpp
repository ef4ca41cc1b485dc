#include "platform/file_creation.h"

namespace framewise {

// Windows runs a script by its extension; there is no mark to set.
std::FILE* create_file_for_writing(const std::string& name, bool) { return std::fopen(name.c_str(), "wb"); }

}  // namespace framewise
