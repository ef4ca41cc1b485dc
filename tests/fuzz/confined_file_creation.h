// Where the fuzzer build creates a script of the given name: inside the
// fuzzer's working folder, whatever the name.
#pragma once

#include <string>

namespace framewise {

std::string confined_name(const std::string& name);

}  // namespace framewise
