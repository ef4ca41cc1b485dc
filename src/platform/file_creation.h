// Writing a file whole or not at all, behind an interface that the tests
// and the fuzzers replace. Where the name is a regular file, or names
// nothing yet, the file is written under a temporary name in the same
// folder and moved over the name only once it is whole: a failed or
// interrupted write leaves the old file as it was, and two runs writing the
// same name at once leave one whole file or the other. A device or a FIFO
// (/dev/null, a named pipe) is written in place. Every failure is returned
// as its reason, an errno value.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace framewise {

// One file being written. Destroyed before it is finished, it is given up:
// the temporary is removed and the old file stays as it was.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  virtual ~OutputFile() = default;

  // Writes all `size` bytes: 0, or the reason they could not be.
  virtual int write(const char* bytes, std::size_t size) = 0;
  // The file will hold `size` bytes in all: the system may set their room
  // aside at once, which spares it the work of finding room for each write.
  // Only a hint; a file that grows otherwise is still written whole.
  virtual void expect_size(std::size_t size) { static_cast<void>(size); }
  // Closes the file, and moves a temporary, whole, over the name: 0, or the
  // reason it failed, the old file then being as it was.
  virtual int finish() = 0;
};

class FileCreation {
 public:
  FileCreation() = default;
  FileCreation(const FileCreation&) = delete;
  FileCreation& operator=(const FileCreation&) = delete;
  virtual ~FileCreation() = default;

  // 0 with the file in `file`, or the reason it cannot be created.
  // `executable`: the file may be run by name, mode 0777 less the umask, an
  // existing file included; where the system has no such mark it is
  // ignored. Otherwise a new file gets 0666 less the umask and an existing
  // one keeps its mode. Bytes are written as they stand: no line end is
  // changed.
  virtual int create(const std::string& name, bool executable, std::unique_ptr<OutputFile>& file) = 0;
};

// The system's files.
class SystemFileCreation : public FileCreation {
 public:
  int create(const std::string& name, bool executable, std::unique_ptr<OutputFile>& file) override;
};

}  // namespace framewise
