/*
 * Bytes gather in a buffer and go to the OutputFile that FileCreation supplies: the header's
 * reserve, commit and write fill the buffer, flush hands it to send, and close flushes the rest
 * before finishing the file. A nonzero error from create, write or finish ends the program through
 * fail, so callers get no error back. The two functions at the end only print the completion
 * message.
 */
#include "output/script_file.h"

#include <cstring>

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

ScriptFile::ScriptFile(Console& console, FileCreation& files, const std::string& name, bool executable)
    : ScriptFile(console, files, name, executable, "Can't open output file", "Can't write output file") {}

ScriptFile::ScriptFile(Console& console, FileCreation& files, std::string_view what, const std::string& name)
    : ScriptFile(console, files, name, false, "Can't open " + std::string(what) + " " + name,
                 "Can't write " + std::string(what) + " " + name) {}

ScriptFile::ScriptFile(Console& console, FileCreation& files, const std::string& name, bool executable,
                       std::string open_failure, std::string write_failure)
    : console_(console), open_failure_(std::move(open_failure)), write_failure_(std::move(write_failure)) {
  // The message comes from the member because the parameter of nearly the same name has already
  // been moved from.
  if (const int error = files.create(name, executable, file_); error != 0) fail(console_, open_failure_, error);
  // Starts at 65,536 bytes; small pieces adding up to 70,000 make reserve flush once and grow the
  // buffer to 2 MiB.
  buffer_.resize(first_buffer_size);
}

// A script not closed is given up with its file: the old one stays.
ScriptFile::~ScriptFile() = default;

void ScriptFile::close() {
  // Must precede finish, or the bytes still collected would be missing from the file.
  flush();
  if (const int error = file_->finish(); error != 0) fail(console_, write_failure_, error);
}

void ScriptFile::flush() {
  if (used_ == 0) return;
  send(buffer_.data(), used_);
  used_ = 0;
}

void ScriptFile::send(const char* bytes, std::size_t size) {
  if (const int error = file_->write(bytes, size); error != 0) fail(console_, write_failure_, error);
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
