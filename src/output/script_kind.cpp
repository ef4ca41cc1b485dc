#include "output/script_kind.h"

#include "output/dos_script.h"
#include "output/ini/ini_script.h"
#include "output/shell/shell_script.h"

namespace framewise {
namespace {

// The DOS batch script: REM lines, CR LF line ends (the text turns them so),
// 8-character names.
constexpr ScriptKind dos_kind{{"REM", false, false}, false, true, false, &dos_script_text};

// The POSIX shell script: every summary line a comment, created executable,
// each frame in a private folder.
constexpr ScriptKind shell_kind{{"#", true, true}, true, false, true, &shell_script_text};

// The POV-Ray INI file: ";" comments, the values in the include file that
// POV-Ray's own animation loop reads.
constexpr ScriptKind ini_kind{{";", true, true}, false, false, false, &ini_script_text, true};

}  // namespace

const ScriptKind& script_kind(ScriptShell shell) {
  switch (shell) {
    case ScriptShell::sh:
      return shell_kind;
    case ScriptShell::ini:
      return ini_kind;
    case ScriptShell::dos:
      break;
  }
  return dos_kind;
}

}  // namespace framewise
