/*
 * Each text is converted whole, then handed to the console in a single call.
 */
#include "shared/console_text.h"

#include <string>

#include "shared/line_ends.h"

namespace framewise {

void write_text(Console& console, std::string_view text) { console.write(with_crlf(text)); }

void write_error_text(Console& console, std::string_view text) { console.write_error(with_crlf(text)); }

}  // namespace framewise
