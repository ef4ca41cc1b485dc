#include "output/render_script.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "job/job_record.h"
#include "output/job_summary.h"
#include "output/script_file.h"
#include "schedule/frame_walk.h"
#include "shared/line_ends.h"
#include "shared/number_format.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// A fixed piece of text in a frame block, its line ends already CR LF, in a
// buffer of the writer's own. Every piece fits: the longest, the last
// variable's line end with the render line's head, holds at most
// 4 + 15 + 2 + 82 bytes, and the render line's end with the call line's
// head 7 + 5 + 79 + 1 + 5.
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
// The numbers change from frame to frame; the text between two numbers is
// worked out once, as one piece.
struct FrameBlock {
  Piece frame_comment{"\nrem Frame Number ----* "};
  // Before each value and after the last: the line end and
  // "echo #declare NAME = " first, then " > INCLUDE" or " >> INCLUDE", the
  // line end and the next variable's head, and last the render line's head
  // "povray.exe ... +oROOT".
  std::vector<Piece> joints;
  Piece render_tail;  // ".TGA", a blank (the render line ends with one), and "call BATCH ROOT"
  bool calls = false;
  Piece call_tail;          // ".TGA", line end
  std::size_t largest = 0;  // room a whole block can take
};

FrameBlock frame_block(const Job& job) {
  const JobSettings& s = job.settings;
  FrameBlock block;
  std::string joint = "\n";
  for (int i = 0; i < s.var_count; ++i) {
    joint += format_text("echo #declare %s = ", {job.var_table[i].name});
    block.joints.emplace_back(joint);
    joint = format_text(i == 0 ? " > %s\n" : " >> %s\n", {s.include_file});
  }
  joint += format_text("povray.exe %s %s %s %s -p +b30 +w%d +h%d +i%s +o%s",
                       {s.quality_switch, s.status_switch, s.antialias_switch, s.abort_switch, s.width, s.height,
                        s.scene_file, s.frame_root});
  block.joints.emplace_back(joint);
  std::string render_tail = format_text("%s \n", {frame_ext});
  block.calls = !s.frame_batch.value.empty();
  if (block.calls) {
    render_tail += format_text("call %s %s", {s.frame_batch, s.frame_root});
    block.call_tail = Piece(format_text("%s\n", {frame_ext}));
  }
  block.render_tail = Piece(render_tail);

  // Room for every piece at its largest and every number at the longest a
  // number can be: the frame number, the image number twice, the values.
  const std::size_t pieces = 3 + block.joints.size();
  block.largest = pieces * Piece::room + (3 + block.joints.size()) * max_fixed_length;
  return block;
}

// A number as text that counts up by one, as the frame and image numbers do
// from block to block: a carry through the nines instead of a conversion.
class CountingText {
 public:
  // `start` in decimal, with zeros in front up to `width` digits.
  CountingText(int start, std::size_t width) {
    std::string text = std::to_string(start);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    std::memcpy(digits_, text.data(), text.size());
    size_ = text.size();
  }

  char* put(char* out) const {
    std::memcpy(out, digits_, sizeof digits_);  // a fixed size: a few moves, no call
    return out + size_;
  }

  void count() {
    std::size_t i = size_;
    while (i > 0 && digits_[i - 1] == '9') digits_[--i] = '0';
    if (i > 0) {
      ++digits_[i - 1];
    } else {  // all nines: one digit more
      std::memmove(digits_ + 1, digits_, size_++);
      digits_[0] = '1';
    }
  }

 private:
  char digits_[8] = {};  // a 16-bit frame count has at most 5 digits
  std::size_t size_ = 0;
};

// `values`: this frame's value of each variable. The frame number counts from 1, the image number from 000.
void write_frame_block(ScriptFile& script, const FrameBlock& block, const CountingText& frame_number,
                       const CountingText& image_number, const float* values) {
  char* out = script.reserve(block.largest);
  out = block.frame_comment.put(out);
  out = frame_number.put(out);
  const std::size_t variables = block.joints.size() - 1;
  for (std::size_t i = 0; i < variables; ++i) {
    out = block.joints[i].put(out);
    out = format_two_decimals(out, values[i]);
  }
  out = block.joints[variables].put(out);
  out = image_number.put(out);
  out = block.render_tail.put(out);
  if (block.calls) {
    out = image_number.put(out);
    out = block.call_tail.put(out);
  }
  script.commit(out);
}

}  // namespace

void write_render_script(Console& console, FileCreation& files, const Job& job) {
  const JobSettings& s = job.settings;
  ScriptFile script(console, files, s.script_file.value);
  std::string summary;
  append_summary_comment(summary, job);
  script.write(with_crlf(summary));

  const FrameBlock block = frame_block(job);
  FrameWalk walk(job.var_table, s.var_count, s.first_frame);
  CountingText frame_number(1, 1);
  CountingText image_number(0, 3);
  for (int n = 0; n < s.total_frames; ++n) {
    write_frame_block(script, block, frame_number, image_number, walk.values_at(n + 1));
    frame_number.count();
    image_number.count();
  }
  script.close();
}

}  // namespace framewise
