#include "output/whole_file.h"

#include <cstring>

namespace framewise {

WholeFile::WholeFile(FileCreation& files, const std::string& name, std::string_view what, bool executable)
    : what_(what) {
  if (const int error = files.create(name, executable, file_); error != 0) fail("open", error);
}

// A file not closed is given up: the old one stays.
WholeFile::~WholeFile() = default;

std::optional<std::string> WholeFile::close() {
  flush();
  if (!failed()) {
    if (const int error = file_->finish(); error != 0) fail("write", error);
  }
  file_.reset();
  return failure_;
}

void WholeFile::flush() {
  if (used_ == 0) return;
  send(buffer_.data(), used_);
  used_ = 0;
}

void WholeFile::send(const char* bytes, std::size_t size) {
  if (failed()) return;
  if (const int error = file_->write(bytes, size); error != 0) fail("write", error);
}

void WholeFile::fail(std::string_view doing, int error) {
  failure_ = "Can't " + std::string(doing) + " " + what_ + ": " + std::strerror(error);
  file_.reset();  // given up at once: nothing more reaches it
}

}  // namespace framewise
