#include "job/job_file_reading.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "job/job_file_fields.h"
#include "job/reader_shield.h"
#include "job/scene_words.h"

namespace framewise {
namespace {

// A fault found deep inside a field; read_job_file returns it.
struct FoundFault {
  JobFileFault fault;
};

// The parser counts lines from 1, which leaves 0 free for a fault that has no line.
unsigned line_of(const toml::node& node) { return node.source().begin.line; }

// Callers rely on this not returning: they test a pointer, refuse, and use the pointer on the next
// line without an else.
[[noreturn]] void refuse(unsigned line, std::string field, std::string what) {
  throw FoundFault{{line, std::move(field), std::move(what)}};
}

std::string_view type_name(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string:
      return "a string";
    case toml::node_type::integer:
      return "a whole number";
    case toml::node_type::floating_point:
      return "a number with a fraction";
    case toml::node_type::boolean:
      return "true or false";
    case toml::node_type::array:
      return "a list";
    case toml::node_type::table:
      return "a table";
    default:
      return "a date or a time";
  }
}

constexpr std::string_view blanks_of_text = " \t\n\v\f\r";

// The fields of one table, read by name; a key that names no field is
// refused at once: a misspelt field must not be taken for an absent one.
class Fields {
 public:
  // Keeps a reference to `table`, which must outlive this object. An empty `context` stands for
  // the job's own fields; with "variable 2" a fault names its field as "end (variable 2)".
  Fields(const toml::table& table, std::string context, const std::vector<std::string_view>& known)
      : table_(table), context_(std::move(context)) {
    for (auto&& [key, node] : table) {
      bool is_known = false;
      for (std::string_view name : known) is_known = is_known || key.str() == name;
      if (!is_known) {
        refuse(key.source().begin.line, field_name(unshield(key.str())),
               context_.empty() ? "not a field of a job file" : "not a field of a variable");
      }
    }
  }

  const toml::node* find(std::string_view name) const { return table_.get(name); }

  std::string field_name(std::string_view name) const {
    return context_.empty() ? std::string(name) : std::string(name) + " (" + context_ + ")";
  }

  [[noreturn]] void refuse_field(const toml::node& node, std::string_view name, std::string what) const {
    refuse(line_of(node), field_name(name), std::move(what));
  }

  // A text of at most the field's capacity in bytes. A name (`is_name`)
  // holds no control character and, unless `blanks` allows them, no blank,
  // as the interview keeps a file name; with `parts_within` its parts
  // between slashes are names of that many bytes at most, as a path's.
  void read_text(std::string_view name, BoundedText& field, bool is_name, bool blanks = false,
                 std::size_t parts_within = 0) const {
    const toml::node* node = find(name);
    if (node == nullptr) return;
    const auto* text = node->as_string();
    if (text == nullptr) refuse_field(*node, name, "a string is wanted, not " + std::string(type_name(*node)));
    const std::string value = unshield(text->get());
    if (is_name && !blanks && value.find_first_of(blanks_of_text) != std::string::npos) {
      refuse_field(*node, name, "\"" + value + "\" holds a blank; a name is one word");
    }
    if (!is_name && value.find('\n') != std::string::npos) {
      refuse_field(*node, name, "a line end in an answer of one line");
    }
    // A NUL would cut the answer short; another control character in a
    // name is no name a file or the renderer can take.
    if (value.find('\0') != std::string::npos ||
        (is_name && std::any_of(value.begin(), value.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; }))) {
      refuse_field(*node, name, "\"" + value + "\" holds a control character");
    }
    if (value.size() > field.capacity) {
      refuse_field(*node, name,
                   "\"" + value + "\" is longer than the " + std::to_string(field.capacity) + " bytes kept");
    }
    for (std::size_t at = 0; parts_within > 0 && at < value.size();) {
      const std::size_t end = std::min(value.find('/', at), value.size());
      if (end - at > parts_within) {
        refuse_field(*node, name,
                     "\"" + value.substr(at, end - at) + "\" is longer than the " + std::to_string(parts_within) +
                         " bytes a file's name holds");
      }
      at = end + 1;
    }
    field.assign(value);
  }

