/*
 * Turns the program's argument words into a CommandLine that names one action and carries what it
 * needs. The work goes in two passes: the first takes the words from left to right, storing values
 * in the line and noting in Words which options came, and the second picks the action once the
 * whole set is known, so the order of options seldom matters. Both passes report a fault as text
 * and stop at the first one; read_command_line then makes the action refuse, with that text beside
 * it.
 */
#include "flow/command_line.h"

#include <optional>
#include <string_view>
#include <utility>

#include "job/job_file_fields.h"
#include "job/job_file_setting.h"

namespace framewise {

const std::string_view usage_text =
    "usage: framewise [--shell=dos|sh|ini]\n"
    "       framewise [--shell=dos|sh|ini] JOB.toml\n"
    "       framewise [--shell=dos|sh|ini] --edit JOB.toml\n"
    "       framewise --set FIELD=VALUE [--set FIELD=VALUE]... JOB.toml\n"
    "       framewise --values JOB.toml\n"
    "       framewise --plot FILE.svg JOB.toml\n"
    "       framewise -h | --help | --version\n"
    "\n"
    "Interviews you about an animation job for the POV ray tracer and writes\n"
    "the script that renders it, in the folder where it runs:\n"
    "  --shell=dos  a DOS batch file for povray.exe (the default)\n"
    "  --shell=sh   a POSIX shell script for POV-Ray 3.7, whose frames can\n"
    "               render side by side and resume where a run stopped\n"
    "  --shell=ini  a POV-Ray INI file, which POV-Ray renders by itself on\n"
    "               any system\n"
    "Without --shell, a script name ending in .sh gives the shell script,\n"
    "and one ending in .ini the INI file.\n"
    "With a job file, writes its job's script without questions, or with\n"
    "--edit asks the questions with the file's answers and saves the\n"
    "confirmed job to it (a keyed variable then moves on a straight line).\n"
    "--set changes a field of the job (frames, width, script...) in the file\n"
    "and keeps the rest as it stands, curves and comments too. --values\n"
    "writes no script: every frame's values, as the script writes them, as\n"
    "a CSV table on standard output; --plot draws them over the frames, a\n"
    "curve a variable, as an SVG picture.\n";

namespace {

// What the words asked for, before the rules on which of them go together.
struct Words {
  // Of several such words the last one counts: "--help --version" shows the version.
  CommandLine::Action asked = CommandLine::Action::interview;  // or --help, --version
  bool edit = false;
  bool values = false;
  // Kept apart from the name itself, because an empty argument also counts as a job name and must
  // still bar a second one.
  bool job_named = false;
};

// "--plot NAME.svg": a picture under another ending would be opened as what
// it is not (a .png), or take the place of a file of the job's.
std::optional<std::string> plot_name_fault(const std::string& value) {
  auto ends_in = [&value](std::string_view ending) {
    if (value.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
      // Setting bit 0x20 turns an ASCII capital into its small letter and leaves the point as it
      // is, so "WALK.SVG" passes too. The ending asked for must itself be in small letters.
      if ((value[value.size() - ending.size() + i] | 0x20) != ending[i]) return false;
    }
    return true;
  };
  if (ends_in(".svg")) return std::nullopt;
  if (ends_in(".toml")) {
    // The 5 is the length of ".toml": "--plot walk.toml" is answered with "--plot walk.svg
    // walk.toml".
    return "--plot takes the picture's name first, then the job file: --plot " + value.substr(0, value.size() - 5) +
           ".svg " + value;
  }
  return "--plot writes an SVG picture, whose name ends in .svg: not " + value;
}

// The words one by one into `line` and `words`; the first fault met.
std::optional<std::string> read_words(const std::vector<std::string>& arguments, CommandLine& line, Words& words) {
  // Shared by --edit and the bare argument, so "--edit a.toml b.toml" fails at b.toml.
  auto name_job = [&](const std::string& name) {
    if (words.job_named) return false;
    line.job_file = name;
    words.job_named = true;
    return true;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option's value in the same word (--plot=p.svg) or, as getopt_long
    // takes it, the next (--plot p.svg).
    enum class Given { no, value, missing };
    std::string value;
    // Tries one option name on the current word and changes nothing when it gives no, so the tests
    // below can be chained. Taking the next word moves i on, which keeps the loop from reading it
    // again. That word is taken whatever it looks like: "--shell --help" asks for a shell named
    // "--help".
    auto option = [&](std::string_view name) {
      if (argument == name) {
        if (i + 1 == arguments.size()) return Given::missing;
        value = arguments[++i];
        return Given::value;
      }
      // The name must be followed directly by "=", so "--shells" is no --shell. "--shell=" does
      // match, with an empty value, which each caller has to judge.
      if (!argument.starts_with(name) || argument.size() == name.size() || argument[name.size()] != '=') {
        return Given::no;
      }
      value = argument.substr(name.size() + 1);
      return Given::value;
    };
    if (argument == "--help" || argument == "-h") {
      words.asked = CommandLine::Action::show_help;
    } else if (argument == "--version") {
      words.asked = CommandLine::Action::show_version;
    } else if (const Given shell = option("--shell"); shell != Given::no) {
      if (shell == Given::missing) return "--shell needs a shell (dos, sh or ini)";
      if (value == "dos") {
        line.script_shell = ScriptShell::dos;
      } else if (value == "sh") {
        line.script_shell = ScriptShell::sh;
      } else if (value == "ini") {
        line.script_shell = ScriptShell::ini;
      } else {
        return "unknown shell: " + value + " (dos, sh or ini)";
      }
      // Set for dos as well, since script_shell alone cannot tell a chosen shell from the default.
      line.shell_given = true;
    } else if (const Given edited = option("--edit"); edited != Given::no) {
      if (edited == Given::missing) return "--edit needs a job file";
      // The empty value of "--edit=" is turned down before name_job could record it.
      if (value.empty() || !name_job(value)) return "unexpected argument: " + argument;
      words.edit = true;
    } else if (const Given setting = option("--set"); setting != Given::no) {
      // Split at the first "=", so a value may contain more of them: "script=a=b" sets script to
      // "a=b".
      const std::size_t equals = value.find('=');
      if (setting == Given::missing || equals == std::string::npos) {
        return "--set needs a field and its value, as frames=48";
      }
      std::string key = value.substr(0, equals);
      if (!is_job_field(key)) {
        std::string fault = "--set: no field of a job is named \"" + key + "\" (";
        for (const JobFileField& field : job_file_fields) fault.append(field.key).append(", ");
        fault.append(image_type_key).append(", ").append(frame_timeout_key).append(", ").append(decimals_key);
        fault.append(", ").append(fps_key);
        fault.append("); a variable is changed in the file itself");
        return fault;
      }
      // Only the field's name has been checked by now; the value goes on as typed, even empty.
      // Repeated fields all stay, in the order given.
      line.settings.emplace_back(std::move(key), value.substr(equals + 1));
    } else if (argument == "--values") {
      words.values = true;
    } else if (const Given plot = option("--plot"); plot != Given::no) {
      // An empty name must stop here, because choose_action takes a non-empty plot_file as the
      // sign that --plot was given.
      if (plot == Given::missing || value.empty()) return "--plot needs the picture's file name";
      if (std::optional<std::string> fault = plot_name_fault(value)) return fault;
      // A later --plot replaces an earlier one.
      line.plot_file = value;
    } else if (argument.starts_with("-") && argument != "-") {
      // A lone "-" is no option and goes on to be taken as the job's name.
      return "unknown option: " + argument;
    } else if (!name_job(argument)) {
      return "unexpected argument: " + argument;
    }
  }
  return std::nullopt;
}

// The action the words ask for, by the rules on which go together, into
// `line`; a fault where they do not.
std::optional<std::string> choose_action(const Words& words, CommandLine& line) {
  // Help and version come before the rules on combinations, so "--help --values" shows the help
  // without a job file. A fault in reading the words still wins over them.
  if (words.asked != CommandLine::Action::interview) {
    line.action = words.asked;
  } else if (words.values || !line.plot_file.empty()) {
    const std::string option = words.values ? "--values" : "--plot";
    if (words.values && !line.plot_file.empty()) return "--values or --plot, not both";
    if (!words.job_named) return option + " needs a job file";
    if (words.edit || !line.settings.empty()) {
      return option + " writes no script and edits no job file: not with " + (words.edit ? "--edit" : "--set");
    }
    line.action = words.values ? CommandLine::Action::write_values : CommandLine::Action::write_plot;
  } else if (!line.settings.empty()) {
    if (!words.job_named) return "--set needs a job file";
    if (words.edit) return "--set or --edit, not both";
    if (line.shell_given) return "--set writes no script: not with --shell";
    line.action = CommandLine::Action::set_fields;
  } else if (words.job_named) {
    // An edit flag cannot occur without a job, as --edit names its file in the same step. With no
    // job named, the action stays as the line began.
    line.action = words.edit ? CommandLine::Action::edit_job_file : CommandLine::Action::run_job_file;
  }
  return std::nullopt;
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  Words words;
  std::optional<std::string> fault = read_words(arguments, line, words);
  if (!fault) fault = choose_action(words, line);
  if (fault) {
    line.action = CommandLine::Action::refuse;
    // The other fields may hold what was read before the fault: "--shell=sh --bogus" leaves sh in
    // script_shell.
    line.fault = std::move(*fault);
  }
  return line;
}

}  // namespace framewise
