#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/ending_signals.h"
#include "platform/file_opening.h"
#include "platform/unfinished_file.h"

namespace framewise {
namespace {

// The umask can only be read by setting it; it is put back at once.
mode_t current_umask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Follows symbolic links to the file the name stands for; a link to nothing
// yet stands for the file it would create. 0, or the reason (a loop).
int follow_links(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0 || !S_ISLNK(found.st_mode)) return 0;
    std::string target(static_cast<std::size_t>(found.st_size) + 256, '\0');
    ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return errno;
    target.resize(static_cast<std::size_t>(length));
    if (target.empty() || target.front() != '/') {
      std::size_t slash = path.rfind('/');
      target.insert(0, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    }
    path = std::move(target);
  }
  return ELOOP;
}

// A dot-file beside the name, unique to this run.
std::string temporary_pattern(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, base) + "." + path.substr(base) + ".XXXXXX";
}

// As before the temporary: the name opened and emptied, and rewritten.
int open_in_place(const std::string& name, bool executable, OpenedFile& opened) {
  opened.final_name = name;
  const mode_t mode = (executable ? 0777 : 0666) & ~current_umask();
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  // A file that existed keeps its mode through open; a script to be run is
  // made runnable now. A device keeps its mode whatever is written to it.
  struct stat found {};
  const bool regular = ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
  if (!executable || !regular || ::fchmod(fd, mode) == 0) opened.stream = ::fdopen(fd, "wb");
  if (opened.stream != nullptr) return 0;
  const int error = errno;
  ::close(fd);
  return error;
}

}  // namespace

int open_file_for_writing(const std::string& name, bool executable, OpenedFile& opened) {
  // A script past the file size limit is a write that fails, reported as a
  // full disk is, not a signal that ends the program mid-script.
  ::signal(SIGXFSZ, SIG_IGN);
  opened.final_name = name;
  if (name.empty()) return ENOENT;
  if (const int error = follow_links(opened.final_name); error != 0) return error;
  struct stat found {};
  const bool exists = ::stat(opened.final_name.c_str(), &found) == 0;
  if (exists && !S_ISREG(found.st_mode)) return open_in_place(name, executable, opened);
  if (!exists && errno != ENOENT) return errno;

  const mode_t mask = current_umask();
  mode_t mode = exists ? found.st_mode & 07777 : 0666 & ~mask;
  if (executable) mode = 0777 & ~mask;
  std::string temporary = temporary_pattern(opened.final_name);
  hold_ending_signals();
  int fd = ::mkstemp(temporary.data());
  const int mkstemp_error = errno;
  if (fd >= 0) note_unfinished_file(temporary.c_str());
  release_ending_signals();
  if (fd < 0) {
    // A folder that takes no new file may still let its file be rewritten.
    if (exists && (mkstemp_error == EACCES || mkstemp_error == EPERM)) {
      return open_in_place(opened.final_name, executable, opened);
    }
    return mkstemp_error;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  opened.stream = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (opened.stream == nullptr) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    forget_unfinished_file();
    return error;
  }
  opened.temporary = std::move(temporary);
  return 0;
}

int move_over(const std::string& temporary, const std::string& name) {
  return ::rename(temporary.c_str(), name.c_str()) == 0 ? 0 : errno;
}

void remove_file(const std::string& name) { ::unlink(name.c_str()); }

void set_room_aside(std::FILE* stream, std::size_t size) {
#ifdef __linux__
  // The blocks are taken at once rather than write by write, and the length
  // stays what the writes make it. A failure (a file system without the
  // call, a full disk) leaves the writes to find room, or to fail, as they
  // would have.
  if (size > 0) static_cast<void>(::fallocate(::fileno(stream), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)));
#else
  static_cast<void>(stream);
  static_cast<void>(size);
#endif
}

}  // namespace framewise