  // A whole number from `low` to `high`, where the file gives one;
  // anything else is refused with `wanted`.
  template <class Field>
  void read_bounded(std::string_view name, Field& field, std::int64_t low, std::int64_t high,
                    const std::string& wanted) const {
    const toml::node* node = find(name);
    if (node == nullptr) return;
    const auto* number = node->as_integer();
    if (number == nullptr || number->get() < low || number->get() > high) refuse_field(*node, name, wanted);
    field = static_cast<Field>(number->get());
  }

  // A whole number of at least 1, where the file gives one.
  void read_count(std::string_view name, std::int16_t& field, std::string_view what) const {
    const toml::node* node = find(name);
    if (node == nullptr) return;
    // whole_number already refuses what 16 bits cannot hold, such as 40000; 0 and -5 get past it
    // and are refused below.
    field = whole_number(*node, name);
    if (field < 1)
      refuse_field(*node, name, std::to_string(field) + " " + std::string(what) + ": at least 1 is wanted");
  }

  std::int16_t whole_number(const toml::node& node, std::string_view name) const {
    const auto* number = node.as_integer();
    if (number == nullptr) refuse_field(node, name, "a whole number is wanted, not " + std::string(type_name(node)));
    const std::int64_t value = number->get();
    // Compared in 64 bits, before the narrowing cast could change the number. Negative numbers
    // pass because a variable's start frame may lie before frame 1.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
      refuse_field(node, name, std::to_string(value) + " lies outside -32768 to 32767");
    }
    return static_cast<std::int16_t>(value);
  }

  float value(const toml::node& node, std::string_view name) const {
    double value;
    // Integers are taken too, so 5 and 5.0 give the same value.
    if (const auto* whole = node.as_integer()) {
      value = static_cast<double>(whole->get());
    } else if (const auto* fraction = node.as_floating_point()) {
      value = fraction->get();
    } else {
      refuse_field(node, name, "a number is wanted, not " + std::string(type_name(node)));
    }
    // Up to half a unit past the largest float rounds to it.
    constexpr double largest = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104 and floats next to it lie 2^104 apart, so half a unit is
    // 2^103; the exact midpoint is refused. The test is a negated less-than so that TOML's nan,
    // for which less-than is false, is refused along with inf.
    if (!(std::fabs(value) < largest + 0x1p103)) refuse_field(node, name, "the value lies beyond a 32-bit float");
    // A value between the largest float and that limit is brought down first, as casting one
    // beyond the range of float has no defined result.
    return static_cast<float>(std::clamp(value, -largest, largest));
  }

 private:
  const toml::table& table_;
  std::string context_;
};

std::string frame_order(float before, float after) {
  // Frames are held as floats but are whole; the cast makes the message say 12 and not 12.000000.
  return "the frame " + std::to_string(static_cast<int>(after)) + " is not after the frame " +
         std::to_string(static_cast<int>(before)) + " before it";
}

Ease read_ease(const Fields& fields, const toml::node& node, std::string_view name) {
  const auto* text = node.as_string();
  std::string names;
  // Built from ease_names, so the messages list whatever names the table holds.
  for (std::string_view known : ease_names) names += (names.empty() ? "" : ", ") + std::string(known);
  if (text == nullptr) {
    fields.refuse_field(node, name, "an easing's name is wanted (" + names + "), not " + std::string(type_name(node)));
  }
  const std::optional<Ease> ease = ease_named(text->get());
  if (!ease) fields.refuse_field(node, name, "no easing is named \"" + unshield(text->get()) + "\" (" + names + ")");
  return *ease;
}

// [FRAME, VALUE], or with `with_ease` also [FRAME, VALUE, EASE].
CurveKey read_key(const Fields& fields, const toml::node& node, std::string_view name, bool with_ease,
                  Ease default_ease) {
  const auto* pair = node.as_array();
  const std::string_view wanted = with_ease ? "[frame, value] or [frame, value, \"easing\"]" : "[frame, value]";
  // The size is settled before elements are fetched by index below. Three elements pass only with
  // `with_ease`, so start = [1, 0, "in"] is refused.
  if (pair == nullptr || pair->size() < 2 || pair->size() > (with_ease ? 3u : 2u)) {
    fields.refuse_field(node, name, std::string(wanted) + " is wanted");
  }
  CurveKey key;
  // A float holds any 16-bit integer exactly, so later comparisons of frames are exact.
  key.frame = fields.whole_number(*pair->get(0), name);
  key.value = fields.value(*pair->get(1), name);
  key.ease = pair->size() == 3 ? read_ease(fields, *pair->get(2), name) : default_ease;
  return key;
}

