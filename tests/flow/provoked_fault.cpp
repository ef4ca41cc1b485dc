// A seam the tests own: file creation that fails with an exception, as an
// unforeseen fault deep in the writer would. Linked into a program of its
// own, so that the tests can watch the real program end on it in a real
// terminal.
#include <stdexcept>

#include "platform/file_creation.h"

namespace framewise {

OutputFile create_file_for_writing(const std::string&, bool) { throw std::runtime_error("provoked by the tests"); }

// Never reached: no file is ever created.
bool finish_file_writing(OutputFile&) { return false; }
void abandon_file_writing(OutputFile&) {}

}  // namespace framewise
