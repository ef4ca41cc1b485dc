// The screen clear, on a terminal.
#pragma once

namespace framewise {

// Light grey on black, the whole screen blanked, the cursor top left,
// without changing the display mode. The colours found are noted first, so
// that the end of the program gives them back.
void clear_terminal_screen();

}  // namespace framewise
