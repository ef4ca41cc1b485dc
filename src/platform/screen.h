// The screen clear, on a terminal that understands it.
#pragma once

namespace framewise {

// Light grey on black, the whole screen blanked, the cursor top left,
// without changing the display mode. The colours found are noted first, so
// that the end of the program gives them back. A terminal that shows
// control sequences as text (TERM=dumb, or none named) gets none. Whether
// the screen was cleared.
bool clear_terminal_screen();

}  // namespace framewise
