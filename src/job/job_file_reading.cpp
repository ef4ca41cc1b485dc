#include "job/job_file_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <toml++/toml.h>

namespace framewise {
namespace {

// A fault found deep inside a field; read_job_file returns it.
struct Refusal {
  JobFileFault fault;
};

unsigned line_of(const toml::node& node) { return node.source().begin.line; }

[[noreturn]] void refuse(unsigned line, std::string field, std::string what) {
  throw Refusal{{line, std::move(field), std::move(what)}};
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

constexpr std::string_view blanks = " \t\n\v\f\r";

// Reads the fields of one table, each once, and refuses any key it was not
// asked for: a misspelt field must not be taken for an absent one.
class Fields {
 public:
  Fields(const toml::table& table, std::string context, std::initializer_list<std::string_view> known)
      : table_(table), context_(std::move(context)) {
    for (auto&& [key, node] : table) {
      bool is_known = false;
      for (std::string_view name : known) is_known = is_known || key.str() == name;
      if (!is_known) refuse(key.source().begin.line, field_name(key.str()),
               context_.empty() ? "not a field of a job file" : "not a field of a variable");
    }
  }

  const toml::node* find(std::string_view name) const { return table_.get(name); }

  std::string field_name(std::string_view name) const {
    return context_.empty() ? std::string(name) : std::string(name) + " (" + context_ + ")";
  }

  [[noreturn]] void refuse_field(const toml::node& node, std::string_view name, std::string what) const {
    refuse(line_of(node), field_name(name), std::move(what));
  }

  // A text of at most `capacity` characters; `one_word`: with no blank, as
  // the interview keeps a file name.
  void read_text(std::string_view name, BoundedText& field, bool one_word) const {
    const toml::node* node = find(name);
    if (node == nullptr) return;
    const auto* text = node->as_string();
    if (text == nullptr) refuse_field(*node, name, "a string is wanted, not " + std::string(type_name(*node)));
    const std::string& value = text->get();
    if (one_word && value.find_first_of(blanks) != std::string::npos) {
      refuse_field(*node, name, "\"" + value + "\" holds a blank; a name is one word");
    }
    if (!one_word && value.find('\n') != std::string::npos) {
      refuse_field(*node, name, "a line end in an answer of one line");
    }
    if (value.size() > field.capacity) {
      refuse_field(*node, name,
                   "\"" + value + "\" is longer than the " + std::to_string(field.capacity) + " characters kept");
    }
    field.assign(value);
  }

  std::int16_t read_whole(const toml::node& node, std::string_view name) const { return whole_number(node, name); }

  void read_whole(std::string_view name, std::int16_t& field) const {
    if (const toml::node* node = find(name)) field = whole_number(*node, name);
  }

  std::int16_t whole_number(const toml::node& node, std::string_view name) const {
    const auto* number = node.as_integer();
    if (number == nullptr) refuse_field(node, name, "a whole number is wanted, not " + std::string(type_name(node)));
    const std::int64_t value = number->get();
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
      refuse_field(node, name, std::to_string(value) + " lies outside -32768 to 32767");
    }
    return static_cast<std::int16_t>(value);
  }

  float value(const toml::node& node, std::string_view name) const {
    double value;
    if (const auto* whole = node.as_integer()) {
      value = static_cast<double>(whole->get());
    } else if (const auto* fraction = node.as_floating_point()) {
      value = fraction->get();
    } else {
      refuse_field(node, name, "a number is wanted, not " + std::string(type_name(node)));
    }
    // Up to half a unit past the largest float rounds to it.
    constexpr double largest = std::numeric_limits<float>::max();
    if (!(std::fabs(value) < largest + 0x1p103)) refuse_field(node, name, "the value lies beyond a 32-bit float");
    return static_cast<float>(std::clamp(value, -largest, largest));
  }

  const toml::table& table() const { return table_; }

 private:
  const toml::table& table_;
  std::string context_;
};

std::string frame_order(float before, float after) {
  return "the frame " + std::to_string(static_cast<int>(after)) + " is not after the frame " +
         std::to_string(static_cast<int>(before)) + " before it";
}

Ease read_ease(const Fields& fields, const toml::node& node, std::string_view name) {
  const auto* text = node.as_string();
  std::string names;
  for (std::string_view known : ease_names) names += (names.empty() ? "" : ", ") + std::string(known);
  if (text == nullptr) {
    fields.refuse_field(node, name, "an easing's name is wanted (" + names + "), not " + std::string(type_name(node)));
  }
  const std::optional<Ease> ease = ease_named(text->get());
  if (!ease) fields.refuse_field(node, name, "no easing is named \"" + text->get() + "\" (" + names + ")");
  return *ease;
}

// [FRAME, VALUE], or with `with_ease` also [FRAME, VALUE, EASE].
CurveKey read_key(const Fields& fields, const toml::node& node, std::string_view name, bool with_ease,
                  Ease default_ease) {
  const auto* pair = node.as_array();
  const std::string_view wanted = with_ease ? "[frame, value] or [frame, value, \"easing\"]" : "[frame, value]";
  if (pair == nullptr || pair->size() < 2 || pair->size() > (with_ease ? 3u : 2u)) {
    fields.refuse_field(node, name, std::string(wanted) + " is wanted");
  }
  CurveKey key;
  key.frame = fields.whole_number(*pair->get(0), name);
  key.value = fields.value(*pair->get(1), name);
  key.ease = pair->size() == 3 ? read_ease(fields, *pair->get(2), name) : default_ease;
  return key;
}

void read_variable(const toml::table& table, int number, const JobSettings& settings, AnimVar& v) {
  const Fields fields(table, "variable " + std::to_string(number), {"name", "start", "end", "mid", "keys", "ease"});
  fields.read_text("name", v.name, true);
  const toml::node* start = fields.find("start");
  const toml::node* end = fields.find("end");
  const toml::node* mid = fields.find("mid");
  const toml::node* keys = fields.find("keys");
  const toml::node* ease = fields.find("ease");
  if (ease != nullptr) v.ease = read_ease(fields, *ease, "ease");

  if (keys != nullptr) {
    for (const toml::node* other : {start, end, mid}) {
      if (other != nullptr) fields.refuse_field(*other, other == mid ? "mid" : other == start ? "start" : "end",
                                                "a variable moves through keys, or from start to end: not both");
    }
    const auto* list = keys->as_array();
    if (list == nullptr || list->size() < 2) fields.refuse_field(*keys, "keys", "a list of two keys or more is wanted");
    for (const toml::node& item : *list) {
      const CurveKey key = read_key(fields, item, "keys", true, v.ease);
      if (!v.keys.empty() && !(v.keys.back().frame < key.frame)) {
        fields.refuse_field(item, "keys",
                            frame_order(v.keys.back().frame, key.frame));
      }
      v.keys.push_back(key);
    }
    return;
  }

  if (start == nullptr || end == nullptr) {
    fields.refuse_field(start != nullptr ? *start : end != nullptr ? *end : static_cast<const toml::node&>(table),
                        start == nullptr ? "start" : "end",
                        "missing: a variable moves from start to end, or through keys");
  }
  const CurveKey first = read_key(fields, *start, "start", false, v.ease);
  const CurveKey last = read_key(fields, *end, "end", false, v.ease);
  // What the interview keeps: a start before the last frame (or the first
  // frame itself), an end up to the last frame; frame 0 only as the end of
  // a job of no frames.
  const int first_frame = settings.first_frame;
  const int last_frame = settings.last_frame;
  if (first.frame == 0) fields.refuse_field(*start, "start", "frames count from 1; a ramp already under way starts at -1 or earlier");
  if (first.frame != first_frame && first.frame >= last_frame) {
    fields.refuse_field(*start, "start",
                        "the start frame " + std::to_string(static_cast<int>(first.frame)) +
                            " is not before the last frame " + std::to_string(last_frame));
  }
  if (last.frame > last_frame) {
    fields.refuse_field(*end, "end",
                        "the end frame " + std::to_string(static_cast<int>(last.frame)) +
                            " is past the last frame " + std::to_string(last_frame));
  }
  if (last.frame == 0 && last_frame != 0) fields.refuse_field(*end, "end", "frames count from 1");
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

}  // namespace

std::optional<JobFileFault> read_job_file(std::string_view text, std::string_view file_name, Job& job) {
  try {
    toml::table file;
    try {
      file = toml::parse(text, file_name);
    } catch (const toml::parse_error& bad) {
      return JobFileFault{bad.source().begin.line, "", std::string(bad.description())};
    }
    JobSettings& s = job.settings;
    const Fields fields(file, "",
                        {"scene", "include", "script", "root", "per_frame", "width", "height", "quality", "abort",
                         "status", "antialias", "frames", "variable"});
    fields.read_text("scene", s.scene_file, true);
    fields.read_text("include", s.include_file, true);
    fields.read_text("script", s.script_file, true);
    fields.read_text("root", s.frame_root, true);
    fields.read_text("per_frame", s.frame_batch, false);
    fields.read_whole("width", s.width);
    fields.read_whole("height", s.height);
    fields.read_text("quality", s.quality_switch, false);
    fields.read_text("abort", s.abort_switch, false);
    fields.read_text("status", s.status_switch, false);
    fields.read_text("antialias", s.antialias_switch, false);
    fields.read_whole("frames", s.total_frames);
    s.last_frame = static_cast<std::int16_t>(s.first_frame + s.total_frames - 1);

    s.var_count = 0;
    if (const toml::node* variables = fields.find("variable")) {
      const auto* list = variables->as_array();
      if (list == nullptr || !list->is_array_of_tables()) {
        fields.refuse_field(*variables, "variable", "a list of tables, [[variable]], is wanted");
      }
      for (const toml::node& item : *list) {
        if (s.var_count == static_cast<std::int16_t>(max_vars)) {
          refuse(line_of(item), "variable", "more than the " + std::to_string(max_vars) + " variables a job holds");
        }
        read_variable(*item.as_table(), s.var_count + 1, s, job.var_table[s.var_count]);
        ++s.var_count;
      }
    }
  } catch (const Refusal& refusal) {
    return refusal.fault;
  }
  return std::nullopt;
}

std::string fault_line(std::string_view file_name, const JobFileFault& fault) {
  std::string line(file_name);
  if (fault.line > 0) line += ":" + std::to_string(fault.line);
  line += ": ";
  if (!fault.field.empty()) line += fault.field + ": ";
  return line + fault.what;
}

}  // namespace framewise
