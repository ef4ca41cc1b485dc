#include "dialogue/dialogue.h"
#include "shared/console_text.h"

namespace framewise {

char Dialogue::ask_confirmation() {
  write_text(console_,
             "\n\n                Is this Ok  ????\n\n"
             "                Press:   [y]es  to create batch file and exit\n"
             "                         [n]o   to reenter the above parameters\n"
             "                         [e]xit to ah ... exit\n"
             "                          ");
  // Only the first character counts; an empty line keeps the remembered
  // answer.
  answers_.read_answer_line();
  answers_.scan_answer(confirm_answer_);
  return confirm_answer_;
}

}  // namespace framewise
