/*
 * Turns the application id a desktop reports for a window into the identity the program uses for
 * that application. The id is looked up in the desktop entry index, and the found entry's
 * StartupWMClass wins over its own id. An id without an entry is passed on as it came, trimmed and
 * without a .desktop ending.
 */
#include "platform/linux/FrontmostWindowSource.h"

namespace velmora {

namespace {

const DesktopEntryIndex::Installed* entryFor(const QString& appId, const DesktopEntryIndex& index) {
    if (const auto* exact = index.byId(appId)) return exact;
    const QString wanted =
        appId.endsWith(QLatin1String(".desktop")) ? appId : appId + QStringLiteral(".desktop");
    for (const auto& installed : index.applications())
        if (installed.id.compare(wanted, Qt::CaseInsensitive) == 0) return &installed;
    // Tried last, so an entry whose id matches wins over one that merely names the class.
    for (const auto& installed : index.applications()) {
        const QString wmClass = installed.entry.value(QStringLiteral("StartupWMClass"));
        if (!wmClass.isEmpty() && wmClass.compare(appId, Qt::CaseInsensitive) == 0) return &installed;
    }
    return nullptr;
}

} // namespace

std::optional<QString> applicationIdentityForAppId(const QString& appId, const DesktopEntryIndex& index) {
    const QString id = appId.trimmed();
    if (id.isEmpty()) return std::nullopt;
    const auto* installed = entryFor(id, index);
    if (!installed) {
        // Eight is the length of ".desktop": "foo.desktop" becomes "foo".
        if (id.endsWith(QLatin1String(".desktop"))) return id.chopped(8);
        return id;
    }
    const QString wmClass = installed->entry.value(QStringLiteral("StartupWMClass"));
    if (!wmClass.isEmpty()) return wmClass;
    QString entryId = installed->id;
    if (entryId.endsWith(QLatin1String(".desktop"))) entryId.chop(8);
    return entryId;
}

} // namespace velmora
