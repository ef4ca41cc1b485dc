#include <conio.h>

#include "platform/standard_streams.h"

namespace framewise {

void wait_for_key_press() {
  // Redirected input never blocks: the key wait belongs to a person.
  if (!standard_input_is_terminal()) return;
  if (!::_kbhit()) ::_getch();
}

}  // namespace framewise