// A variable's frames and values: from start to end, or through keys.
void read_motion(const Fields& fields, const toml::table& table, const JobSettings& settings, AnimVar& v) {
  const toml::node* start = fields.find("start");
  const toml::node* end = fields.find("end");
  const toml::node* mid = fields.find("mid");
  const toml::node* keys = fields.find("keys");
  const toml::node* ease = fields.find("ease");
  if (ease != nullptr) v.ease = read_ease(fields, *ease, "ease");

  if (keys != nullptr) {
    for (const toml::node* other : {start, end, mid}) {
      if (other == nullptr) continue;
      const std::string_view name = other == mid ? "mid" : other == start ? "start" : "end";
      fields.refuse_field(*other, name, "a variable moves through keys, or from start to end: not both");
    }
    const auto* list = keys->as_array();
    if (list == nullptr || list->size() < 2) fields.refuse_field(*keys, "keys", "a list of two keys or more is wanted");
    for (const toml::node& item : *list) {
      const CurveKey key = read_key(fields, item, "keys", true, v.ease);
      if (!v.keys.empty() && !(v.keys.back().frame < key.frame)) {
        fields.refuse_field(item, "keys", frame_order(v.keys.back().frame, key.frame));
      }
      v.keys.push_back(key);
    }
    return;
  }

  if (start == nullptr || end == nullptr) {
    fields.refuse_field(start != nullptr ? *start
                        : end != nullptr ? *end
                                         : static_cast<const toml::node&>(table),
                        start == nullptr ? "start" : "end",
                        "missing: a variable moves from start to end, or through keys");
  }
  const CurveKey first = read_key(fields, *start, "start", false, v.ease);
  const CurveKey last = read_key(fields, *end, "end", false, v.ease);
  // What the interview keeps: a start before the last frame (or the first
  // frame itself), an end up to the last frame; frame 0 only as the end of
  // a job of no frames.
  const int first_frame = settings.first_frame;
  const int last_frame = settings.last_frame();
  const int start_frame = static_cast<int>(first.frame);
  const int end_frame = static_cast<int>(last.frame);
  if (start_frame == 0) {
    fields.refuse_field(*start, "start", "frames count from 1; a ramp already under way starts at -1 or earlier");
  }
  if (start_frame != first_frame && start_frame >= last_frame) {
    fields.refuse_field(*start, "start",
                        "the start frame " + std::to_string(start_frame) + " is not before the last frame " +
                            std::to_string(last_frame));
  }
  if (end_frame > last_frame) {
    fields.refuse_field(
        *end, "end",
        "the end frame " + std::to_string(end_frame) + " is past the last frame " + std::to_string(last_frame));
  }
  if (end_frame == 0 && last_frame != 0) fields.refuse_field(*end, "end", "frames count from 1");
  v.start_frame = first.frame;
  v.start_value = first.value;
  v.end_frame = last.frame;
  v.end_value = last.value;

  if (ease != nullptr) {
    // An eased move is a curve of two keys.
    if (mid != nullptr) fields.refuse_field(*mid, "mid", "an eased move has no ping-pong mid value");
    if (!(first.frame < last.frame)) fields.refuse_field(*end, "end", frame_order(first.frame, last.frame));
    v.keys = {first, last};
    return;
  }
  if (mid != nullptr) {
    if (v.start_value != v.end_value) {
      fields.refuse_field(*mid, "mid", "a mid value is for a ping-pong variable, whose start and end values are equal");
    }
    v.mid_value = fields.value(*mid, "mid");
  } else if (v.start_value == v.end_value) {
    v.mid_value = v.start_value;  // equal values and no turn: the value stands
  }
}

// Why a variable's name cannot be declared, or nothing.
std::optional<std::string> undeclarable(std::string_view name) {
  if (name.empty()) return "a variable needs a name";
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!letter(name[0]) || !std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); })) {
    return "\"" + std::string(name) +
           "\" is no name the renderer can declare: a letter or _, then letters, digits or _";
  }
  if (is_scene_word(name)) {
    return "\"" + std::string(name) + "\" is a word of the scene language, not free for a variable";
  }
  return std::nullopt;
}

