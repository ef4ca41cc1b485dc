/*
 * Gives a fuzzer a working folder of its own and turns each file name into a name directly inside
 * it.
 */
#include "fuzz/confined_file_creation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace framewise {

void enter_fuzz_folder(const char* prefix) {
  std::string folder = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X characters in place, so chdir enters the folder just
  // made.
  if (mkdtemp(folder.data()) == nullptr || chdir(folder.c_str()) != 0) std::abort();
}

void empty_fuzz_folder() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
}

std::string confined_name(const std::string& name) {
  // With the prefix and without slashes, "../a" becomes "script-.._a", a plain file name.
  std::string flat = "script-";
  for (char c : name) flat.push_back(c == '/' ? '_' : c);
  return flat;
}

}  // namespace framewise
