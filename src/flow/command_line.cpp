#include "flow/command_line.h"

namespace framewise {

const std::string_view usage_text =
    "usage: framewise [--shell=dos|sh]\n"
    "       framewise --help | --version\n"
    "\n"
    "Interviews you about an animation job for the POV ray tracer and writes\n"
    "the script that renders it, in the folder where it runs:\n"
    "  --shell=dos  a DOS batch file for povray.exe (the default)\n"
    "  --shell=sh   a POSIX shell script for POV-Ray 3.7, whose frames can\n"
    "               render side by side and resume where a run stopped\n";

CommandLine read_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  auto refuse = [&line](std::string fault) {
    line.action = CommandLine::Action::refuse;
    line.fault = std::move(fault);
    return line;
  };
  constexpr std::string_view shell_option = "--shell=";
  for (const std::string& argument : arguments) {
    if (argument == "--help") {
      line.action = CommandLine::Action::show_help;
    } else if (argument == "--version") {
      line.action = CommandLine::Action::show_version;
    } else if (argument.starts_with(shell_option)) {
      std::string_view shell = std::string_view(argument).substr(shell_option.size());
      if (shell == "dos") {
        line.script_shell = ScriptShell::dos;
      } else if (shell == "sh") {
        line.script_shell = ScriptShell::sh;
      } else {
        return refuse("unknown shell: " + std::string(shell) + " (dos or sh)");
      }
    } else if (argument.starts_with("-")) {
      return refuse("unknown option: " + argument);
    } else {
      return refuse("unexpected argument: " + argument);
    }
  }
  return line;
}

}  // namespace framewise
