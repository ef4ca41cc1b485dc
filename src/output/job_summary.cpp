#include "output/job_summary.h"

#include <string>
#include <string_view>

#include "job/job_record.h"
#include "shared/console_text.h"
#include "shared/number_format.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

struct SummaryTexts {
  std::string_view banner;
  std::string_view files;
  std::string_view frames;
  std::string_view table_head;
  std::string_view table_row;
  // A curve's keys below its row: the head, then lines of keys.
  std::string_view keys_head;
  std::string_view keys_line;
};

constexpr SummaryTexts screen_form{
    "\n\n\t\t\t F R A M E W I S E\n              (ok ... I'm going blind and I can't spell)\n\n",
    "\n      You have directed Framewise to create a batch file (%s) that will\n"
    "      update an include file (%s) that you have referenced in your POV \n"
    "      file (%s).  The resolution you have chosen is %d by %d.\n"
    "      Parameters %s %s %s %s have been set.\n\n",
    "\n\n      You have directed Framewise to render %d frames, starting at frame %d.\n"
    "      %d variable(s) will be referenced:\n\n",
    "\n       Variable\t Start\t Start\t End\t End\t Mid\t Mid\t Step\n"
    "\tName     Frame\t Value\tFrame\tValue\tFrame   Value    Value\n",
    "\n\t%s\t  %.0f\t  %.2f\t %.0f\t %.2f\t %.0f\t %.2f\t %.2f\n",
    "\t  %s moves through its keys, %s where a key names no easing:\n",
    "\t    %s\n",
};

// Each line goes after the script kind's comment mark.
constexpr SummaryTexts comment_form{
    "",
    "\n You have directed Framewise to create a batch file (%s) that will\n"
    " update an include file (%s) that you have referenced in your POV \n"
    " file (%s).\tThe resolution you have chosen is %d by %d.\n"
    " Parameters %s %s %s %s have been set.\n\n",
    "\n\n   You have directed Framewise to render %d frames, starting at frame %d.\n"
    "   %d variable(s) will be referenced:\n\n",
    "\n    Variable\t Start\t Start\t End\t End\t Mid\t Mid\t Step\n"
    "    Name     Frame\t Value\tFrame\tValue\tFrame   Value    Value\n",
    "\n\t%s\t  %.0f\t  %.2f\t %.0f\t %.2f\t %.0f\t %.2f\t %.2f\n",
    "\t  %s moves through its keys, %s where a key names no easing:\n",
    "\t    %s\n",
};

// A line of keys holds this many characters at most, or one key: short
// enough for a DOS batch line and an 80-column screen.
constexpr std::size_t keys_line_length = 56;

// "FRAME VALUE" for each key, and the easing where it is not the curve's
// own; the last key's easing eases nothing.
void append_keys(std::string& out, const SummaryTexts& form, const AnimVar& v) {
  append_format(out, form.keys_head, {v.name.value, ease_name(v.ease)});
  std::string line;
  std::string item;
  for (std::size_t k = 0; k < v.keys.size(); ++k) {
    const CurveKey& key = v.keys[k];
    // Written straight into one buffer: a job may have thousands of keys.
    char number[2 * max_fixed_length + 1];
    char* end = format_fixed(number, key.frame, 0);
    *end++ = ' ';
    item.assign(number, format_fixed(end, key.value, 2));
    if (k + 1 < v.keys.size() && key.ease != v.ease) item.append(" ").append(ease_name(key.ease));
    if (k + 1 < v.keys.size()) item += ',';
    if (!line.empty() && line.size() + 1 + item.size() > keys_line_length) {
      append_format(out, form.keys_line, {std::string_view(line)});
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += item;
  }
  append_format(out, form.keys_line, {std::string_view(line)});
}

void append_summary(std::string& out, const SummaryTexts& form, const Job& job) {
  const JobSettings& s = job.settings;
  out.append(form.banner);
  // The parameters are listed anti-aliasing first, unlike the render line.
  append_format(out, form.files,
                {s.script_file.value, s.include_file.value, s.scene_file.value, s.width, s.height,
                 s.antialias_switch.value, s.quality_switch.value, s.status_switch.value, s.abort_switch.value});
  append_format(out, form.frames, {s.total_frames, s.first_frame, s.var_count});
  out.append(form.table_head);
  // A Linear entry shows whatever mid fields an earlier interview left in it.
  for (int i = 0; i < s.var_count; ++i) {
    const AnimVar& v = job.var_table[i];
    // A curve has no mid fields; its row shows its first and last keys.
    const float mid_frame = v.is_curve() ? 0.0f : v.mid_frame;
    const float mid_value = v.is_curve() ? 0.0f : v.mid_value;
    append_format(out, form.table_row,
                  {v.name.value, v.start_frame, v.start_value, v.end_frame, v.end_value, mid_frame, mid_value, v.step});
    if (v.is_curve()) append_keys(out, form, v);
  }
}

}  // namespace

std::string summary_text(const Job& job) {
  std::string out;
  append_summary(out, screen_form, job);
  return out;
}

void show_summary(Console& console, const Job& job) { write_text(console, summary_text(job)); }

void append_summary_comment(std::string& out, const Job& job) { append_summary(out, comment_form, job); }

}  // namespace framewise
