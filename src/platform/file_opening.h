// The system's own part of writing a file whole or not at all: opening it,
// under a temporary name where it can be replaced, and moving the whole
// temporary over the name. One file for each system; what they share is
// written once, in the file creation.
#pragma once

#include <cstdio>
#include <string>

namespace framewise {

struct OpenedFile {
  std::FILE* stream = nullptr;
  std::string temporary;   // empty: written in place
  std::string final_name;  // the name's file, its links followed
};

// 0 with the file open for writing in binary mode, or the reason it could
// not be opened (nothing is then left behind).
int open_file_for_writing(const std::string& name, bool executable, OpenedFile& opened);

// Moves the temporary over the name in one step: 0, or the reason.
int move_over(const std::string& temporary, const std::string& name);

void remove_file(const std::string& name);

// Sets room for `size` bytes aside for a new file, where the system can do
// that without changing the file's length; otherwise nothing.
void set_room_aside(std::FILE* stream, std::size_t size);

}  // namespace framewise