void read_variable(const toml::table& table, int number, const JobSettings& settings, bool for_shell, AnimVar& v) {
  const Fields fields(table, "variable " + std::to_string(number), {"name", "start", "end", "mid", "keys", "ease"});
  if (for_shell) v.name.capacity = shell_var_name_capacity;
  fields.read_text("name", v.name, true);
  read_motion(fields, table, settings, v);
  // Checked once the variable's motion reads well.
  if (const std::optional<std::string> fault = undeclarable(v.name.value)) {
    const toml::node* name = fields.find("name");
    fields.refuse_field(name != nullptr ? *name : static_cast<const toml::node&>(table), "name", *fault);
  }
}

// The file as TOML, or why it is none.
std::optional<JobFileFault> parse_job_file(std::string_view text, std::string_view file_name, toml::table& file) {
  // Done before shield runs, since unshield could not tell a character already in the file from
  // one that shield put there.
  if (const std::optional<unsigned> line = line_of_shield_character(text)) {
    return JobFileFault{*line, "", "a character of the private use area from U+F0000 on, which a job file cannot hold"};
  }
  try {
    // find_field applies the parser's lines and columns to the original text, so shield must not
    // shift them.
    file = toml::parse(shield(text), file_name);
  } catch (const toml::parse_error& bad) {
    const std::string description = unshield(bad.description());
    // A file of another kind (a scene, a script) given by mistake.
    if (!file_name.ends_with(".toml")) {
      return JobFileFault{0, "",
                          "not a job file: it does not read as TOML (line " + std::to_string(bad.source().begin.line) +
                              ": " + description + "); for a scene, run framewise alone and answer its questions"};
    }
    return JobFileFault{bad.source().begin.line, "", description};
  }
  return std::nullopt;
}

// The byte where a place in the text stands: lines count from 1, and
// columns from 1 in characters.
std::size_t byte_at(std::string_view text, toml::source_position position) {
  // The reader counts no column for a byte-order mark.
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // Each pass moves beyond one line end; a line past the last gives the end of the text.
  for (unsigned line = 1; line < position.line && at < text.size(); ++line) {
    const std::size_t end = text.find('\n', at);
    at = end == std::string_view::npos ? text.size() : end + 1;
  }
  // Steps over one character at a time: its first byte, then the UTF-8 continuation bytes, whose
  // top bits are 10. In a line that begins with "é" in quotes, column 3 is byte 3, because the é
  // takes two bytes.
  for (unsigned column = 1; column < position.column && at < text.size(); ++column) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) ++at;
  }
  return at;
}

}  // namespace

// Gives the bytes of the key's value, or an empty range where a new field can be inserted; the
// last member of `place` tells which. `place` is written only when the text parses.
std::optional<JobFileFault> find_field(std::string_view text, std::string_view file_name, std::string_view key,
                                       FieldPlace& place) {
  toml::table file;
  if (std::optional<JobFileFault> fault = parse_job_file(text, file_name, file)) return fault;
  if (const toml::node* value = file.get(key)) {
    place = {byte_at(text, value->source().begin), byte_at(text, value->source().end), true};
    return std::nullopt;
  }
  // After the last of the job's own fields; before the variables when it
  // has none; at the end of a file of neither.
  unsigned last_line = 0;
  // In TOML a field written below a [[variable]] header belongs to that variable, so a new field
  // of the job has to go above the variables.
  for (auto&& [name, node] : file) {
    if (name.str() != variables_key) last_line = std::max(last_line, node.source().end.line);
  }
  const toml::node* variables = file.get(variables_key);
  std::size_t at = text.size();
  if (last_line > 0) {
    at = byte_at(text, {last_line + 1, 1});
  } else if (variables != nullptr) {
    at = byte_at(text, {variables->source().begin.line, 1});
  }
  place = {at, at, false};
  return std::nullopt;
}

