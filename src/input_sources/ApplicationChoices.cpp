/*
 * Builds the list of applications a user can pick from: the running ones first, then the installed
 * ones that belong in menus, each group sorted by name. Desktop entry IDs lose their suffix so
 * that they can be matched with running IDs, and an ID is listed once, with the running group
 * taking precedence.
 */
#include "input_sources/ApplicationChoices.h"

#include <QHash>

#include <algorithm>

namespace velmora {

namespace {

QString entryID(const QString& desktopID) {
    QString id = desktopID;
    // Drops the 8 characters of the suffix: "editor.desktop" becomes "editor", while an ID without
    // it stays as it is.
    if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
    return id;
}

bool shownInMenus(const DesktopEntry& entry) {
    return entry.isApplication() && !entry.boolValue(QStringLiteral("NoDisplay")) &&
           !entry.value(QStringLiteral("Name")).trimmed().isEmpty();
}

void sortByName(std::vector<ApplicationChoice>::iterator first,
                std::vector<ApplicationChoice>::iterator last) {
    std::stable_sort(first, last, [](const ApplicationChoice& a, const ApplicationChoice& b) {
        const int order = QString::localeAwareCompare(a.name.toCaseFolded(), b.name.toCaseFolded());
        // Names equal but for letter case are ordered by ID, so the list does not depend on input
        // order.
        return order != 0 ? order < 0 : a.bundleID < b.bundleID;
    });
}

} // namespace

std::vector<ApplicationChoice> applicationChoices(const std::vector<QString>& runningIDs,
                                                  const std::vector<DesktopEntryIndex::Installed>& installed,
                                                  const QString& ownID) {
    QHash<QString, const DesktopEntryIndex::Installed*> byID;
    for (const auto& entry : installed) {
        const QString id = entryID(entry.id);
        // The first entry with an ID wins. The pointers refer into installed, which must stay
        // unchanged while the map is in use.
        if (!byID.contains(id)) byID.insert(id, &entry);
    }
    std::vector<ApplicationChoice> choices;
    QHash<QString, bool> taken;
    for (const QString& id : runningIDs) {
        if (id.isEmpty() || id == ownID || taken.contains(id)) continue;
        taken.insert(id, true);
        ApplicationChoice choice{id, id, {}, true};
        // Running applications skip the menu test, so a hidden one is still listed; without an
        // entry or a name it shows its ID.
        if (const auto* entry = byID.value(id)) {
            const QString name = entry->entry.value(QStringLiteral("Name")).trimmed();
            if (!name.isEmpty()) choice.name = name;
            choice.entryPath = entry->entry.path;
        }
        choices.push_back(std::move(choice));
    }
    // Kept as a count because the push_backs below can invalidate iterators.
    const auto firstInstalled = static_cast<std::ptrdiff_t>(choices.size());
    for (const auto& entry : installed) {
        const QString id = entryID(entry.id);
        if (id == ownID || taken.contains(id) || !shownInMenus(entry.entry)) continue;
        taken.insert(id, true);
        choices.push_back({id, entry.entry.value(QStringLiteral("Name")).trimmed(), entry.entry.path, false});
    }
    sortByName(choices.begin(), choices.begin() + firstInstalled);
    sortByName(choices.begin() + firstInstalled, choices.end());
    return choices;
}

ApplicationChoice applicationChoiceFor(const std::vector<ApplicationChoice>& choices,
                                       const QString& bundleID) {
    for (const auto& choice : choices)
        if (choice.bundleID == bundleID) return choice;
    // An ID not in the list still gives a usable choice, named by its ID and marked as not
    // running.
    return {bundleID, bundleID, {}, false};
}

} // namespace velmora
