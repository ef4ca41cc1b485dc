/*
 * Opens a stream on a temporary in the target's own folder, or on the name itself where that is a
 * device or no temporary can be made. An empty temporary field marks the second case, and both
 * finishing and abandoning branch on it. Finishing flushes, closes and moves the temporary over
 * the name; abandoning closes and deletes it.
 */
#include <windows.h>

#include <cerrno>
#include <utility>

#include "platform/file_creation.h"

namespace framewise {
namespace {

// A file on disk, or no file yet, is replaced whole; a device (NUL, CON) is
// written in place.
bool replaceable(const std::string& name) {
  HANDLE found = ::CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  // A missing folder gives another error and so false; the direct open then fails with its reason
  // in errno.
  if (found == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  const bool disk = ::GetFileType(found) == FILE_TYPE_DISK;
  ::CloseHandle(found);
  return disk;
}

std::string folder_of(const std::string& name) {
  std::size_t cut = name.find_last_of("/\\:");
  if (cut == std::string::npos) return ".";
  // A slash is dropped, a colon kept: out\a.txt gives out, C:a.txt gives C:.
  return name.substr(0, name[cut] == ':' ? cut + 1 : cut + (cut == 0 ? 1 : 0));
}

}  // namespace

// Windows runs a script by its extension; there is no mark to set.
OutputFile create_file_for_writing(const std::string& name, bool) {
  OutputFile file;
  file.final_name = name;
  char temporary[MAX_PATH];
  // The zero makes GetTempFileNameA create the file too, so a failed open below must delete it.
  if (!replaceable(name) || ::GetTempFileNameA(folder_of(name).c_str(), "fw", 0, temporary) == 0) {
    file.stream = std::fopen(name.c_str(), "wb");
    return file;
  }
  file.stream = std::fopen(temporary, "wb");
  if (file.stream == nullptr) {
    ::DeleteFileA(temporary);
    file.stream = std::fopen(name.c_str(), "wb");
    return file;
  }
  file.temporary = temporary;
  return file;
}

bool finish_file_writing(OutputFile& file) {
  std::FILE* stream = std::exchange(file.stream, nullptr);
  if (file.temporary.empty()) return std::fclose(stream) == 0;
  bool written = std::fflush(stream) == 0;
  int error = errno;
  if (std::fclose(stream) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && !::MoveFileExA(file.temporary.c_str(), file.final_name.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    written = false;
    // MoveFileExA reports through GetLastError, not errno, so a fixed reason is set.
    error = EACCES;
  }
  if (!written) ::DeleteFileA(file.temporary.c_str());
  file.temporary.clear();
  errno = error;
  return written;
}

void abandon_file_writing(OutputFile& file) {
  if (file.stream != nullptr) std::fclose(std::exchange(file.stream, nullptr));
  if (file.temporary.empty()) return;
  ::DeleteFileA(file.temporary.c_str());
  file.temporary.clear();
}

}  // namespace framewise
