/*
 * Finds the installed desktop entries and answers lookups by id, name or executable. Each lookup
 * goes through applications(), which triggers the one scan on first use, and then walks the list
 * in order, so the first match wins. That order is the data folders as given, with the files
 * sorted inside each. The scan is shared between copies of an index, and the pointers returned
 * lead into it.
 */
#include "core/DesktopEntryIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

QString canonical(const QString& path) {
    // canonicalFilePath is empty for a path that doesn't exist, so such a path is compared as
    // written.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

bool tryExecMissing(const DesktopEntry& entry) {
    const QString tryExec = entry.value(QStringLiteral("TryExec"));
    // An entry without TryExec makes no demand and passes.
    return !tryExec.isEmpty() && resolveDesktopProgram(tryExec).isEmpty();
}

} // namespace

DesktopEntryIndex::DesktopEntryIndex(const QStringList& dataDirs)
    : dataDirs_(dataDirs), scan_(std::make_shared<Scan>()) {}

const DesktopEntryIndex::Scan& DesktopEntryIndex::scanned() const {
    // The flag lives in the shared scan, so copies asking from several threads still read the
    // folders once, and the others wait for it. The list doesn't change afterwards, so a returned
    // pointer holds as long as some copy of the index keeps the scan alive.
    std::call_once(scan_->once, [this] {
        for (const QString& dir : dataDirs_)
            scan(*scan_, QDir(dir).filePath(QStringLiteral("applications")));
    });
    return *scan_;
}

QStringList DesktopEntryIndex::standardDataDirs() {
    QStringList dirs;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
    // The user's folder comes first, which lets its entries take precedence over system ones with
    // the same id.
    dirs << home;
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty()) system = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : system.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (!dirs.contains(dir)) dirs << dir;
    return dirs;
}

void DesktopEntryIndex::scan(Scan& into, const QString& applicationsDir) {
    const QDir root(applicationsDir);
    if (!root.exists()) return;
    std::vector<QString> files;
    QDirIterator it(applicationsDir, {QStringLiteral("*.desktop")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(it.next());
    // The iterator promises no order. Sorting settles which file wins when two in one folder give
    // the same id: a-b.desktop comes before a/b.desktop, and both read as a-b.desktop.
    std::sort(files.begin(), files.end());
    for (const QString& file : files) {
        const QString id = root.relativeFilePath(file).replace(QLatin1Char('/'), QLatin1Char('-'));
        // The first folder that has an id decides, even when its entry is hidden.
        if (!into.seen.insert(id).second) continue;
        // The id is already taken here, so an entry refused below also masks those of the same id
        // in later folders.
        auto entry = DesktopEntry::read(file);
        if (!entry || !entry->isApplication() || entry->boolValue(QStringLiteral("Hidden")) ||
            tryExecMissing(*entry))
            continue;
        into.applications.push_back({id, std::move(*entry)});
    }
}

const DesktopEntryIndex::Installed* DesktopEntryIndex::byId(const QString& id) const {
    // Compared with case: "org.example.Editor" finds org.example.Editor.desktop, but
    // "org.example.editor" doesn't.
    const QString wanted = id.endsWith(QLatin1String(".desktop")) ? id : id + QStringLiteral(".desktop");
    for (const auto& installed : applications())
        if (installed.id == wanted) return &installed;
    return nullptr;
}

const DesktopEntryIndex::Installed* DesktopEntryIndex::byName(const QString& name) const {
    // Without this, a blank name would match an entry that has no Name.
    if (name.trimmed().isEmpty()) return nullptr;
    for (const auto& installed : applications())
        if (installed.entry.value(QStringLiteral("Name")).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &installed;
    return nullptr;
}

const DesktopEntryIndex::Installed* DesktopEntryIndex::byExecutable(const QString& path) const {
    const QString wanted = canonical(path);
    for (const auto& installed : applications()) {
        // A missing TryExec adds an empty string, which resolves to nothing and is passed over
        // below. Taking the front of the words needs no check, since splitDesktopExec returns
        // nothing rather than an empty list.
        QStringList programs{installed.entry.value(QStringLiteral("TryExec"))};
        if (const auto words = splitDesktopExec(installed.entry.value(QStringLiteral("Exec"))))
            programs << words->front();
        for (const QString& program : programs) {
            const QString resolved = resolveDesktopProgram(program);
            // Both sides have their symbolic links resolved, so an entry naming a link matches the
            // file behind it.
            if (!resolved.isEmpty() && canonical(resolved) == wanted) return &installed;
        }
    }
    return nullptr;
}

} // namespace velmora
