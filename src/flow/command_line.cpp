#include "flow/command_line.h"

#include "job/job_file_fields.h"
#include "job/job_file_setting.h"

namespace framewise {

const std::string_view usage_text =
    "usage: framewise [--shell=dos|sh]\n"
    "       framewise [--shell=dos|sh] JOB.toml\n"
    "       framewise [--shell=dos|sh] --edit JOB.toml\n"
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
    "Without --shell, a script name ending in .sh gives the shell script.\n"
    "With a job file, writes its job's script without questions, or with\n"
    "--edit asks the questions with the file's answers and saves the\n"
    "confirmed job to it (a keyed variable then moves on a straight line).\n"
    "--set changes a field of the job (frames, width, script...) in the file\n"
    "and keeps the rest as it stands, curves and comments too. --values\n"
    "writes no script: every frame's values, as the script writes them, as\n"
    "a CSV table on standard output; --plot draws them over the frames, a\n"
    "curve a variable, as an SVG picture.\n";

CommandLine read_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  auto refuse = [&line](std::string fault) {
    line.action = CommandLine::Action::refuse;
    line.fault = std::move(fault);
    return line;
  };
  bool edit = false;
  bool values = false;
  bool job_named = false;
  auto name_job = [&](const std::string& name) {
    if (job_named) return false;
    line.job_file = name;
    job_named = true;
    return true;
  };
  CommandLine::Action asked = CommandLine::Action::interview;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An option's value in the same word (--plot=p.svg) or, as getopt_long
    // takes it, the next (--plot p.svg).
    enum class Given { no, value, missing };
    std::string value;
    auto option = [&](std::string_view name) {
      if (argument == name) {
        if (i + 1 == arguments.size()) return Given::missing;
        value = arguments[++i];
        return Given::value;
      }
      if (!argument.starts_with(name) || argument.size() == name.size() || argument[name.size()] != '=') {
        return Given::no;
      }
      value = argument.substr(name.size() + 1);
      return Given::value;
    };
    if (argument == "--help" || argument == "-h") {
      asked = CommandLine::Action::show_help;
    } else if (argument == "--version") {
      asked = CommandLine::Action::show_version;
    } else if (const Given shell = option("--shell"); shell != Given::no) {
      if (shell == Given::missing) return refuse("--shell needs a shell (dos, sh or ini)");
      if (value == "dos") {
        line.script_shell = ScriptShell::dos;
      } else if (value == "sh") {
        line.script_shell = ScriptShell::sh;
      } else if (value == "ini") {
        line.script_shell = ScriptShell::ini;
      } else {
        return refuse("unknown shell: " + value + " (dos, sh or ini)");
      }
      line.shell_given = true;
    } else if (const Given edited = option("--edit"); edited != Given::no) {
      if (edited == Given::missing) return refuse("--edit needs a job file");
      if (value.empty() || !name_job(value)) return refuse("unexpected argument: " + argument);
      edit = true;
    } else if (const Given setting = option("--set"); setting != Given::no) {
      const std::size_t equals = value.find('=');
      if (setting == Given::missing || equals == std::string::npos) {
        return refuse("--set needs a field and its value, as frames=48");
      }
      std::string key = value.substr(0, equals);
      if (!is_job_field(key)) {
        std::string fault = "--set: no field of a job is named \"" + key + "\" (";
        for (const JobFileField& field : job_file_fields) fault.append(field.key).append(", ");
        fault.append(image_type_key).append(", ").append(frame_timeout_key).append(", ").append(decimals_key);
        fault.append(", ").append(fps_key);
        fault.append("); a variable is changed in the file itself");
        return refuse(std::move(fault));
      }
      line.settings.emplace_back(std::move(key), value.substr(equals + 1));
    } else if (argument == "--values") {
      values = true;
    } else if (const Given plot = option("--plot"); plot != Given::no) {
      if (plot == Given::missing || value.empty()) return refuse("--plot needs the picture's file name");
      // An SVG picture under another ending would be opened as what it is
      // not (a .png), or take the place of a file of the job's.
      const bool svg = value.size() >= 4 && value[value.size() - 4] == '.' && (value[value.size() - 3] | 0x20) == 's' &&
                       (value[value.size() - 2] | 0x20) == 'v' && (value[value.size() - 1] | 0x20) == 'g';
      if (!svg) return refuse("--plot writes an SVG picture, whose name ends in .svg: not " + value);
      line.plot_file = value;
    } else if (argument.starts_with("-") && argument != "-") {
      return refuse("unknown option: " + argument);
    } else if (!name_job(argument)) {
      return refuse("unexpected argument: " + argument);
    }
  }
  if (asked != CommandLine::Action::interview) {
    line.action = asked;
  } else if (values || !line.plot_file.empty()) {
    const std::string option = values ? "--values" : "--plot";
    if (values && !line.plot_file.empty()) return refuse("--values or --plot, not both");
    if (!job_named) return refuse(option + " needs a job file");
    if (edit || !line.settings.empty()) {
      return refuse(option + " writes no script and edits no job file: not with " + (edit ? "--edit" : "--set"));
    }
    line.action = values ? CommandLine::Action::write_values : CommandLine::Action::write_plot;
  } else if (!line.settings.empty()) {
    if (!job_named) return refuse("--set needs a job file");
    if (edit) return refuse("--set or --edit, not both");
    if (line.shell_given) return refuse("--set writes no script: not with --shell");
    line.action = CommandLine::Action::set_fields;
  } else if (job_named) {
    line.action = edit ? CommandLine::Action::edit_job_file : CommandLine::Action::run_job_file;
  }
  return line;
}

}  // namespace framewise
