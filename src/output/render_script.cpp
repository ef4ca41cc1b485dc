#include "output/render_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/console_text.h"
#include "common/line_ends.h"
#include "common/number_format.h"
#include "common/program_end.h"
#include "common/text_format.h"
#include "job/job_record.h"
#include "output/job_summary.h"
#include "platform/console.h"
#include "platform/file_creation.h"
#include "schedule/frame_value.h"

namespace framewise {
namespace {

[[noreturn]] void fail(std::string_view what, int error) {
  write_error_text(std::string(what) + ": " + std::strerror(error) + "\n");
  end_program(1);
}

// The script file, written piece by piece through one buffered stream, so
// that no whole script is held in memory. Every write is checked: a full disk
// must not be reported as a written script.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& name) : file_(create_file_for_writing(name)) {
    if (file_ == nullptr) fail_open(errno);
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
    if (std::fclose(file) != 0) fail("Can't write output file", errno);
  }

 private:
  static constexpr std::size_t buffer_size = 1 << 17;

  void flush() {
    if (used_ > 0 && std::fwrite(buffer_.data(), 1, used_, file_) != used_) fail("Can't write output file", errno);
    used_ = 0;
  }

  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

std::string with_crlf(std::string_view text) {
  std::string out;
  append_with_crlf(out, text);
  return out;
}

// Most pieces are short: they are copied as one fixed-size run, which the
// buffer's slack and the piece's padding allow, instead of a call per piece.
// Every piece is padded (below) before it is put.
constexpr std::size_t short_piece = 64;

char* put(char* out, const std::string& piece) {
  std::memcpy(out, piece.data(), piece.size() <= short_piece ? short_piece : piece.size());
  return out + piece.size();
}

// Gives a piece readable room for a short copy.
void pad(std::string& piece) {
  if (piece.capacity() < short_piece) piece.reserve(short_piece);
}

// A frame block is fixed text between the numbers that change from frame to
// frame. The fixed pieces are worked out once, with their line ends
// converted once, and each runs from one number to the next:
//
//   "\nrem Frame Number ----* " N "\n" "echo #declare %s = " VALUE " > %s\n"
//   "echo #declare %s = " VALUE " >> %s\n" ... "povray.exe ... +o%s" IMAGE
//   "%s \n" "call %s %s" IMAGE "%s\n"
struct BlockPieces {
  std::string before_frame_number;
  std::string after_frame_number;
  std::vector<std::string> after_value;  // one per variable
  std::string after_render_image;
  std::string after_call_image;  // empty without a per-frame batch
  std::size_t largest_block = 0;
};

BlockPieces block_pieces() {
  const bool calls = !job.frame_batch.value.empty();
  const std::string render_head =
      format_text("povray.exe %s %s %s %s -p +b30 +w%d +h%d +i%s +o%s",
                  {job.quality_switch, job.status_switch, job.antialias_switch, job.abort_switch, job.width, job.height,
                   job.scene_file, job.frame_root});
  auto echo_head = [](int i) { return format_text("echo #declare %s = ", {var_table[i].name}); };

  BlockPieces pieces;
  pieces.before_frame_number = with_crlf("\nrem Frame Number ----* ");
  pieces.after_frame_number = with_crlf("\n" + (job.var_count > 0 ? echo_head(0) : render_head));
  for (int i = 0; i < job.var_count; ++i) {
    std::string tail = format_text(i == 0 ? " > %s\n" : " >> %s\n", {job.include_file});
    pieces.after_value.push_back(with_crlf(tail + (i + 1 < job.var_count ? echo_head(i + 1) : render_head)));
  }
  // The render line ends with a blank before its line end.
  pieces.after_render_image = with_crlf(format_text("%s \n", {frame_ext}) +
                                        (calls ? format_text("call %s %s", {job.frame_batch, job.frame_root}) : ""));
  if (calls) pieces.after_call_image = with_crlf(format_text("%s\n", {frame_ext}));

  constexpr std::size_t number_room = 20;
  pieces.largest_block = pieces.before_frame_number.size() + pieces.after_frame_number.size() +
                         pieces.after_render_image.size() + pieces.after_call_image.size() + 3 * number_room +
                         short_piece;
  for (const std::string& piece : pieces.after_value) pieces.largest_block += max_fixed_length + piece.size();
  for (std::string* piece : {&pieces.before_frame_number, &pieces.after_frame_number, &pieces.after_render_image,
                             &pieces.after_call_image}) {
    pad(*piece);
  }
  for (std::string& piece : pieces.after_value) pad(piece);
  return pieces;
}

// The image number: at least three digits, zeros in front.
char* put_image_number(char* out, int n) {
  if (n < 100) *out++ = '0';
  if (n < 10) *out++ = '0';
  return format_unsigned(out, static_cast<unsigned>(n));
}

void write_frame_block(ScriptFile& script, const BlockPieces& pieces, int n) {
  char* out = script.reserve(pieces.largest_block);
  out = put(out, pieces.before_frame_number);
  out = format_unsigned(out, static_cast<unsigned>(n + 1));
  out = put(out, pieces.after_frame_number);
  for (int i = 0; i < job.var_count; ++i) {
    frame_value(var_table[i], n + 1);
    out = put(format_fixed(out, current_value, 2), pieces.after_value[i]);
  }
  out = put_image_number(out, n);
  out = put(out, pieces.after_render_image);
  if (!pieces.after_call_image.empty()) {
    out = put_image_number(out, n);
    out = put(out, pieces.after_call_image);
  }
  script.commit(out);
}

}  // namespace

[[noreturn]] void fail_open(int error) { fail("Can't open output file", error); }

void write_render_script() {
  ScriptFile script(job.script_file.value);
  std::string summary;
  append_summary_comment(summary);
  script.write(with_crlf(summary));

  current_value = 0;
  const BlockPieces pieces = block_pieces();
  for (int n = 0; n < job.total_frames; ++n) write_frame_block(script, pieces, n);
  script.close();

  write_text(format_text("\n File %s has been created ... Press any key to continue ", {job.script_file}));
  console_wait_for_key();
}

}  // namespace framewise
