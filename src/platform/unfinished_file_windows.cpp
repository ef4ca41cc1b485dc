#include "platform/unfinished_file.h"

namespace framewise {

// A temporary file cannot be removed while the stream still has it open;
// the console's break handler leaves it, and the script under its name is
// never half written.
void note_unfinished_file(const char*) {}
void forget_unfinished_file() {}
void remove_unfinished_file() {}

}  // namespace framewise
