// File creation for the fuzzer: whatever name the input gives, the script is
// created inside the fuzzer's working folder, so that no input can write to
// another place on the machine.
#include "fuzz/confined_file_creation.h"

#include <string>

#include "platform/file_creation.h"

namespace framewise {

std::string confined_name(const std::string& name) {
  std::string flat = "script-";
  for (char c : name) flat.push_back(c == '/' ? '_' : c);
  return flat;
}

std::FILE* create_file_for_writing(const std::string& name, bool) {
  return std::fopen(confined_name(name).c_str(), "wb");
}

}  // namespace framewise
