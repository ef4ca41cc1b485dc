#include "output/render_script.h"

#include <array>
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
                                        {s.quality_switch, s.status_switch, s.antialias_switch, s.abort_switch, s.width,
                                         s.height, s.scene_file, s.frame_root}));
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

// `values`: this frame's value of each variable, written through its column.
void write_frame_block(ScriptFile& script, const FrameBlock& block, int n, const float* values,
                       TwoDecimalsColumn* columns) {
  char* out = script.reserve(block.largest);
  out = block.frame_comment.put(out);
  out = format_unsigned(out, static_cast<unsigned>(n + 1));
  out = block.line_end.put(out);
  for (std::size_t i = 0; i < block.echo_head.size(); ++i) {
    out = block.echo_head[i].put(out);
    out = columns[i].write(out, values[i]);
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

  const FrameBlock block = frame_block(job);
  FrameWalk walk(job.var_table, s.var_count, s.first_frame);
  std::array<TwoDecimalsColumn, max_vars> columns;
  for (int n = 0; n < s.total_frames; ++n) write_frame_block(script, block, n, walk.values_at(n + 1), columns.data());
  script.close();
}

}  // namespace framewise
