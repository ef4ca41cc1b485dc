#include "output/ini/ini_script.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "output/declare_lines.h"
#include "output/render_switches.h"
#include "output/shell/shell_words.h"
#include "output/whole_file.h"
#include "platform/large_buffer.h"
#include "schedule/frame_walk.h"
#include "shared/number_format.h"

namespace framewise {
namespace {

// A value of an INI key, in double quotes: names with blanks stand whole.
// A name with a double quote in it is refused before anything is written.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The per-frame command as POV-Ray runs it after each frame, its image's
// name added: a typed % stands for itself, as %% does there.
std::string post_frame_command(std::string_view command) {
  std::string out;
  for (char c : without_blanks_around(command)) {
    out += c;
    if (c == '%') out += '%';
  }
  return out + " %o";
}

class IniScriptText : public ScriptText {
 public:
  explicit IniScriptText(const Job& job) : job_(job) {}
  std::string head(std::string_view summary) override;
  int frames() const override { return 0; }
  std::size_t frame_room() const override { return 0; }
  char* frame(char* out, int, const float*) override { return out; }

 private:
  const Job& job_;
};

std::string IniScriptText::head(std::string_view summary) {
  const JobSettings& s = job_.settings;
  const int frames = std::max<int>(s.total_frames, 0);
  const std::string ext = s.image_type == ImageType::png ? ".png" : ".tga";
  // The first and the last frame's images, as the comment names them.
  const std::string last = std::to_string(frames);
  const std::string first_image = frames > 1 ? std::string(last.size() - 1, '0') + "1" : "";
  const std::string images =
      s.frame_root.value + first_image + ext + (frames > 1 ? " to " + s.frame_root.value + last + ext : std::string());
  std::string out(summary);
  out +=
      ";\n; POV-Ray 3.7 renders this job by itself from this INI file, each frame's\n"
      "; values from the include file, chosen by frame_number:\n"
      ";   Unix:    povray " +
      s.script_file.value +
      "\n"
      ";   Windows: open it in POV-Ray for Windows and run it, or\n"
      ";            pvengine64.exe /EXIT /RENDER " +
      s.script_file.value +
      "\n"
      ";   Mac:     open it in POV-Ray for Mac and render it\n"
      "; in the job's folder. Frame N's image is the root and N in as many digits\n"
      "; as the last frame, as POV-Ray names an animation's frames:\n"
      ";   " +
      images +
      "\n"
      "; not N - 1 in three digits as the DOS and shell scripts name them. The\n"
      "; images' folder must stand; it renders every frame each time it runs.\n";
  out += "Input_File_Name=" + quoted(s.scene_file.value) + "\n";
  out += "Output_File_Name=" + quoted(s.frame_root.value) + "\n";
  // The scene's own includes are found beside it, as the shell script finds
  // them.
  const std::size_t slash = s.scene_file.value.find_last_of('/');
  if (slash != std::string::npos) {
    out += "Library_Path=" + quoted(slash == 0 ? "/" : s.scene_file.value.substr(0, slash)) + "\n";
  }
  out += "Width=" + std::to_string(s.width) + "\nHeight=" + std::to_string(s.height) + "\n";
  out += std::string("Output_File_Type=") + (s.image_type == ImageType::png ? "N" : "T") + "\n";
  // No preview, unless a typed +d after it asks for one; the typed
  // switches as POV-Ray reads them in an INI file, a word a line.
  out += "Display=off\nPause_When_Done=off\n";
  for (const BoundedText* field : render_switches(s)) {
    for (std::string_view word : blank_separated_words(field->value)) out += std::string(word) + "\n";
  }
  // The animation as the shell script gives it: frame_number the frame's,
  // final_frame the job's, the clock held at 0. A job of one frame renders
  // one image, and a job of none nothing.
  if (frames > 1) {
    out += "Initial_Frame=1\nFinal_Frame=" + std::to_string(frames) + "\nInitial_Clock=0\nFinal_Clock=0\n";
  }
  if (!blank_separated_words(s.frame_batch.value).empty()) {
    out +=
        "; The per-frame command, with its image's name; POV-Ray runs it only\n"
        "; where its configuration allows shell-outs.\n"
        "Post_Frame_Command=" +
        quoted(post_frame_command(s.frame_batch.value)) + "\n";
  }
  if (frames == 0) out += "; A job of no frames: nothing to render.\n";
  return out;
}

// `text` at `out`; returns its end.
char* put(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

}  // namespace

std::unique_ptr<ScriptText> ini_script_text(const Job& job) { return std::make_unique<IniScriptText>(job); }

std::string ini_part_name(const std::string& include, int part) {
  return include + "-" + std::to_string(part) + ".inc";
}

std::optional<std::string> write_ini_values(FileCreation& files, const Job& job) {
  const JobSettings& s = job.settings;
  if (s.var_count <= 0) return std::nullopt;  // the scene's own include file stands
  const int frames = std::max<int>(s.total_frames, 0);
  const std::string& include = s.include_file.value;
  const std::string head =
      "// The values of each frame of " + s.script_file.value + ", written by framewise: chosen by frame_number.\n";
  const DeclareLines lines(job);
  FrameWalk walk(job.var_table, s.var_count, s.first_frame);
  WholeFile file(files, include, "include file " + include);
  if (frames <= 1) {
    // One image, outside an animation loop: its values alone.
    file.write(head);
    if (frames == 1) file.commit(lines.write(file.reserve(lines.room()), walk.values_at(1)));
    return file.close();
  }
  const bool in_parts = frames > ini_part_frames;
  file.write(head);
  file.write("#switch (frame_number)\n");
  // A part's text is made whole in one buffer, kept from part to part, and
  // written at once: a part's file needs no buffer of its own.
  // A frame's room: its lines, "#case (N)\n" and "#break\n".
  const std::size_t frame_room = lines.room() + 48;
  // Its frames, its head line naming the script and its "#end".
  std::vector<char, LargeBufferAllocator<char>> part_text(
      in_parts ? static_cast<std::size_t>(ini_part_frames) * frame_room + s.script_file.value.size() + 128 : 0);
  char* part_end = part_text.data();
  for (int frame = 1; frame <= frames; ++frame) {
    const int first = frame - (frame - 1) % ini_part_frames;
    if (in_parts && frame == first) {
      part_end = put(part_text.data(), "// Frames " + std::to_string(first) + " to " +
                                           std::to_string(std::min(frames, first + ini_part_frames - 1)) + " of " +
                                           s.script_file.value + ", written by framewise.\n#switch (frame_number)\n");
    }
    char* at = in_parts ? part_end : file.reserve(frame_room);
    at = put(at, "#case (");
    at = format_unsigned(at, static_cast<unsigned>(frame));
    at = put(at, ")\n");
    at = lines.write(at, walk.values_at(frame));
    at = put(at, "#break\n");
    if (!in_parts) {
      file.commit(at);
      continue;
    }
    part_end = at;
    if (frame == frames || frame - first == ini_part_frames - 1) {
      const std::string name = ini_part_name(include, (first - 1) / ini_part_frames + 1);
      file.write("#range (" + std::to_string(first) + ", " + std::to_string(frame) + ")\n#include \"" + name +
                 "\"\n#break\n");
      part_end = put(part_end, "#end\n");
      WholeFile part(files, name, "include file " + name);
      // Its room on the disk set aside at once: the file then takes its
      // place without the system first finding room for it.
      const std::string_view text(part_text.data(), static_cast<std::size_t>(part_end - part_text.data()));
      part.expect_size(text.size());
      part.write(text);
      if (std::optional<std::string> failure = part.close()) return failure;
    }
  }
  file.write("#end\n");
  return file.close();
}

}  // namespace framewise
