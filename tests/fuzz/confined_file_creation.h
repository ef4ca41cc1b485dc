// Where the fuzzer build creates a script of the given name: inside the
// fuzzer's working folder, whatever the name.
#pragma once

#include <string>

namespace framewise {

std::string confined_name(const std::string& name);

// The fuzzer's working folder: a new one under the temporary folder, named
// from `prefix`, made the current folder once; emptied before each input.
void enter_fuzz_folder(const char* prefix);
void empty_fuzz_folder();

}  // namespace framewise
