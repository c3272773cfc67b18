/*
 * Turns the different names of one application into a single id. A name is checked against this
 * program's own names, then looked up among the installed entries, and the entry found supplies
 * the id; a name without an entry keeps its own text, less the ".desktop" suffix. The order
 * matters, because the program's names must win before an entry's StartupWMClass is used.
 */
#include "core/ApplicationIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace velmora {

namespace {

QString withoutDesktopSuffix(QString name) {
    // 8 is the length of ".desktop"; the suffix is matched with case.
    if (name.endsWith(QLatin1String(".desktop"))) name.chop(8);
    return name;
}

} // namespace

ApplicationIdentity::ApplicationIdentity(DesktopEntryIndex index, QStringList programNames)
    : index_(std::move(index)), programNames_(std::move(programNames)) {
    programNames_ << QString::fromLatin1(programID);
    // An empty name left in the list would make a bare ".desktop" count as this program, since it
    // is empty once its suffix is cut.
    programNames_.removeAll(QString());
}

QStringList ApplicationIdentity::runningProgramNames() {
    QStringList names{QGuiApplication::desktopFileName(), QCoreApplication::applicationName()};
    // Qt can give the executable's path only once the application object exists.
    if (QCoreApplication::instance()) names << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return names;
}

bool ApplicationIdentity::isProgram(const QString& name) const {
    return programNames_.contains(withoutDesktopSuffix(name), Qt::CaseInsensitive);
}

const DesktopEntryIndex::Installed* ApplicationIdentity::entryOf(const QString& name) const {
    const QString id = name.trimmed();
    if (id.isEmpty()) return nullptr;
    // The passes run from strict to loose over the whole index, so an id that matches, even in
    // another case, beats a different entry whose StartupWMClass is the same word.
    if (const auto* exact = index_.byId(id)) return exact;
    const QString wanted = id.endsWith(QLatin1String(".desktop")) ? id : id + QStringLiteral(".desktop");
    for (const auto& installed : index_.applications())
        if (installed.id.compare(wanted, Qt::CaseInsensitive) == 0) return &installed;
    for (const auto& installed : index_.applications()) {
        const QString wmClass = installed.entry.value(QStringLiteral("StartupWMClass"));
        if (!wmClass.isEmpty() && wmClass.compare(id, Qt::CaseInsensitive) == 0) return &installed;
    }
    return nullptr;
}

std::optional<QString> ApplicationIdentity::of(const QString& name) const {
    const QString id = name.trimmed();
    if (id.isEmpty()) return std::nullopt;
    if (isProgram(id)) return QString::fromLatin1(programID);
    const auto* installed = entryOf(id);
    if (!installed) return withoutDesktopSuffix(id);
    // The name may have led here through StartupWMClass, so the entry's own id is tested too.
    if (isProgram(installed->id)) return QString::fromLatin1(programID);
    const QString wmClass = installed->entry.value(QStringLiteral("StartupWMClass"));
    // With org.example.Editor.desktop and StartupWMClass "Editor", the names "org.example.editor"
    // and "Editor" both end as "Editor".
    if (!wmClass.isEmpty()) return wmClass;
    return withoutDesktopSuffix(installed->id);
}

} // namespace velmora
