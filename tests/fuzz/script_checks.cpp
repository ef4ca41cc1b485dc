#include "fuzz/script_checks.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "fuzz/confined_file_creation.h"

namespace framewise {
namespace {

// Accepts one minus sign, at least one digit, a point and exactly two digits. "-0.50" passes;
// ".50" and "1.5" are too short, and "inf" or an exponent has no place.
bool is_fixed_two_decimals(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.size() < 4 || text[text.size() - 3] != '.') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != text.size() - 3 && (text[i] < '0' || text[i] > '9')) return false;
  }
  return true;
}

// The number between a #declare line's known head and tail. Names and file
// names are typed freely (">>" or " = " among them), so the line is cut by
// what the job record says it holds, not searched for separators.
bool declares_two_decimals(const Job& job, std::string_view line, int variable) {
  // The first variable starts the include file afresh with " > " and the later ones append, as in
  // "echo #declare X = 1.00 > v.inc".
  const std::string head = std::string("echo #declare ") + job.var_table[variable].name.value + " = ";
  const std::string tail = std::string(variable == 0 ? " > " : " >> ") + job.settings.include_file.value;
  // The length test comes first so that head and tail cannot overlap and the subtraction below
  // cannot wrap around.
  if (line.size() < head.size() + tail.size() || !line.starts_with(head) || !line.ends_with(tail)) return false;
  return is_fixed_two_decimals(line.substr(head.size(), line.size() - head.size() - tail.size()));
}

// The number after `key` in the script's head.
std::size_t head_number(const std::string& script, const std::string& key) {
  // The leading line end makes the key match only at the start of a line. It and the "=" are the 2
  // characters skipped before the number.
  std::size_t at = script.find("\n" + key + "=");
  if (at == std::string::npos) violated("a shell script without its record place", script);
  // Text that is no number gives 0, which the caller refuses as a record width.
  return std::strtoul(script.c_str() + at + key.size() + 2, nullptr, 10);
}

}  // namespace

void violated(const char* what, const std::string& script) {
  std::fprintf(stderr, "invariant violated: %s\nscript begins: %.400s\n", what, script.c_str());
  std::abort();
}

void check_script(const Job& job, const std::string& script) {
  if (script.size() < 2 || !script.ends_with("\r\n")) violated("the script does not end with CR LF", script);
  const int variables = job.settings.var_count > 0 ? job.settings.var_count : 0;
  std::size_t blocks = 0;
  // While this is below `variables`, the next line has to be the #declare line of that variable;
  // once equal, lines are free until the next frame header.
  int next_variable = variables;  // no #declare line before the first block
  std::size_t line_start = 0;
  for (std::size_t lf = script.find('\n'); lf != std::string::npos; lf = script.find('\n', lf + 1)) {
    if (lf == 0 || script[lf - 1] != '\r') violated("a line end without CR", script);
    std::string_view line(script.data() + line_start, lf - 1 - line_start);
    line_start = lf + 1;
    if (line.starts_with("rem Frame Number ----* ")) {
      if (next_variable != variables) violated("a frame block without a #declare line per variable", script);
      ++blocks;
      next_variable = 0;
    } else if (next_variable < variables) {
      if (!declares_two_decimals(job, line, next_variable)) {
        violated("a #declare line without a fixed two-decimal value", script);
      }
      ++next_variable;
    }
  }
  // A last block cut short has no later header to reveal it, so the test is repeated after the
  // loop.
  if (next_variable != variables) violated("a frame block without a #declare line per variable", script);
  std::size_t frames = job.settings.total_frames > 0 ? static_cast<std::size_t>(job.settings.total_frames) : 0;
  if (blocks != frames) violated("the frame blocks do not match the frame count", script);
}

void check_shell_script(const Job& job, const std::string& script) {
  if (!script.starts_with("#!/bin/sh\n") || !script.ends_with("\n")) violated("a shell script's ends", script);
  const int variables = job.settings.var_count > 0 ? job.settings.var_count : 0;
  // A job without variables has no records, however many frames it has.
  const std::size_t frames = job.settings.total_frames > 0 && variables > 0 ? job.settings.total_frames : 0;
  const std::size_t width = head_number(script, "record_width");
  // The records are the file's last bytes, the runtime's last line before them.
  if (width == 0 || script.size() < frames * width) violated("the records' place and count", script);
  // The check above keeps this from going below zero. A script of 1000 bytes with 2 records of 100
  // has its first record at 800.
  const std::size_t first = script.size() - frames * width;
  if (!std::string_view(script).substr(0, first).ends_with("\nframewise_main \"$@\"\n")) {
    violated("the records do not follow the runtime", script);
  }
  const std::size_t stamp_at = script.find("\njob_stamp=");
  if (stamp_at == std::string::npos) violated("a shell script without its job's stamp", script);
  // The 11 characters skipped are the line end and "job_stamp="; the stamp is the 16 after them.
  const std::string stamp = script.substr(stamp_at + 11, 16);
  for (std::size_t n = 0; n < frames; ++n) {
    // The blanks that fill the record stand before its last line end; the
    // last line ends by naming the frame and the job.
    std::string lines = script.substr(first + n * width, width - 1);
    while (!lines.empty() && lines.back() == ' ') lines.pop_back();
    // Records are counted from 0 here but name their frames from 1.
    const std::string named = " // frame " + std::to_string(n + 1) + " of job " + stamp;
    if (!lines.ends_with(named)) violated("a record that does not name its frame and job", script);
    // With the frame's name cut off and a line end put back, the last #declare line ends in ";\n"
    // like the others, and the loop below needs no special case.
    lines.resize(lines.size() - named.size());
    lines += '\n';
    std::string_view record = lines;
    for (int i = 0; i < variables; ++i) {
      const std::string head = "#declare " + job.var_table[i].name.value + " = ";
      std::size_t end = record.find(";\n");
      if (!record.starts_with(head) || end == std::string_view::npos ||
          !is_fixed_two_decimals(record.substr(head.size(), end - head.size()))) {
        violated("a record without a #declare line per variable", script);
      }
      // Each accepted line is cut from the front, so whatever is left after the loop is a line too
      // many.
      record.remove_prefix(end + 2);
    }
    if (!record.empty()) violated("a record with more than its lines", script);
  }
}

// An INI file: its last line ended, the settings after the comments, the
// scene named; its values stand in the include file.
void check_ini_file(const std::string& script) {
  if (!script.ends_with("\n")) violated("an INI file's last line end", script);
  if (script.find("\nInput_File_Name=\"") == std::string::npos) violated("an INI file without its scene", script);
}

void check_written_script(const Job& job) {
  std::ifstream in(confined_name(job.settings.script_file.value), std::ios::binary);
  if (!in) violated("a script reported as written does not exist", "");
  std::string script(std::istreambuf_iterator<char>(in), {});
  if (job.script_shell == ScriptShell::sh) {
    check_shell_script(job, script);
  } else if (job.script_shell == ScriptShell::ini) {
    check_ini_file(script);
  } else {
    check_script(job, script);
  }
}

}  // namespace framewise
