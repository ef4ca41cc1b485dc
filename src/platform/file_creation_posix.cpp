#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_creation.h"
#include "platform/terminal_restore.h"

namespace framewise {
namespace {

// The umask can only be read by setting it; it is put back at once.
mode_t current_umask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Follows symbolic links to the file the name stands for; a link to nothing
// yet stands for the file it would create. False (errno set) on a loop.
bool follow_links(std::string& path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0 || !S_ISLNK(found.st_mode)) return true;
    std::string target(static_cast<std::size_t>(found.st_size) + 256, '\0');
    ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return false;
    target.resize(static_cast<std::size_t>(length));
    if (target.empty() || target.front() != '/') {
      std::size_t slash = path.rfind('/');
      target.insert(0, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    }
    path = std::move(target);
  }
  errno = ELOOP;
  return false;
}

// A dot-file beside the name, unique to this run.
std::string temporary_pattern(const std::string& path) {
  std::size_t slash = path.rfind('/');
  std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, base) + "." + path.substr(base) + ".XXXXXX";
}

// As before the temporary: the name opened and emptied, and rewritten.
OutputFile open_in_place(const std::string& name, bool executable) {
  OutputFile file;
  file.final_name = name;
  const mode_t mode = (executable ? 0777 : 0666) & ~current_umask();
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return file;
  // A file that existed keeps its mode through open; a script to be run is
  // made runnable now. A device keeps its mode whatever is written to it.
  struct stat opened {};
  const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  if (!executable || !regular || ::fchmod(fd, mode) == 0) file.stream = ::fdopen(fd, "wb");
  if (file.stream == nullptr) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

}  // namespace

OutputFile create_file_for_writing(const std::string& name, bool executable) {
  // A script past the file size limit is a write that fails, reported as a
  // full disk is, not a signal that ends the program mid-script.
  ::signal(SIGXFSZ, SIG_IGN);
  OutputFile file;
  file.final_name = name;
  if (name.empty()) {
    errno = ENOENT;
    return file;
  }
  if (!follow_links(file.final_name)) return file;
  struct stat found {};
  const bool exists = ::stat(file.final_name.c_str(), &found) == 0;
  if (exists && !S_ISREG(found.st_mode)) return open_in_place(name, executable);
  if (!exists && errno != ENOENT) return file;

  const mode_t mask = current_umask();
  mode_t mode = exists ? found.st_mode & 07777 : 0666 & ~mask;
  if (executable) mode = 0777 & ~mask;
  std::string temporary = temporary_pattern(file.final_name);
  hold_ending_signals();
  int fd = ::mkstemp(temporary.data());
  const int mkstemp_error = errno;
  if (fd >= 0) note_unfinished_file(temporary.c_str());
  release_ending_signals();
  errno = mkstemp_error;
  if (fd < 0) {
    // A folder that takes no new file may still let its file be rewritten.
    if (exists && (errno == EACCES || errno == EPERM)) return open_in_place(file.final_name, executable);
    return file;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  file.stream = ::fchmod(fd, mode) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (file.stream == nullptr) {
    int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    forget_unfinished_file();
    errno = error;
    return file;
  }
  file.temporary = std::move(temporary);
  return file;
}

bool finish_file_writing(OutputFile& file) {
  std::FILE* stream = std::exchange(file.stream, nullptr);
  if (file.temporary.empty()) return std::fclose(stream) == 0;
  // Handed whole to the system before the name points at it. Not synced to
  // the disk: that guards against a power cut, not against the failures and
  // the races meant here, and it would double the time of a large job.
  bool written = std::fflush(stream) == 0;
  int error = errno;
  if (std::fclose(stream) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(file.temporary.c_str(), file.final_name.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) ::unlink(file.temporary.c_str());
  forget_unfinished_file();
  file.temporary.clear();
  errno = error;
  return written;
}

void abandon_file_writing(OutputFile& file) {
  if (file.stream != nullptr) std::fclose(std::exchange(file.stream, nullptr));
  if (file.temporary.empty()) return;
  ::unlink(file.temporary.c_str());
  forget_unfinished_file();
  file.temporary.clear();
}

}  // namespace framewise
