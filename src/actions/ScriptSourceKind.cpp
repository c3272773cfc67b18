/*
 * Decides how a script is run from its text alone. A "#!" line is tested first and settles the
 * matter, either as a shell script or as one for another interpreter. Without it, a lone do shell
 * script statement is reduced to its command, and everything else counts as AppleScript.
 */
#include "actions/ScriptSourceKind.h"

#include <QRegularExpression>

#include <optional>

namespace velmora {

namespace {

bool namesPosixShell(const QString& interpreterLine) {
    static const QStringList shells = {QStringLiteral("sh"), QStringLiteral("bash"), QStringLiteral("dash")};
    const QStringList words = interpreterLine.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return false;
    auto baseName = [](const QString& path) { return path.section(QLatin1Char('/'), -1); };
    if (shells.contains(baseName(words[0]))) return true;
    // "#!/usr/bin/env sh"
    return baseName(words[0]) == QLatin1String("env") && words.size() >= 2 && shells.contains(words[1]);
}

// The command of a script that is one `do shell script "..."` statement, its string escapes resolved.
std::optional<QString> doShellScriptCommand(const QString& source) {
    // The anchors demand that the statement be the whole text: a second statement or a clause
    // after the closing quote leaves it AppleScript.
    static const QRegularExpression statement(
        QStringLiteral("^do\\s+shell\\s+script\\s+\"((?:[^\"\\\\]|\\\\.)*)\"$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = statement.match(source.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QString quoted = match.captured(1);
    QString command;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        // The pattern pairs each backslash with a following character, so the end test only guards
        // the index.
        if (quoted[i] != QLatin1Char('\\') || i + 1 == quoted.size()) {
            command += quoted[i];
            continue;
        }
        // Taking the escaped character at once keeps it from being read again: two backslashes and
        // an n give a backslash and an n, not a line break.
        const QChar next = quoted[++i];
        if (next == QLatin1Char('n'))
            command += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            command += QLatin1Char('\t');
        else
            command += next;
    }
    return command;
}

} // namespace

ScriptSourceKind ScriptSourceKind::of(const QString& source) {
    const QString text = source.trimmed();
    if (text.startsWith(QLatin1String("#!"))) {
        const QString line = text.section(QLatin1Char('\n'), 0, 0).mid(2).trimmed();
        // The source is passed on whole, since a shell reads the "#!" line as a comment.
        if (namesPosixShell(line)) return {Kind::shell, source};
        return {Kind::otherInterpreter, line};
    }
    if (auto command = doShellScriptCommand(text)) return {Kind::shell, std::move(*command)};
    return {Kind::appleScript, {}};
}

} // namespace velmora
