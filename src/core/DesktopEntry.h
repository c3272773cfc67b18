#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The main group ("[Desktop Entry]") of one freedesktop desktop entry file. Only unlocalized keys are
// kept; string escapes (\s \n \t \r \\) are resolved.
struct DesktopEntry {
    QString path; // the file it was read from
    QHash<QString, QString> values;

    QString value(const QString& key) const { return values.value(key); }
    bool boolValue(const QString& key) const { return values.value(key) == QLatin1String("true"); }
    // Type=Application with an Exec line: something that can be launched.
    bool isApplication() const;

    // Nothing when the file cannot be read or has no main group.
    static std::optional<DesktopEntry> read(const QString& path);
    static std::optional<DesktopEntry> parse(const QByteArray& text, const QString& path = {});
};

// The words of an Exec value, its quoting resolved; nothing when a quote is left open or no word is
// there.
std::optional<QStringList> splitDesktopExec(const QString& exec);

// The program and arguments of an application launched with no files: %f %F %u %U (and the
// deprecated codes) drop out, %i becomes "--icon" and the Icon value, %c the Name, %k the entry's
// path, %% a percent sign. Nothing when the Exec line cannot be read.
std::optional<QStringList> desktopLaunchArguments(const DesktopEntry& entry);

// An executable program named as Exec and TryExec name it: an absolute path that can be run, or a
// name found on PATH; empty when there is none.
QString resolveDesktopProgram(const QString& program);

} // namespace velmora
