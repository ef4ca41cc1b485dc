// Writing the script file. Where the name is a regular file, or names
// nothing yet, the script is written under a temporary name in the same
// folder and moved over the name only once it is whole: a failed
// or interrupted write leaves the old file as it was, and two runs writing
// the same name at once leave one whole script or the other. A device or a
// FIFO (/dev/null, a named pipe) is written in place. On failure errno
// holds the reason.
#pragma once

#include <cstdio>
#include <string>

namespace framewise {

struct OutputFile {
  std::FILE* stream = nullptr;  // null: the file could not be created
  std::string temporary;        // empty: written in place
  std::string final_name;       // the name's file, its links followed
};

// `executable`: the file may be run by name, mode 0777 less the umask, an
// existing file included; where the system has no such mark it is ignored.
// Otherwise a new file gets 0666 less the umask and an existing one keeps
// its mode. Binary mode: line ends are written as they stand.
OutputFile create_file_for_writing(const std::string& name, bool executable);

// Closes the stream; a temporary, whole, is moved over the name.
// False when that fails: the old file is then as it was.
bool finish_file_writing(OutputFile& file);

// Closes the stream and removes the temporary: the old file stays as it was.
void abandon_file_writing(OutputFile& file);

}  // namespace framewise
