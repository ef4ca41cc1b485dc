// Reading a whole file, a job file say, as the bytes it holds.
#pragma once

#include <string>

namespace framewise {

// 0 with the file's bytes in `text`, or the reason (an errno value) it could
// not be read. A file too large for what the program reads is refused
// (EFBIG) rather than read into memory.
int read_whole_file(const std::string& name, std::string& text);

// Whether the file (its links followed) has been made read-only: nobody
// may write it, whoever the program runs as.
bool is_read_only_file(const std::string& name);

}  // namespace framewise
