#include "platform/file_creation.h"

namespace framewise {

// Binary mode: the script's CR LF line ends are written as they stand.
std::FILE* create_file_for_writing(const std::string& name) { return std::fopen(name.c_str(), "wb"); }

}  // namespace framewise
