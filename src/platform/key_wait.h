// The key wait after the script is written.
#pragma once

namespace framewise {

// Waits for one key press and reads it without echo. Input from a file, or
// input that has ended, answers at once; only an open, empty pipe is waited
// on.
void wait_for_key_press();

}  // namespace framewise
