/*
 * Reads a desktop entry and turns its Exec line into a program and arguments. Text passes through
 * two layers of escaping: parse resolves the string escapes of each value, and splitDesktopExec
 * later resolves the quoting of Exec. Field codes are expanded only after the split, so a value
 * put in for a code can't break into more words. resolveDesktopProgram stands apart and finds the
 * executable a program name stands for.
 */
#include "core/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

QString unescapeDesktopValue(const QString& raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default: // "\\" and the escapes of Exec quoting, which the Exec reader resolves
            // An unknown escape keeps its backslash: a\sb\"c becomes a b\"c, and the \" is left
            // for splitDesktopExec.
            if (next != QLatin1Char('\\')) out += QLatin1Char('\\');
            out += next;
        }
    }
    return out;
}

bool isDeprecatedOrFileCode(QChar code) {
    return QStringLiteral("fFuUdDnNvm").contains(code);
}

// Replaces the field codes inside one word; %i is handled by the caller.
QString expandFieldCodes(const QString& word, const DesktopEntry& entry) {
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // A percent sign that ends the word is copied. With the Name "Editor", --title=%c%%
        // becomes --title=Editor%.
        if (word[i] != QLatin1Char('%') || i + 1 == word.size()) {
            out += word[i];
            continue;
        }
        const QChar code = word[++i];
        if (code == QLatin1Char('%'))
            out += QLatin1Char('%');
        else if (code == QLatin1Char('c'))
            out += entry.value(QStringLiteral("Name"));
        else if (code == QLatin1Char('k'))
            out += entry.path;
        // Every other code (files, URLs, an %i inside a word) expands to nothing.
    }
    return out;
}

} // namespace

bool DesktopEntry::isApplication() const {
    return value(QStringLiteral("Type")) == QLatin1String("Application") &&
           !value(QStringLiteral("Exec")).trimmed().isEmpty();
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Desktop entries are small; anything large is not one.
    if (file.size() > 1024 * 1024) return std::nullopt;
    return parse(file.readAll(), path);
}

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray& text, const QString& path) {
    DesktopEntry entry;
    entry.path = path;
    bool inMain = false, sawMain = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        // Trimming also removes the carriage return of files with CRLF line ends.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (sawMain && inMain) break; // the main group has been read whole
            inMain = line == QLatin1String("[Desktop Entry]");
            sawMain = sawMain || inMain;
            continue;
        }
        if (!inMain) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines with no equals sign and those with nothing before it.
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        if (key.contains(QLatin1Char('['))) continue; // localized variants
        // The first of several equal keys wins.
        if (!entry.values.contains(key))
            entry.values.insert(key, unescapeDesktopValue(line.mid(equals + 1).trimmed()));
    }
    // A main group without keys still gives an entry, with no values; only a missing group gives
    // nothing.
    if (!sawMain) return std::nullopt;
    return entry;
}

std::optional<QStringList> splitDesktopExec(const QString& exec) {
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // The closing quote doesn't end the word, so a"b c"d is the single word ab cd.
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size() &&
                       QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                // Inside quotes a backslash escapes only the quote, backtick, dollar sign and
                // backslash; before other characters it stays in the word. Outside quotes it is
                // dropped and whatever follows is taken literally.
                word += exec[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
            continue;
        }
        // Tracked apart from the word's text so that a pair of quotes with nothing inside still
        // yields an empty argument.
        inWord = true;
        if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('\\') && i + 1 < exec.size())
            word += exec[++i];
        else
            word += c;
    }
    if (quoted) return std::nullopt;
    if (inWord) words << word;
    if (words.isEmpty()) return std::nullopt;
    return words;
}

// With Icon "ed" and Name "My Editor", editor %i %c %U gives editor, --icon, ed and My Editor.
std::optional<QStringList> desktopLaunchArguments(const DesktopEntry& entry) {
    const auto words = splitDesktopExec(entry.value(QStringLiteral("Exec")));
    if (!words) return std::nullopt;
    QStringList arguments;
    for (const QString& word : *words) {
        // Only a word that is nothing but the code disappears. In --file=%f the code expands to
        // nothing and --file= is still passed.
        if (word.size() == 2 && word[0] == QLatin1Char('%') && isDeprecatedOrFileCode(word[1])) continue;
        if (word == QLatin1String("%i")) {
            const QString icon = entry.value(QStringLiteral("Icon"));
            if (!icon.isEmpty()) arguments << QStringLiteral("--icon") << icon;
            continue;
        }
        arguments << expandFieldCodes(word, entry);
    }
    // The first argument is the program to start, so a list without one, or with an empty one,
    // can't be launched.
    if (arguments.isEmpty() || arguments.front().isEmpty()) return std::nullopt;
    return arguments;
}

QString resolveDesktopProgram(const QString& program) {
    if (program.isEmpty()) return {};
    // An absolute path must be an existing executable file; a bare name is searched for on PATH.
    if (QFileInfo(program).isAbsolute()) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    if (program.contains(QLatin1Char('/'))) return {}; // relative paths depend on where we run
    return QStandardPaths::findExecutable(program);
}

} // namespace velmora
