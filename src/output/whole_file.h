// A file written whole or not at all (a script, a job file, a picture),
// piece by piece through one buffered stream, so that no whole script is
// held in memory. Every write is checked: a full disk must not be reported
// as a written file. The first failure is kept and returned at the close as
// its line; a file that failed leaves a file that was there before as it
// was.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_creation.h"
#include "platform/large_buffer.h"

namespace framewise {

class WholeFile {
 public:
  // `what` names the file in a failure's line ("output file", or "job file
  // ball.toml"). `executable`: created to be run by name (where the system
  // has such a mark), as a shell script is.
  WholeFile(FileCreation& files, const std::string& name, std::string_view what, bool executable = false);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Whether the file has failed already, so that nothing more need be made
  // for it.
  bool failed() const { return failure_.has_value(); }

  // Room for `size` more bytes; hands the collected ones to the stream first
  // when they would not fit.
  char* reserve(std::size_t size) {
    if (used_ + size > buffer_.size()) {
      flush();
      // The first buffer is made at the first write, so that a file
      // written in one piece needs none; a file larger than it goes on in
      // the large one.
      const std::size_t wanted =
          buffer_.empty() && size <= first_buffer_size ? first_buffer_size : std::max(size, buffer_size);
      if (buffer_.size() < wanted) buffer_.resize(wanted);
    }
    return buffer_.data() + used_;
  }
  void commit(char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Bytes as they stand, line ends included.
  // More than the buffer holds (a long summary of many keys) goes
  // straight to the stream, so that the buffer does not grow for it.
  void write(std::string_view bytes) {
    if (bytes.size() > std::max(buffer_.size(), first_buffer_size)) {
      flush();
      send(bytes.data(), bytes.size());
      return;
    }
    char* at = reserve(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    commit(at + bytes.size());
  }

  // The file will hold `size` bytes in all.
  void expect_size(std::size_t size) {
    if (file_) file_->expect_size(size);
  }

  // The whole file stands under its name before the user is told so;
  // otherwise the failure's line ("Can't write output file: No space left
  // on device").
  std::optional<std::string> close();

 private:
  // Each write costs the system a price of its own beside the bytes, so a
  // large file goes out in large writes: the size of one large page, which
  // the buffer takes where there are any. A small file (most job files, a
  // short job's script) never needs more than the first buffer, of small
  // pages.
  static constexpr std::size_t first_buffer_size = 64 << 10;
  static constexpr std::size_t buffer_size = 2 << 20;

  void flush();
  void send(const char* bytes, std::size_t size);
  void fail(std::string_view doing, int error);

  std::string what_;
  std::unique_ptr<OutputFile> file_;
  std::optional<std::string> failure_;
  std::vector<char, LargeBufferAllocator<char>> buffer_;
  std::size_t used_ = 0;
};

}  // namespace framewise
