#include "output/render_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "flow/program_end.h"
#include "job/job_record.h"
#include "output/job_summary.h"
#include "output/line_ends.h"
#include "output/number_format.h"
#include "output/text_format.h"
#include "platform/console.h"
#include "schedule/frame_value.h"

namespace framewise {
namespace {

[[noreturn]] void fail(std::string_view what, int error) {
  console_write_error(std::string(what) + ": " + std::strerror(error) + "\n");
  end_program(1);
}

// The script file, written block by block through one buffered stream, so
// that no whole script is held in memory. Every write is checked: a full disk
// must not be reported as a written script.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& name) : file_(std::fopen(name.c_str(), "wb")) {
    if (file_ == nullptr) fail_open(errno);
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  }
  ~ScriptFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  void write(std::string_view text) {
    converted_.clear();
    append_with_crlf(converted_, text);
    if (std::fwrite(converted_.data(), 1, converted_.size(), file_) != converted_.size()) {
      fail("Can't write output file", errno);
    }
  }

  // The whole script is on disk before the user is told so.
  void close() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) fail("Can't write output file", errno);
  }

 private:
  std::FILE* file_;
  std::string converted_;
};

void append_number(std::string& out, int n, const char* format) {
  char digits[16];
  int length = std::snprintf(digits, sizeof digits, format, n);
  out.append(digits, static_cast<std::size_t>(length));
}

// The fixed parts of a frame block, worked out once: each line is split at
// the one place that changes from frame to frame.
struct BlockParts {
  std::vector<std::string> echo_heads;  // "echo #declare %s = "
  std::vector<std::string> echo_tails;  // " > %s\n", later variables " >> %s\n"
  std::string render_head;              // "povray.exe ... +o%s" up to the image number
  std::string image_tail;               // "%s", the extension
  std::string call_head;                // "call %s %s" up to the image number
};

BlockParts block_parts() {
  BlockParts parts;
  for (int i = 0; i < job.var_count; ++i) {
    parts.echo_heads.push_back(format_text("echo #declare %s = ", {var_table[i].name}));
    parts.echo_tails.push_back(format_text(i == 0 ? " > %s\n" : " >> %s\n", {job.include_file}));
  }
  parts.render_head = format_text("povray.exe %s %s %s %s -p +b30 +w%d +h%d +i%s +o%s",
                                  {job.quality_switch, job.status_switch, job.antialias_switch, job.abort_switch,
                                   job.width, job.height, job.scene_file, job.frame_root});
  parts.image_tail = frame_ext;
  if (!job.frame_batch.value.empty()) {
    parts.call_head = format_text("call %s %s", {job.frame_batch, job.frame_root});
  }
  return parts;
}

void append_frame_block(std::string& out, const BlockParts& parts, int n) {
  out.append("\nrem Frame Number ----* ");
  append_number(out, n + 1, "%d");
  out.push_back('\n');
  for (int i = 0; i < job.var_count; ++i) {
    frame_value(var_table[i], n + 1);
    char number[max_fixed_length];
    out.append(parts.echo_heads[i]);
    out.append(number, format_fixed(number, current_value, 2));
    out.append(parts.echo_tails[i]);
  }
  // The render line ends with a blank before its line end.
  out.append(parts.render_head);
  append_number(out, n, "%03d");
  out.append(parts.image_tail);
  out.append(" \n");
  if (!job.frame_batch.value.empty()) {
    out.append(parts.call_head);
    append_number(out, n, "%03d");
    out.append(parts.image_tail);
    out.push_back('\n');
  }
}

}  // namespace

[[noreturn]] void fail_open(int error) { fail("Can't open output file", error); }

void write_render_script() {
  ScriptFile script(job.script_file.value);
  std::string text;
  append_summary_comment(text);
  script.write(text);

  current_value = 0;
  const BlockParts parts = block_parts();
  for (int n = 0; n < job.total_frames; ++n) {
    text.clear();
    append_frame_block(text, parts, n);
    script.write(text);
  }
  script.close();

  console_write(format_text("\n File %s has been created ... Press any key to continue ", {job.script_file}));
  console_wait_for_key();
}

}  // namespace framewise
