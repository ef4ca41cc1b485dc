/*
 * Reads a file into a string under a size cap, and judges from permission bits alone whether a
 * file is read-only, taking a failed look-up as no.
 */
#include "platform/file_reading.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace framewise {

int read_whole_file(const std::string& name, std::string& text) {
  // Far more than the largest job: 16 variables of 65,536 keys.
  constexpr std::size_t largest = std::size_t{64} << 20;
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
  if (file == nullptr) return errno != 0 ? errno : EIO;
  text.clear();
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, got);
    // Checked after each append, so the text passes the 64 MiB cap by at most one 64 KiB buffer;
    // exactly 64 MiB is accepted.
    if (text.size() > largest) return EFBIG;
    if (got < sizeof buffer) break;
  }
  // A folder opens, and fails at the first read.
  if (std::ferror(file.get())) return errno != 0 ? errno : EIO;
  return 0;
}

bool is_read_only_file(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::perms mode = fs::status(name, error).permissions();
  if (error || mode == fs::perms::unknown) return false;
  // Mode 0444 gives true; 0644 gives false through the owner's bit.
  return (mode & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

}  // namespace framewise
