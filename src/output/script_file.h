// The script file, written piece by piece through one buffered stream, so
// that no whole script is held in memory. Every write is checked: a full disk
// must not be reported as a written script. A file that cannot be created or
// written ends the program with its reason and status 1, and leaves a file
// that was there before as it was.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"
#include "platform/large_buffer.h"

namespace framewise {

class ScriptFile {
 public:
  // `executable`: created to be run by name (where the system has such a
  // mark), as a shell script is.
  ScriptFile(Console& console, FileCreation& files, const std::string& name, bool executable = false);
  // The same for another file written whole or not at all, named in the
  // failure's text as `what` ("job file", say).
  ScriptFile(Console& console, FileCreation& files, std::string_view what, const std::string& name);
  ~ScriptFile();
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  // Room for `size` more bytes; hands the collected ones to the stream first
  // when they would not fit.
  char* reserve(std::size_t size) {
    if (used_ + size > buffer_.size()) {
      flush();
      // A file larger than the first buffer goes on in the large one.
      const std::size_t wanted = std::max(size, buffer_size);
      if (buffer_.size() < wanted) buffer_.resize(wanted);
    }
    return buffer_.data() + used_;
  }
  void commit(char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Bytes as they stand, line ends included.
  // More than the buffer holds (a long summary of many keys) goes
  // straight to the stream, so that the buffer does not grow for it.
  void write(std::string_view bytes) {
    if (bytes.size() > buffer_.size()) {
      flush();
      send(bytes.data(), bytes.size());
      return;
    }
    char* at = reserve(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    commit(at + bytes.size());
  }

  // The file will hold `size` bytes in all.
  void expect_size(std::size_t size) { file_->expect_size(size); }

  // The whole script stands under its name before the user is told so.
  void close();

 private:
  // Each write costs the system a price of its own beside the bytes: a
  // large script goes out in large writes. The
  // size of one large page, which the buffer takes where there are any; a
  // small file (most job files, a short job's script) never needs more than
  // the first buffer, of small pages.
  static constexpr std::size_t first_buffer_size = 64 << 10;
  static constexpr std::size_t buffer_size = 2 << 20;

  ScriptFile(Console& console, FileCreation& files, const std::string& name, bool executable, std::string open_failure,
             std::string write_failure);
  void flush();
  void send(const char* bytes, std::size_t size);

  Console& console_;
  std::string open_failure_;   // what a failure to create the file says
  std::string write_failure_;  // what a failure to write it says
  std::unique_ptr<OutputFile> file_;
  std::vector<char, LargeBufferAllocator<char>> buffer_;
  std::size_t used_ = 0;
};

// The completion message, then the key wait: a key press already waiting is
// left unread.
void tell_script_written(Console& console, const JobSettings& settings);
// The same on standard error with no key wait, for a job written from its
// file without questions.
void note_script_written(Console& console, const JobSettings& settings);

}  // namespace framewise
