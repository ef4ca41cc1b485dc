#include "output/dos_script.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "job/job_record.h"
#include "output/counting_text.h"
#include "output/image_name.h"
#include "output/render_switches.h"
#include "shared/line_ends.h"
#include "shared/number_format.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// A fixed piece of text in a frame block, its line ends already CR LF.
struct Piece {
  // Short pieces, nearly all of them, are copied as one run of this many
  // bytes: the piece's own buffer holds them, and the frame's room the bytes
  // beyond the piece, which the next piece overwrites.
  static constexpr std::size_t short_run = 64;

  std::vector<char> bytes;
  std::size_t size = 0;

  explicit Piece(std::string_view text = {}) {
    const std::string converted = with_crlf(text);
    size = converted.size();
    bytes.assign(std::max(size, short_run), '\0');
    std::memcpy(bytes.data(), converted.data(), size);
  }

  char* put(char* out) const {
    if (size <= short_run) {
      std::memcpy(out, bytes.data(), short_run);  // a fixed size: a few moves, no call
    } else {
      std::memcpy(out, bytes.data(), size);
    }
    return out + size;
  }
};

// A frame block, for the frame numbered N from 1:
//
//   rem Frame Number ----* N
//   echo #declare NAME = VALUE > INCLUDE              the first variable
//   echo #declare NAME = VALUE >> INCLUDE             every later one
//   povray.exe SWITCHES -p +b30 +wW +hH +iSCENE +oROOTnnn.TGA
//   call BATCH ROOTnnn.TGA                            with a per-frame batch
//
// The numbers change from frame to frame; the text between two numbers is
// worked out once, as one piece.
class DosScriptText : public ScriptText {
 public:
  explicit DosScriptText(const Job& job)
      : frames_(job.settings.total_frames), frame_number_(1, 1), image_number_(image_number(1), image_number_digits) {
    const JobSettings& s = job.settings;
    // Before each value and after the last: the line end and
    // "echo #declare NAME = " first, then " > INCLUDE" or " >> INCLUDE", the
    // line end and the next variable's head, and last the render line's head
    // "povray.exe ... +oROOT".
    std::string joint = "\n";
    for (int i = 0; i < s.var_count; ++i) {
      joint += format_text("echo #declare %s = ", {job.var_table[i].name.value});
      joints_.emplace_back(joint);
      joint = format_text(i == 0 ? " > %s\n" : " >> %s\n", {s.include_file.value});
    }
    const auto switches = render_switches(s);
    joint += format_text("povray.exe %s %s %s %s -p +b30 +w%d +h%d +i%s +o%s",
                         {switches[0]->value, switches[1]->value, switches[2]->value, switches[3]->value, s.width,
                          s.height, s.scene_file.value, s.frame_root.value});
    joints_.emplace_back(joint);
    // ".TGA", a blank (the render line ends with one), and "call BATCH ROOT";
    // then ".TGA" and the line end.
    std::string render_tail = format_text("%s \n", {frame_ext});
    calls_ = !s.frame_batch.value.empty();
    if (calls_) {
      render_tail += format_text("call %s %s", {s.frame_batch.value, s.frame_root.value});
      call_tail_ = Piece(format_text("%s\n", {frame_ext}));
    }
    render_tail_ = Piece(render_tail);

    // Every piece, every number at its longest (the frame number, the image
    // number twice, the values), and the run a short piece's copy reaches.
    room_ = frame_comment_.size + render_tail_.size + call_tail_.size + 3 * CountingText::room +
            (joints_.size() - 1) * max_fixed_length + Piece::short_run;
    for (const Piece& piece : joints_) room_ += piece.size;
  }

  std::string head(std::string_view summary) override { return with_crlf(summary); }
  int frames() const override { return frames_; }
  std::size_t frame_room() const override { return room_; }

  // Frames come in order from 1: the numbers count along.
  char* frame(char* out, int /*frame*/, const float* values) override {
    out = frame_comment_.put(out);
    out = frame_number_.put(out);
    const std::size_t variables = joints_.size() - 1;
    for (std::size_t i = 0; i < variables; ++i) {
      out = joints_[i].put(out);
      out = format_two_decimals(out, values[i]);
    }
    out = joints_[variables].put(out);
    out = image_number_.put(out);
    out = render_tail_.put(out);
    if (calls_) {
      out = image_number_.put(out);
      out = call_tail_.put(out);
    }
    frame_number_.count();
    image_number_.count();
    return out;
  }

 private:
  int frames_;
  Piece frame_comment_{"\nrem Frame Number ----* "};
  std::vector<Piece> joints_;
  Piece render_tail_;
  bool calls_ = false;
  Piece call_tail_;
  std::size_t room_ = 0;
  CountingText frame_number_;
  CountingText image_number_;
};

}  // namespace

std::unique_ptr<ScriptText> dos_script_text(const Job& job) { return std::make_unique<DosScriptText>(job); }

}  // namespace framewise
