// What a kind of render script gives the one writer loop: its comment
// form, and one job's script text, the head and then each frame's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace framewise {

// How the summary's lines stand in a script: each after `prefix`, blank ones
// too where `blank_lines` says; a carriage return typed in an answer as a
// blank where `no_carriage_returns` says (shellcheck refuses one anywhere).
struct CommentForm {
  std::string_view prefix;
  bool blank_lines = false;
  bool no_carriage_returns = false;
};

// One job's script of one kind, written by the one writer loop: the head,
// then frames() frame texts, each at most frame_room() bytes.
class ScriptText {
 public:
  virtual ~ScriptText() = default;
  // Everything before the first frame; `summary` is in the kind's comment
  // form, with LF line ends.
  virtual std::string head(std::string_view summary) = 0;
  virtual int frames() const = 0;
  // The most bytes frame() writes past `out`, measured from the templates.
  virtual std::size_t frame_room() const = 0;
  // Frame `frame`'s text, its variables having `values`; returns its end.
  virtual char* frame(char* out, int frame, const float* values) = 0;
  // The length of every frame's text where all have one, so that the
  // script's whole length is known before its frames are written; else 0.
  virtual std::size_t frame_length() const { return 0; }
};

}  // namespace framewise
