// The program's product: the DOS batch script that renders the animation
// frame by frame.
#pragma once

namespace framewise {

// Writes the script named by script_file, tells the user and waits for a key.
// A script that cannot be created or written ends the program with status 1.
void write_render_script();

[[noreturn]] void fail_open(int error);

}  // namespace framewise
