#include "job/job_file_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "job/job_file_fields.h"
#include "job/utf8.h"

namespace framewise {
namespace {

// The shortest decimal that reads back as this float, with a point so that
// the file shows a value as a number with a fraction. Should a reader round
// it otherwise (through a double first), the double the float is exactly.
std::string float_text(float value) {
  std::array<char, 64> text;
  auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  std::string out(text.data(), end);
  if (error != std::errc() || static_cast<float>(std::strtod(out.c_str(), nullptr)) != value) {
    std::snprintf(text.data(), text.size(), "%.17g", static_cast<double>(value));
    out = text.data();
  }
  if (out.find_first_of(".e") == std::string::npos) out += ".0";
  return out;
}

std::string frame_text(float frame) { return std::to_string(static_cast<int>(frame)); }

std::string pair_text(float frame, float value) { return "[" + frame_text(frame) + ", " + float_text(value) + "]"; }

// Keys four to a line past four, so that a long curve stays readable.
std::string keys_text(const AnimVar& v) {
  constexpr std::size_t per_line = 4;
  const bool one_line = v.keys.size() <= per_line;
  std::string out = "keys = [";
  for (std::size_t k = 0; k < v.keys.size(); ++k) {
    const CurveKey& key = v.keys[k];
    if (!one_line && k % per_line == 0) {
      out += "\n  ";
    } else if (k > 0) {
      out += ' ';
    }
    out += "[" + frame_text(key.frame) + ", " + float_text(key.value);
    // The last key's easing eases nothing.
    if (key.ease != v.ease && k + 1 < v.keys.size()) out += ", " + toml_string(ease_name(key.ease));
    out += "]";
    if (!one_line || k + 1 < v.keys.size()) out += ",";
  }
  return out + (one_line ? "]\n" : "\n]\n");
}

}  // namespace

std::string toml_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          std::array<char, 8> escape;
          std::snprintf(escape.data(), escape.size(), "\\u%04X", byte);
          out += escape.data();
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string job_file_text(const Job& job) {
  const JobSettings& s = job.settings;
  std::string out =
      "# A Framewise job. \"framewise FILE\" writes its script; \"framewise --edit FILE\"\n"
      "# asks the questions again with these answers. Text after # is a comment.\n";
  for (const JobFileField& field : job_file_fields) {
    std::string value;
    if (field.text != nullptr) {
      value = toml_string((s.*field.text).value);
    } else if (field.count != &JobSettings::total_frames || s.total_frames >= 1) {
      value = std::to_string(s.*field.count);
    } else {
      // A job file holds no count of frames below 1; the interview's job of
      // none saves without one, which reads back the same.
      continue;
    }
    out += std::string(field.key) + " = " + value;
    if (!field.note.empty()) out += "  # " + std::string(field.note);
    out += "\n";
  }
  // Only where it is not the interview's own TGA.
  if (s.image_type == ImageType::png) out += "image = \"png\"  # the shell script's images as PNG\n";
  if (s.frame_timeout > 0) {
    out += std::string(frame_timeout_key) + " = " + std::to_string(s.frame_timeout) +
           "  # seconds a frame may render before the shell script stops it\n";
  }
  if (s.fps != default_fps) {
    out += std::string(fps_key) + " = " + std::to_string(s.fps) + "  # frames a second of the shell script's video\n";
  }
  if (s.decimals != 2) {
    out += std::string(decimals_key) + " = " + std::to_string(s.decimals) +
           "  # decimals of the values the shell script gives its frames\n";
  }
  for (int i = 0; i < s.var_count; ++i) {
    const AnimVar& v = job.var_table[i];
    out += "\n[[variable]]\nname = " + toml_string(v.name.value) + "\n";
    if (v.is_curve()) {
      if (v.ease != Ease::linear) out += "ease = " + toml_string(ease_name(v.ease)) + "\n";
      out += keys_text(v);
      continue;
    }
    out += "start = " + pair_text(v.start_frame, v.start_value) + "\n";
    out += "end = " + pair_text(v.end_frame, v.end_value) + "\n";
    if (v.mode != PingPongMode::Linear) out += "mid = " + float_text(v.mid_value) + "\n";
  }
  return out;
}

std::optional<std::string> answer_not_utf8(const Job& job) {
  const JobSettings& s = job.settings;
  for (const JobFileField& field : job_file_fields) {
    if (field.text != nullptr && !is_utf8((s.*field.text).value)) return std::string(field.key);
  }
  for (int i = 0; i < s.var_count; ++i) {
    if (!is_utf8(job.var_table[i].name.value)) return "name (variable " + std::to_string(i + 1) + ")";
  }
  return std::nullopt;
}

}  // namespace framewise
