#include "platform/file_creation.h"

#include <cerrno>
#include <utility>

#include "platform/file_opening.h"
#include "platform/unfinished_file.h"

namespace framewise {
namespace {

// The reason of a failed call of the C library; a failure that names none
// is still a failure.
int last_error() { return errno != 0 ? errno : EIO; }

class SystemOutputFile : public OutputFile {
 public:
  explicit SystemOutputFile(OpenedFile opened) : opened_(std::move(opened)) {
    // The writers collect their bytes into large writes themselves.
    std::setvbuf(opened_.stream, nullptr, _IONBF, 0);
  }

  ~SystemOutputFile() override {
    if (opened_.stream == nullptr) return;
    std::fclose(std::exchange(opened_.stream, nullptr));
    if (!opened_.temporary.empty()) give_up_temporary();
  }

  int write(const char* bytes, std::size_t size) override {
    errno = 0;
    return std::fwrite(bytes, 1, size, opened_.stream) == size ? 0 : last_error();
  }

  // A file written in place may be a device or a pipe, which has no room
  // to set aside.
  void expect_size(std::size_t size) override {
    if (!opened_.temporary.empty()) set_room_aside(opened_.stream, size);
  }

  int finish() override {
    std::FILE* stream = std::exchange(opened_.stream, nullptr);
    errno = 0;
    if (opened_.temporary.empty()) return std::fclose(stream) == 0 ? 0 : last_error();
    // Handed whole to the system before the name points at it. Not synced to
    // the disk: that guards against a power cut, not against the failures
    // and the races meant here, and it would double the time of a large job.
    int error = std::fflush(stream) == 0 ? 0 : last_error();
    if (std::fclose(stream) != 0 && error == 0) error = last_error();
    if (error == 0) error = move_over(opened_.temporary, opened_.final_name);
    if (error != 0) {
      give_up_temporary();
    } else {
      forget_unfinished_file();
      opened_.temporary.clear();
    }
    return error;
  }

 private:
  void give_up_temporary() {
    remove_file(opened_.temporary);
    forget_unfinished_file();
    opened_.temporary.clear();
  }

  OpenedFile opened_;
};

}  // namespace

int SystemFileCreation::create(const std::string& name, bool executable, std::unique_ptr<OutputFile>& file) {
  OpenedFile opened;
  if (const int error = open_file_for_writing(name, executable, opened); error != 0) return error;
  file = std::make_unique<SystemOutputFile>(std::move(opened));
  return 0;
}

}  // namespace framewise
