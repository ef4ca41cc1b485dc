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
    : ScriptFile(console, name, executable, "Can't open output file", "Can't write output file") {}

ScriptFile::ScriptFile(Console& console, std::string_view what, const std::string& name)
    : ScriptFile(console, name, false, "Can't open " + std::string(what) + " " + name,
                 "Can't write " + std::string(what) + " " + name) {}

ScriptFile::ScriptFile(Console& console, const std::string& name, bool executable, std::string open_failure,
                       std::string write_failure)
    : console_(console),
      open_failure_(std::move(open_failure)),
      write_failure_(std::move(write_failure)),
      file_(create_file_for_writing(name, executable)) {
  if (file_.stream == nullptr) fail(console_, open_failure_, errno);
  // Pieces are collected here and handed over in large writes.
  std::setvbuf(file_.stream, nullptr, _IONBF, 0);
  buffer_.resize(buffer_size);
}

// Reached without close only when the script was not finished.
ScriptFile::~ScriptFile() { abandon_file_writing(file_); }

void ScriptFile::close() {
  flush();
  if (!finish_file_writing(file_)) fail(console_, write_failure_, errno);
}

void ScriptFile::flush() {
  if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_.stream) != used_) {
    fail(console_, write_failure_, errno);
  }
  used_ = 0;
}

void tell_script_written(Console& console, const JobSettings& settings) {
  write_text(console,
             format_text("\n File %s has been created ... Press any key to continue ", {settings.script_file}));
  console.wait_for_key();
}

void note_script_written(Console& console, const JobSettings& settings) {
  write_error_text(console, format_text("\n File %s has been created\n", {settings.script_file}));
}

}  // namespace framewise
