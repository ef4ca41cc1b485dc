#include "output/render_script.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/console_text.h"
#include "shared/line_ends.h"
#include "shared/number_format.h"
#include "shared/program_end.h"
#include "shared/text_format.h"
#include "job/job_record.h"
#include "output/job_summary.h"
#include "platform/file_creation.h"
#include "schedule/frame_value.h"

namespace framewise {
namespace {

// The script file's failures end the program with their reason and status 1.
[[noreturn]] void fail(Console& console, std::string_view what, int error) {
  write_error_text(console, std::string(what) + ": " + std::strerror(error) + "\n");
  end_program(1);
}

// The script file, written piece by piece through one buffered stream, so
// that no whole script is held in memory. Every write is checked: a full disk
// must not be reported as a written script.
class ScriptFile {
 public:
  ScriptFile(Console& console, const std::string& name) : console_(console), file_(create_file_for_writing(name)) {
    if (file_ == nullptr) fail(console_, "Can't open output file", errno);
    // Pieces are collected here and handed over in large writes.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    buffer_.resize(buffer_size);
  }
  ~ScriptFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  // Room for `size` more bytes; hands the collected ones to the stream first
  // when they would not fit.
  char* reserve(std::size_t size) {
    if (used_ + size > buffer_.size()) {
      flush();
      if (size > buffer_.size()) buffer_.resize(size);
    }
    return buffer_.data() + used_;
  }
  void commit(char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Texts with CR LF line ends already in place.
  void write(std::string_view bytes) {
    char* at = reserve(bytes.size());
    std::memcpy(at, bytes.data(), bytes.size());
    commit(at + bytes.size());
  }

  // The whole script is on disk before the user is told so.
  void close() {
    flush();
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) fail(console_, "Can't write output file", errno);
  }

 private:
  static constexpr std::size_t buffer_size = 1 << 17;

  void flush() {
    if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) fail(console_, "Can't write output file", errno);
    used_ = 0;
  }

  Console& console_;
  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

// A fixed piece of text in a frame block, its line ends already CR LF, in a
// buffer of the writer's own. Every piece fits: the longest, the call line's
// head, holds at most 5 + 79 + 1 + 5 characters.
struct Piece {
  static constexpr std::size_t room = 128;
  // Short pieces, nearly all of them, are copied as one run of this many
  // bytes: the buffer holds them, and the script buffer's slack takes the
  // bytes beyond the piece, which the next piece overwrites.
  static constexpr std::size_t short_run = 64;

  char bytes[room] = {};
  std::size_t size = 0;

  explicit Piece(std::string_view text = {}) {
    std::string converted = with_crlf(text);
    if (converted.size() > room) throw std::length_error("frame block piece too long");
    std::memcpy(bytes, converted.data(), converted.size());
    size = converted.size();
  }

  char* put(char* out) const {
    if (size <= short_run) {
      std::memcpy(out, bytes, short_run);  // a fixed size: a few moves, no call
    } else {
      std::memcpy(out, bytes, size);
    }
    return out + size;
  }
};

// A frame block, for the image numbered n from 0:
//
//   rem Frame Number ----* N                          N = n + 1
//   echo #declare NAME = VALUE > INCLUDE              the first variable
//   echo #declare NAME = VALUE >> INCLUDE             every later one
//   povray.exe SWITCHES -p +b30 +wW +hH +iSCENE +oROOTnnn.TGA
//   call BATCH ROOTnnn.TGA                            with a per-frame batch
//
// The numbers change from frame to frame; everything else is worked out once.
struct FrameBlock {
  Piece frame_comment{"\nrem Frame Number ----* "};
  Piece line_end{"\n"};
  std::vector<Piece> echo_head;  // "echo #declare NAME = ", one per variable
  std::vector<Piece> echo_tail;  // " > INCLUDE" or " >> INCLUDE", line end
  Piece render_head;             // "povray.exe ... +oROOT"
  Piece render_tail;             // ".TGA", a blank: the render line ends with one
  bool calls = false;
  Piece call_head;          // "call BATCH ROOT"
  Piece call_tail;          // ".TGA", line end
  std::size_t largest = 0;  // room a whole block can take
};

FrameBlock frame_block(const Job& job) {
  const JobSettings& s = job.settings;
  FrameBlock block;
  for (int i = 0; i < s.var_count; ++i) {
    block.echo_head.emplace_back(format_text("echo #declare %s = ", {job.var_table[i].name}));
    block.echo_tail.emplace_back(format_text(i == 0 ? " > %s\n" : " >> %s\n", {s.include_file}));
  }
  block.render_head = Piece(format_text("povray.exe %s %s %s %s -p +b30 +w%d +h%d +i%s +o%s",
                                        {s.quality_switch, s.status_switch, s.antialias_switch, s.abort_switch,
                                         s.width, s.height, s.scene_file, s.frame_root}));
  block.render_tail = Piece(format_text("%s \n", {frame_ext}));
  block.calls = !s.frame_batch.value.empty();
  if (block.calls) {
    block.call_head = Piece(format_text("call %s %s", {s.frame_batch, s.frame_root}));
    block.call_tail = Piece(format_text("%s\n", {frame_ext}));
  }

  // Room for every piece at its largest and every number at the longest a
  // number can be: the frame number, the image number twice, the values.
  std::size_t pieces = 6 + 2 * block.echo_head.size();
  block.largest = pieces * Piece::room + (3 + block.echo_head.size()) * max_fixed_length;
  return block;
}

// The image number: at least three digits, zeros in front.
char* put_image_number(char* out, int n) {
  if (n < 100) *out++ = '0';
  if (n < 10) *out++ = '0';
  return format_unsigned(out, static_cast<unsigned>(n));
}

// `running_values` holds each Linear ramp's running value from the frame
// before and takes this frame's.
void write_frame_block(ScriptFile& script, const FrameBlock& block, const Job& job, int n, float* running_values) {
  char* out = script.reserve(block.largest);
  out = block.frame_comment.put(out);
  out = format_unsigned(out, static_cast<unsigned>(n + 1));
  out = block.line_end.put(out);
  for (std::size_t i = 0; i < block.echo_head.size(); ++i) {
    out = block.echo_head[i].put(out);
    const FrameValue at = frame_value(job.var_table[i], n + 1, job.settings.first_frame, running_values[i]);
    running_values[i] = at.running_value;
    out = format_fixed(out, at.value, 2);
    out = block.echo_tail[i].put(out);
  }
  out = block.render_head.put(out);
  out = put_image_number(out, n);
  out = block.render_tail.put(out);
  if (block.calls) {
    out = block.call_head.put(out);
    out = put_image_number(out, n);
    out = block.call_tail.put(out);
  }
  script.commit(out);
}

}  // namespace

void write_render_script(Console& console, const Job& job) {
  const JobSettings& s = job.settings;
  ScriptFile script(console, s.script_file.value);
  std::string summary;
  append_summary_comment(summary, job);
  script.write(with_crlf(summary));

  // The walk over the frames owns the Linear ramps' running values; a new
  // script starts each at its start value.
  const FrameBlock block = frame_block(job);
  std::array<float, max_vars> running_values{};
  for (std::size_t i = 0; i < max_vars; ++i) running_values[i] = job.var_table[i].start_value;
  for (int n = 0; n < s.total_frames; ++n) write_frame_block(script, block, job, n, running_values.data());
  script.close();

  write_text(console, format_text("\n File %s has been created ... Press any key to continue ", {s.script_file}));
  console.wait_for_key();
}

}  // namespace framewise
