// Creating the script file: an existing file of that name is emptied and
// rewritten, a missing one is created. On failure errno holds the reason.
#pragma once

#include <cstdio>
#include <string>

namespace framewise {

// `executable`: the file may be run by name, mode 0777 less the umask, an
// existing file included; where the system has no such mark it is ignored.
// Binary mode: line ends are written as they stand.
std::FILE* create_file_for_writing(const std::string& name, bool executable);

}  // namespace framewise
