// Jobs from job files: loaded into the job, written without questions, or
// changed a field at a time.
#pragma once

#include <string>

#include "flow/command_line.h"
#include "job/job_record.h"
#include "platform/console.h"
#include "platform/file_creation.h"

namespace framewise {

// Fills a fresh `job` from the file: its answers, and how each variable
// moves. A file that cannot be read or holds a fault is named on standard
// error with the reason; gives the exit status then, or 0.
// `missing_is_empty`: a file that does not exist leaves the job fresh.
// `shell`: the kind of script the command line gives, if it gives one.
int load_job_file(Console& console, const std::string& name, Job& job, bool missing_is_empty,
                  std::optional<ScriptShell> shell);

// `framewise --edit JOB.toml`: the interview with the file's answers, the
// confirmed job saved to it; a file that does not exist yet is a fresh
// job. Gives the exit status.
int edit_job_file(Console& console, FileCreation& files, Job& job, const CommandLine& line);

// The kind of script a name asks for: the shell script for NAME.sh.
ScriptShell script_shell_named(const JobSettings& settings);

// `framewise JOB.toml`: the job's script with no questions and no screen
// clear, for make, CI and cron; the summary, the warnings and the
// completion go to standard error. Gives the exit status.
int write_job_file_script(Console& console, FileCreation& files, Job& job, const CommandLine& line);

// `framewise --set FIELD=VALUE JOB.toml`: the fields changed in the file's
// text and the rest kept as it stands; the result is saved only where it
// reads as a job. No script. Gives the exit status.
int set_job_file_fields(Console& console, FileCreation& files, const CommandLine& line);

// `framewise --values JOB.toml`: every frame's values as a CSV table on
// standard output, and no script. Gives the exit status.
int write_values_table(Console& console, Job& job, const CommandLine& line);

// `framewise --plot FILE.svg JOB.toml`: the values as a picture in
// FILE.svg, written whole or not at all, and no script. Gives the exit
// status.
int write_values_plot(Console& console, FileCreation& files, Job& job, const CommandLine& line);

}  // namespace framewise
