#include "output/job_summary.h"

#include <string_view>

#include "job/job_record.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

struct SummaryTexts {
  std::string_view banner;
  std::string_view files;
  std::string_view frames;
  std::string_view table_head;
  std::string_view table_row;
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
};

constexpr SummaryTexts comment_form{
    "",
    "\nREM You have directed Framewise to create a batch file (%s) that will\n"
    "REM update an include file (%s) that you have referenced in your POV \n"
    "REM file (%s).\tThe resolution you have chosen is %d by %d.\n"
    "REM Parameters %s %s %s %s have been set.\n\n",
    "\n\nREM   You have directed Framewise to render %d frames, starting at frame %d.\n"
    "REM   %d variable(s) will be referenced:\n\n",
    "\nREM    Variable\t Start\t Start\t End\t End\t Mid\t Mid\t Step\n"
    "REM    Name     Frame\t Value\tFrame\tValue\tFrame   Value    Value\n",
    "\nREM\t%s\t  %.0f\t  %.2f\t %.0f\t %.2f\t %.0f\t %.2f\t %.2f\n",
};

void append_summary(std::string& out, const SummaryTexts& form, const Job& job) {
  const JobSettings& s = job.settings;
  out.append(form.banner);
  // The parameters are listed anti-aliasing first, unlike the render line.
  append_format(out, form.files,
                {s.script_file, s.include_file, s.scene_file, s.width, s.height, s.antialias_switch, s.quality_switch,
                 s.status_switch, s.abort_switch});
  append_format(out, form.frames, {s.total_frames, s.first_frame, s.var_count});
  out.append(form.table_head);
  // A Linear entry shows whatever mid fields an earlier interview left in it.
  for (int i = 0; i < s.var_count; ++i) {
    const AnimVar& v = job.var_table[i];
    append_format(out, form.table_row,
                  {v.name, v.start_frame, v.start_value, v.end_frame, v.end_value, v.mid_frame, v.mid_value, v.step});
  }
}

}  // namespace

void show_summary(Console& console, const Job& job) {
  std::string out;
  append_summary(out, screen_form, job);
  write_text(console, out);
}

void append_summary_comment(std::string& out, const Job& job) { append_summary(out, comment_form, job); }

}  // namespace framewise
