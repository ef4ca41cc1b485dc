#include "output/script_file.h"

#include <cerrno>

#include "platform/file_creation.h"
#include "shared/console_text.h"
#include "shared/program_end.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

[[noreturn]] void fail(Console& console, std::string_view what, int error) {
  write_error_text(console, std::string(what) + ": " + std::strerror(error) + "\n");
  end_program(1);
}

}  // namespace

ScriptFile::ScriptFile(Console& console, const std::string& name, bool executable)
    : console_(console), file_(create_file_for_writing(name, executable)) {
  if (file_ == nullptr) fail(console_, "Can't open output file", errno);
  // Pieces are collected here and handed over in large writes.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_.resize(buffer_size);
}

ScriptFile::~ScriptFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ScriptFile::close() {
  flush();
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) fail(console_, "Can't write output file", errno);
}

void ScriptFile::flush() {
  if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) {
    fail(console_, "Can't write output file", errno);
  }
  used_ = 0;
}

void tell_script_written(Console& console, const JobSettings& settings) {
  write_text(console,
             format_text("\n File %s has been created ... Press any key to continue ", {settings.script_file}));
  console.wait_for_key();
}

}  // namespace framewise
