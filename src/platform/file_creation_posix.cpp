#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_creation.h"

namespace framewise {
namespace {

// The umask can only be read by setting it; it is put back at once.
mode_t runnable_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0777 & ~mask;
}

}  // namespace

std::FILE* create_file_for_writing(const std::string& name, bool executable) {
  if (!executable) return std::fopen(name.c_str(), "wb");
  const mode_t mode = runnable_mode();
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return nullptr;
  // A file that existed keeps its mode through open; it is to be run now.
  std::FILE* file = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

}  // namespace framewise
