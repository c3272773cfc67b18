#pragma once

#include <QString>

namespace velmora {

// How a stored script runs on this system. AppleScript cannot run here; a shell script (a "#!" line
// naming a POSIX shell, or a lone `do shell script "..."` statement, whose meaning is its shell
// command) runs with /bin/sh; a "#!" line naming any other interpreter is refused.
struct ScriptSourceKind {
    enum class Kind { appleScript, shell, otherInterpreter };
    Kind kind = Kind::appleScript;
    QString text; // the shell text for `shell`, the interpreter line for `otherInterpreter`

    static ScriptSourceKind of(const QString& source);
};

} // namespace velmora