std::optional<JobFileFault> read_job_file(std::string_view text, std::string_view file_name, Job& job,
                                          std::optional<ScriptShell> shell) {
  try {
    toml::table file;
    if (std::optional<JobFileFault> fault = parse_job_file(text, file_name, file)) return fault;
    JobSettings& s = job.settings;
    // The kind of script decides the limits of the names.
    const toml::node* script = file.get("script");
    // Only the DOS script keeps the DOS tools' limits.
    const bool for_shell = shell ? *shell != ScriptShell::dos
                                 : script != nullptr && script->is_string() &&
                                       script_shell_of_name(script->as_string()->get()) != ScriptShell::dos;
    std::vector<std::string_view> known;
    for (const JobFileField& field : job_file_fields) known.push_back(field.key);
    known.push_back(image_type_key);
    known.push_back(frame_timeout_key);
    known.push_back(decimals_key);
    known.push_back(fps_key);
    known.push_back(variables_key);
    const Fields fields(file, "", known);
    for (const JobFileField& field : job_file_fields) {
      if (field.text != nullptr && for_shell && (field.one_word || field.text == &JobSettings::frame_batch)) {
        // The shell script takes any path, blanks and all, as one word.
        (s.*field.text).capacity = shell_path_capacity;
        fields.read_text(field.key, s.*field.text, field.one_word, true, field.one_word ? shell_name_capacity : 0);
      } else if (field.text != nullptr) {
        fields.read_text(field.key, s.*field.text, field.one_word);
      } else {
        fields.read_count(field.key, s.*field.count, field.label);
      }
    }
    if (const toml::node* image = fields.find(image_type_key)) {
      const auto* type = image->as_string();
      if (type == nullptr || (type->get() != "tga" && type->get() != "png")) {
        fields.refuse_field(*image, image_type_key, "an image type is wanted: \"tga\" or \"png\"");
      }
      s.image_type = type->get() == "png" ? ImageType::png : ImageType::tga;
    }
    fields.read_bounded(frame_timeout_key, s.frame_timeout, 1, max_frame_timeout,
                        "a number of seconds from 1 to " + std::to_string(max_frame_timeout) + " is wanted");
    fields.read_bounded(decimals_key, s.decimals, 2, max_decimals,
                        "a count of decimals from 2 to " + std::to_string(max_decimals) + " is wanted");
    fields.read_bounded(fps_key, s.fps, 1, max_fps,
                        "frames a second from 1 to " + std::to_string(max_fps) + " are wanted");

    s.var_count = 0;
    if (const toml::node* variables = fields.find(variables_key)) {
      const auto* list = variables->as_array();
      if (list == nullptr || !list->is_array_of_tables()) {
        fields.refuse_field(*variables, variables_key, "a list of tables, [[variable]], is wanted");
      }
      for (const toml::node& item : *list) {
        if (s.var_count == static_cast<std::int16_t>(max_vars)) {
          refuse(line_of(item), "variable", "more than the " + std::to_string(max_vars) + " variables a job holds");
        }
        read_variable(*item.as_table(), s.var_count + 1, s, for_shell, job.var_table[s.var_count]);
        for (int other = 0; other < s.var_count; ++other) {
          if (job.var_table[other].name.value == job.var_table[s.var_count].name.value) {
            const toml::node* name = item.as_table()->get("name");
            refuse(line_of(name != nullptr ? *name : item), "name (variable " + std::to_string(s.var_count + 1) + ")",
                   "\"" + job.var_table[other].name.value + "\" names variable " + std::to_string(other + 1) + " too");
          }
        }
        ++s.var_count;
      }
    }
  } catch (const FoundFault& found) {
    return found.fault;
  }
  return std::nullopt;
}

// Joins the parts that are present, for example "a.toml:7: end (variable 2): frames count from 1";
// a line of 0 or an empty field drops out with its colon.
std::string fault_line(std::string_view file_name, const JobFileFault& fault) {
  std::string line(file_name);
  if (fault.line > 0) line += ":" + std::to_string(fault.line);
  line += ": ";
  if (!fault.field.empty()) line += fault.field + ": ";
  line += fault.what;
  // A value or a key quoted in the fault may hold a line end or another
  // control character, which would break the one line: shown escaped.
  std::string shown;
  for (char c : line) {
    // Without the unsigned type, a byte from 0x80 up could be negative and pass for a control
    // character. As it is, UTF-8 text goes through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      constexpr std::string_view hex = "0123456789ABCDEF";
      // The two hex digits are the byte's high and low halves: 0x1B is shown as \x1B.
      shown += c == '\n'   ? std::string("\\n")
               : c == '\t' ? std::string("\\t")
                           : std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace framewise
