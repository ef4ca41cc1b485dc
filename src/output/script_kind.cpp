#include "output/script_kind.h"

#include "output/dos_script.h"
#include "output/shell/shell_script.h"

namespace framewise {
namespace {

// The DOS batch script: REM lines, CR LF line ends (the text turns them so),
// 8-character names.
constexpr ScriptKind dos_kind{{"REM", false, false}, false, true, false, &dos_script_text};

// The POSIX shell script: every summary line a comment, created executable,
// each frame in a private folder.
constexpr ScriptKind shell_kind{{"#", true, true}, true, false, true, &shell_script_text};

}  // namespace

const ScriptKind& script_kind(ScriptShell shell) { return shell == ScriptShell::sh ? shell_kind : dos_kind; }

}  // namespace framewise
