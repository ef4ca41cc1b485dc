#include <windows.h>

#include <cerrno>

#include "platform/file_opening.h"

namespace framewise {
namespace {

// A file on disk, or no file yet, is replaced whole; a device (NUL, CON) is
// written in place.
bool replaceable(const std::string& name) {
  HANDLE found = ::CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (found == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  const bool disk = ::GetFileType(found) == FILE_TYPE_DISK;
  ::CloseHandle(found);
  return disk;
}

std::string folder_of(const std::string& name) {
  std::size_t cut = name.find_last_of("/\\:");
  if (cut == std::string::npos) return ".";
  return name.substr(0, name[cut] == ':' ? cut + 1 : cut + (cut == 0 ? 1 : 0));
}

int open_in_place(const std::string& name, OpenedFile& opened) {
  errno = 0;
  opened.stream = std::fopen(name.c_str(), "wb");
  if (opened.stream != nullptr) return 0;
  return errno != 0 ? errno : EACCES;
}

}  // namespace

// Windows runs a script by its extension; there is no mark to set.
int open_file_for_writing(const std::string& name, bool, OpenedFile& opened) {
  opened.final_name = name;
  char temporary[MAX_PATH];
  if (!replaceable(name) || ::GetTempFileNameA(folder_of(name).c_str(), "fw", 0, temporary) == 0) {
    return open_in_place(name, opened);
  }
  opened.stream = std::fopen(temporary, "wb");
  if (opened.stream == nullptr) {
    ::DeleteFileA(temporary);
    return open_in_place(name, opened);
  }
  opened.temporary = temporary;
  return 0;
}

// The system's move gives no errno; a file in the way that cannot be
// replaced is the usual reason.
int move_over(const std::string& temporary, const std::string& name) {
  return ::MoveFileExA(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0
                                                                                                            : EACCES;
}

void remove_file(const std::string& name) { ::DeleteFileA(name.c_str()); }

// Left to the system: the writes find room as they go.
void set_room_aside(std::FILE* stream, std::size_t size) {
  static_cast<void>(stream);
  static_cast<void>(size);
}

}  // namespace framewise
