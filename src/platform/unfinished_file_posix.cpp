#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/ending_signals.h"
#include "platform/unfinished_file.h"

namespace framewise {
namespace {

// Mutable state with static storage: the ending signals' handler must find
// the file to remove, and a handler can reach nothing else.
volatile sig_atomic_t unfinished_noted = 0;
char unfinished_path[4096];

}  // namespace

void note_unfinished_file(const char* path) {
  catch_ending_signals();
  std::size_t length = std::strlen(path);
  if (length >= sizeof unfinished_path) return;
  unfinished_noted = 0;
  std::memcpy(unfinished_path, path, length + 1);
  unfinished_noted = 1;
}

void forget_unfinished_file() { unfinished_noted = 0; }

void remove_unfinished_file() {
  if (unfinished_noted) ::unlink(unfinished_path);
  unfinished_noted = 0;
}

}  // namespace framewise
