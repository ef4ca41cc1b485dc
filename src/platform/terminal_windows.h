// The console's colours as the program found them, put back when it ends,
// on every path, Ctrl-C and Ctrl-Break included.
#pragma once

namespace framewise {

// Called by the screen clear before it sets its colours: the first call
// keeps the attributes found, which the end of the program restores.
void note_colours_changed();

}  // namespace framewise
