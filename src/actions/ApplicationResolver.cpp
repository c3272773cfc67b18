/*
 * Resolves a stored path and name to something that can be launched by trying ever looser matches:
 * the path as a desktop entry file, as an entry id, as the executable of an installed entry, and
 * last by name. The first match goes through launchOf, which turns the entry's Exec line into a
 * program and its arguments. A file that exists but cannot count as an application ends the search
 * early, so its name is not tried.
 */
#include "actions/ApplicationResolver.h"

#include "core/DesktopEntryIndex.h"

#include <QFileInfo>

namespace velmora {

namespace {

using Resolution = ApplicationResolver::Resolution;
using Status = Resolution::Status;

// The status turns to found only after the program resolves. Both early returns keep the default
// notFound but still carry entryId, so the caller can tell which entry matched and failed.
Resolution launchOf(const DesktopEntry& entry, const QString& entryId) {
    Resolution resolution;
    resolution.entryId = entryId;
    const auto words = desktopLaunchArguments(entry);
    if (!words) {
        resolution.detail = QStringLiteral("unreadable Exec line in ") + entryId;
        return resolution;
    }
    resolution.program = resolveDesktopProgram(words->front());
    if (resolution.program.isEmpty()) {
        resolution.detail = QStringLiteral("program %1 of %2 is not installed").arg(words->front(), entryId);
        return resolution;
    }
    resolution.status = Status::found;
    // The first word is the program itself: "editor", "--new", "a.txt" leaves "--new" and "a.txt"
    // as arguments.
    resolution.arguments = words->mid(1);
    resolution.workingDirectory = entry.value(QStringLiteral("Path"));
    return resolution;
}

Resolution notAnApplication(const QString& path) {
    Resolution resolution;
    resolution.status = Status::notAnApplication;
    resolution.detail = path + QStringLiteral(" is not an application");
    return resolution;
}

// A missing TryExec passes; one that is present must resolve to a program. resolve() asks this
// only for an entry file it reads directly, not for entries found through the index.
bool installable(const DesktopEntry& entry) {
    const QString tryExec = entry.value(QStringLiteral("TryExec"));
    return entry.isApplication() && !entry.boolValue(QStringLiteral("Hidden")) &&
           (tryExec.isEmpty() || !resolveDesktopProgram(tryExec).isEmpty());
}

// "/Applications/Notes.app" -> "Notes"; "org.example.Editor.desktop" -> "org.example.Editor".
QString bareName(const QString& stored) {
    // Skipping empty sections makes a trailing slash harmless: "/Applications/Notes.app/" still
    // gives "Notes.app" here.
    QString name = stored.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    for (const char* suffix : {".app", ".desktop"})
        if (name.endsWith(QLatin1String(suffix))) name.chop(int(qstrlen(suffix)));
    return name;
}

} // namespace

ApplicationResolver::Resolution ApplicationResolver::resolve(const QString& storedPath,
                                                             const QString& storedName) const {
    const QFileInfo file(storedPath);
    const bool exists = !storedPath.isEmpty() && file.exists();
    // A desktop entry file named directly, as the application picker stores it.
    if (exists && file.isFile() && storedPath.endsWith(QLatin1String(".desktop"))) {
        const auto entry = DesktopEntry::read(storedPath);
        if (!entry || !installable(*entry)) return notAnApplication(storedPath);
        return launchOf(*entry, file.absoluteFilePath());
    }
    // An id holds no slash, so a full path skips this lookup. An id that is not in the index falls
    // through to the later steps.
    if (!storedPath.isEmpty() && !storedPath.contains(QLatin1Char('/')))
        if (const auto* installed = index_.byId(storedPath)) return launchOf(installed->entry, installed->id);
    if (exists) {
        // An executable that no entry starts is not refused here; it goes on to the name search
        // below.
        if (file.isFile() && file.isExecutable())
            if (const auto* installed = index_.byExecutable(storedPath))
                return launchOf(installed->entry, installed->id);
        // An existing item that no entry starts: a document, a folder, a bare program.
        if (!file.isFile() || !file.isExecutable()) return notAnApplication(storedPath);
    }
    // The stored name goes first, then the one taken from the path. With the name "Editor" and the
    // path "/Applications/Notes.app", "Editor" is looked up before "Notes".
    for (const QString& name : {storedName, bareName(storedPath)})
        if (const auto* installed = index_.byName(name)) return launchOf(installed->entry, installed->id);
    Resolution resolution;
    resolution.detail = QStringLiteral("no installed application matches ") +
                        (storedPath.isEmpty() ? storedName : storedPath);
    return resolution;
}

} // namespace velmora
