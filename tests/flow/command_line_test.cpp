/*
 * Feeds argument lists to read_command_line and compares the action, shell, fault and job file it
 * gives back; nothing is run and no file named there needs to exist. A refused line is an ordinary
 * result carrying its message, not an exception. The last test goes one level up, through
 * run_program, to see what a refusal does to the console and the exit status.
 */
#include "flow/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/program.h"
#include "support/text_console.h"

namespace framewise {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ChoosesTheShellAndTheJobFileOrRefusesNamingTheArgument) {
  // One row for each command line, in the order arguments, action, shell, fault, job file. Option
  // order matters little, but the word after --edit, --plot or --set belongs to that option, so
  // "--edit --help" edits a file named "--help".
  struct Case {
    std::vector<std::string> arguments;
    // A job file alone means running it, and an option such as --values or --plot changes what is
    // done with it. Help wins over a job file, yet reading goes on after it: "--help -x" is
    // refused for the unknown option.
    Action action;
    // Plain dos unless a shell is named, and the last one named counts. A refused line still
    // reports a shell that was read before the fault, as the row with --shell=sh and --set shows.
    ScriptShell shell;
    // Empty unless the line is refused. The texts are compared whole, including parts built from
    // the arguments: for "Torus.TOML" the hint proposes "Torus.svg", with the typed name's own
    // spelling.
    std::string fault;
    // Has a default so that rows without a job file can leave it out. It may be set on a refused
    // line too: with "a.toml anim.bat" the first name is already taken when the second is refused.
    std::string job_file{};
  } cases[] = {
      {{}, Action::interview, ScriptShell::dos, ""},
      {{"--shell=dos"}, Action::interview, ScriptShell::dos, ""},
      {{"--shell=sh"}, Action::interview, ScriptShell::sh, ""},
      {{"--shell=sh", "--shell=dos"}, Action::interview, ScriptShell::dos, ""},
      {{"--help"}, Action::show_help, ScriptShell::dos, ""},
      {{"--version"}, Action::show_version, ScriptShell::dos, ""},
      {{"--shell=csh"}, Action::refuse, ScriptShell::dos, "unknown shell: csh (dos, sh or ini)"},
      {{"--shell="}, Action::refuse, ScriptShell::dos, "unknown shell:  (dos, sh or ini)"},
      // The shell as the next word, and -h, as getopt_long takes them.
      {{"--shell", "sh"}, Action::interview, ScriptShell::sh, ""},
      {{"--shell", "sh", "ball.toml"}, Action::run_job_file, ScriptShell::sh, "", "ball.toml"},
      {{"--shell", "csh"}, Action::refuse, ScriptShell::dos, "unknown shell: csh (dos, sh or ini)"},
      {{"--shell"}, Action::refuse, ScriptShell::dos, "--shell needs a shell (dos, sh or ini)"},
      {{"-h"}, Action::show_help, ScriptShell::dos, ""},
      {{"--help", "-x"}, Action::refuse, ScriptShell::dos, "unknown option: -x"},
      {{"ball.toml"}, Action::run_job_file, ScriptShell::dos, "", "ball.toml"},
      {{"--shell=sh", "ball.toml"}, Action::run_job_file, ScriptShell::sh, "", "ball.toml"},
      {{"--shell=ini", "ball.toml"}, Action::run_job_file, ScriptShell::ini, "", "ball.toml"},
      {{"--edit", "ball.toml"}, Action::edit_job_file, ScriptShell::dos, "", "ball.toml"},
      {{"--edit=-odd.toml", "--shell=sh"}, Action::edit_job_file, ScriptShell::sh, "", "-odd.toml"},
      {{"--edit", "--help"}, Action::edit_job_file, ScriptShell::dos, "", "--help"},
      {{"ball.toml", "--help"}, Action::show_help, ScriptShell::dos, "", "ball.toml"},
      {{"--edit"}, Action::refuse, ScriptShell::dos, "--edit needs a job file"},
      {{"--edit="}, Action::refuse, ScriptShell::dos, "unexpected argument: --edit="},
      {{"a.toml", "anim.bat"}, Action::refuse, ScriptShell::dos, "unexpected argument: anim.bat", "a.toml"},
      {{"a.toml", "--edit", "b.toml"}, Action::refuse, ScriptShell::dos, "unexpected argument: --edit", "a.toml"},
      // The values table, from a job file only.
      {{"--values", "ball.toml"}, Action::write_values, ScriptShell::dos, "", "ball.toml"},
      {{"ball.toml", "--values"}, Action::write_values, ScriptShell::dos, "", "ball.toml"},
      {{"--values"}, Action::refuse, ScriptShell::dos, "--values needs a job file"},
      {{"--plot", "p.svg", "ball.toml"}, Action::write_plot, ScriptShell::dos, "", "ball.toml"},
      {{"ball.toml", "--plot=p.svg"}, Action::write_plot, ScriptShell::dos, "", "ball.toml"},
      {{"--plot"}, Action::refuse, ScriptShell::dos, "--plot needs the picture's file name"},
      {{"--plot", "p.svg"}, Action::refuse, ScriptShell::dos, "--plot needs a job file"},
      {{"--plot", "P.SvG", "a.toml"}, Action::write_plot, ScriptShell::dos, "", "a.toml"},
      {{"--plot", "out.png", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--plot writes an SVG picture, whose name ends in .svg: not out.png"},
      {{"--plot=svg", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--plot writes an SVG picture, whose name ends in .svg: not svg"},
      {{"--plot", "a.toml", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--plot takes the picture's name first, then the job file: --plot a.svg a.toml"},
      {{"--plot", "Torus.TOML"},
       Action::refuse,
       ScriptShell::dos,
       "--plot takes the picture's name first, then the job file: --plot Torus.svg Torus.TOML"},
      {{"--plot=p.svg", "--values", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--values or --plot, not both",
       "a.toml"},
      {{"--values", "--edit", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--values writes no script and edits no job file: not with --edit",
       "a.toml"},
      {{"--set", "frames=4", "a.toml"}, Action::set_fields, ScriptShell::dos, "", "a.toml"},
      {{"a.toml", "--set=per_frame=", "--set=root=A=B"}, Action::set_fields, ScriptShell::dos, "", "a.toml"},
      {{"--set"}, Action::refuse, ScriptShell::dos, "--set needs a field and its value, as frames=48"},
      {{"--set", "frames", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--set needs a field and its value, as frames=48"},
      {{"--set", "variable=1", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--set: no field of a job is named \"variable\" (scene, include, script, root, per_frame, width, height, "
       "quality, abort, status, antialias, frames, image, frame_timeout, decimals, fps); a variable is changed in the "
       "file "
       "itself"},
      {{"--set", "frames=4"}, Action::refuse, ScriptShell::dos, "--set needs a job file"},
      {{"--set", "frames=4", "--edit", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--set or --edit, not both",
       "a.toml"},
      {{"--shell=sh", "--set", "frames=4", "a.toml"},
       Action::refuse,
       ScriptShell::sh,
       "--set writes no script: not with --shell",
       "a.toml"},
      {{"--set", "frames=4", "--values", "a.toml"},
       Action::refuse,
       ScriptShell::dos,
       "--values writes no script and edits no job file: not with --set",
       "a.toml"},
  };
  for (const Case& c : cases) {
    CommandLine line = read_command_line(c.arguments);
    // The label for a failed check. An empty list needs its own text, as it has no first element
    // to index. Rows that start with the same argument share a label, so the compared values must
    // tell them apart.
    std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.script_shell, c.shell) << shown;
    // On a mismatch here the action may still agree, since many different faults lead to the same
    // refusal.
    EXPECT_EQ(line.fault, c.fault) << shown;
    EXPECT_EQ(line.job_file, c.job_file) << shown;
  }
  // Settings in the order given, each split at its first "=".
  const CommandLine set = read_command_line({"a.toml", "--set=per_frame=", "--set", "root=A=B"});
  // Both ways of writing the option fill the same list. "per_frame=" gives an empty value, which
  // is a setting and not a fault, and "root=A=B" gives "A=B", as only the first "=" divides.
  EXPECT_EQ(set.settings, (std::vector<std::pair<std::string, std::string>>{{"per_frame", ""}, {"root", "A=B"}}));
  // Without --shell, the job file's script name chooses the kind.
  EXPECT_FALSE(read_command_line({"ball.toml"}).shell_given);
  // Naming dos gives the same script_shell as naming nothing, so only this flag can tell a choice
  // from the default.
  EXPECT_TRUE(read_command_line({"--shell=dos", "ball.toml"}).shell_given);
}

TEST(CommandLine, ARefusedLineEndsBeforeTheScreenIsCleared) {
  // An answer lies ready, so an interview that started by mistake would have input to go on with
  // and would leave its prompts in the output.
  testing::TextConsole console("s.pov\n");
  Job job;
  SystemFileCreation files;
  // The status of a refused line is 2, so a calling script can tell it from the 0 of an input that
  // simply ends.
  EXPECT_EQ(run_program(console, files, job, {"--shell=bat"}), 2);
  // No clearing and no output together show that the refusal came before any part of the
  // interview, and what stood on the user's screen remains.
  EXPECT_EQ(console.screen_clears, 0);
  EXPECT_EQ(console.output, "");
  // One line naming the fault, not the usage.
  EXPECT_EQ(console.errors, "framewise: unknown shell: bat (dos, sh or ini)\r\n");
}

}  // namespace
}  // namespace framewise
