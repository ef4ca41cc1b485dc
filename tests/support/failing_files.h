// Real files whose write numbered `failing` (from 1, the closing move
// counted as the last write) fails as a full disk does. Counts the writes,
// so that a test can first learn how many a script takes, and keeps the
// length the writer said a file would have.
#pragma once

#include <cerrno>
#include <memory>
#include <string>
#include <utility>

#include "platform/file_creation.h"

namespace framewise::testing {

class FailingFiles : public FileCreation {
 public:
  explicit FailingFiles(int failing = 0) : failing_(failing) {}

  int create(const std::string& name, bool executable, std::unique_ptr<OutputFile>& file) override {
    std::unique_ptr<OutputFile> real;
    if (const int error = system_.create(name, executable, real); error != 0) return error;
    file = std::make_unique<Counted>(std::move(real), *this);
    return 0;
  }

  int writes = 0;                 // so far, the closing move included
  std::size_t expected_size = 0;  // the last file's, 0 where none was said

 private:
  class Counted : public OutputFile {
   public:
    Counted(std::unique_ptr<OutputFile> real, FailingFiles& owner) : real_(std::move(real)), owner_(owner) {}
    int write(const char* bytes, std::size_t size) override {
      return owner_.fails() ? ENOSPC : real_->write(bytes, size);
    }
    int finish() override { return owner_.fails() ? ENOSPC : real_->finish(); }
    void expect_size(std::size_t size) override {
      owner_.expected_size = size;
      real_->expect_size(size);
    }

   private:
    std::unique_ptr<OutputFile> real_;
    FailingFiles& owner_;
  };

  bool fails() { return ++writes == failing_; }

  SystemFileCreation system_;
  int failing_;
};

}  // namespace framewise::testing
