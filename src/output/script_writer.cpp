/*
 * Turns a job into its render script by one loop that knows nothing of the script's format: the
 * kind's table entry supplies the comment form and a text object, which writes the head and then
 * each frame. The values for each frame come from one walk over the variables, taken in ascending
 * order, and pass the watcher on their way into the text. Failures come back as text, and an empty
 * result means success.
 */
#include "output/script_writer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "output/ini/ini_script.h"
#include "output/job_summary.h"
#include "output/script_kind.h"
#include "output/whole_file.h"
#include "schedule/frame_walk.h"
#include "shared/console_text.h"
#include "shared/text_format.h"

namespace framewise {
namespace {

// The summary with each line in the kind's comment form.
std::string summary_comments(const Job& job, const CommentForm& form) {
  std::string summary;
  append_summary_comment(summary, job);
  std::string comments;
  std::string_view rest = summary;
  while (!rest.empty()) {
    const std::size_t lf = rest.find('\n');
    const std::string_view line = rest.substr(0, lf);
    if (!line.empty() || form.blank_lines) comments += form.prefix;
    for (char c : line) comments += form.no_carriage_returns && c == '\r' ? ' ' : c;
    // A last line without a line feed ends here; going on would add 1 to npos, which wraps to 0,
    // and the loop would never advance.
    if (lf == std::string_view::npos) break;
    comments += '\n';
    rest.remove_prefix(lf + 1);
  }
  return comments;
}

}  // namespace

std::optional<std::string> write_script(FileCreation& files, const Job& job, FrameWatcher* watcher) {
  const ScriptKind& kind = script_kind(job.script_shell);
  const JobSettings& s = job.settings;
  // The values first, so that a script stands only with them.
  if (kind.values_in_include_file) {
    if (std::optional<std::string> failure = write_ini_values(files, job)) return failure;
  }
  WholeFile script(files, s.script_file.value, "output file", kind.executable);
  if (script.failed()) return script.close();
  const std::unique_ptr<ScriptText> text = kind.text_for(job);
  const std::string head = text->head(summary_comments(job, kind.comments));
  const int frames = text->frames();
  // A length of 0 means frames may differ in size, so no total is announced. With a head of 5000
  // bytes and 100 frames of 80, it is 13000.
  if (const std::size_t each = text->frame_length(); each > 0) {
    script.expect_size(head.size() + static_cast<std::size_t>(std::max(frames, 0)) * each);
  }
  script.write(head);
  FrameWalk walk(job.var_table, s.var_count, s.first_frame);
  const std::size_t room = text->frame_room();
  for (int frame = 1; frame <= frames; ++frame) {
    char* out = script.reserve(room);
    const float* values = walk.values_at(frame);
    if (watcher != nullptr) watcher->see(frame, values);
    // The room reserved is an upper bound; committing the returned end keeps just the bytes the
    // frame used.
    script.commit(text->frame(out, frame, values));
  }
  return script.close();
}

void tell_script_written(Console& console, const JobSettings& settings) {
  write_text(console,
             format_text("\n File %s has been created ... Press any key to continue ", {settings.script_file.value}));
  console.wait_for_key();
}

void note_script_written(Console& console, const JobSettings& settings) {
  write_error_text(console, format_text("\n File %s has been created\n", {settings.script_file.value}));
}

}  // namespace framewise
