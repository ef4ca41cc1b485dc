#include <conio.h>
#include <windows.h>

#include "platform/key_wait.h"
#include "platform/standard_streams.h"

namespace framewise {
namespace {

// Redirected input: a file that still holds input, or input that has ended,
// answers at once; only an open pipe with nothing in it is waited on.
void wait_on_redirected_input() {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  if (::GetFileType(input) != FILE_TYPE_PIPE) return;
  DWORD available = 0;
  if (::PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr)) {
    if (available > 0) return;
  } else if (::GetLastError() == ERROR_BROKEN_PIPE) {
    return;
  }
  // An empty open pipe, or one that cannot be looked into (Wine's pipes to
  // the host): a one-byte read waits only while the pipe is open and empty.
  // Nothing reads after the key wait, so a byte it takes is not missed.
  char key;
  DWORD got;
  ::ReadFile(input, &key, 1, &got, nullptr);
}

}  // namespace

void wait_for_key_press() {
  if (!standard_input_is_terminal()) {
    wait_on_redirected_input();
    return;
  }
  // _getch reads one key without echo; a key already waiting is left unread.
  if (!::_kbhit()) ::_getch();
}

}  // namespace framewise
