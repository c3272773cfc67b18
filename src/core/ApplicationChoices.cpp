/*
 * Builds the list of applications a user can choose from, merging running ids with installed
 * desktop entries. Every name passes through ApplicationIdentity first, and one set of identities
 * already taken spans both passes, so the running pass claims an application before the installed
 * pass can add it again. The two parts are then sorted separately, which keeps the running ones in
 * front.
 */
#include "core/ApplicationChoices.h"

#include "platform/Platform.h"
#include "platform/Workspace.h"

#include <QSet>

#include <algorithm>

namespace velmora {

namespace {

// Asked only for installed entries: a running application is listed even when its entry sets
// NoDisplay.
bool shownInMenus(const DesktopEntry& entry) {
    return entry.isApplication() && !entry.boolValue(QStringLiteral("NoDisplay")) &&
           !entry.value(QStringLiteral("Name")).trimmed().isEmpty();
}

void sortByName(std::vector<ApplicationChoice>::iterator first,
                std::vector<ApplicationChoice>::iterator last) {
    std::stable_sort(first, last, [](const ApplicationChoice& a, const ApplicationChoice& b) {
        // Names are compared without case first; equal names fall back to bundleID, so their order
        // doesn't depend on the order of the input.
        const int order = QString::localeAwareCompare(a.name.toCaseFolded(), b.name.toCaseFolded());
        return order != 0 ? order < 0 : a.bundleID < b.bundleID;
    });
}

} // namespace

std::vector<ApplicationChoice> applicationChoices(const std::vector<QString>& runningIDs,
                                                  const ApplicationIdentity& identity) {
    const QString program = QString::fromLatin1(ApplicationIdentity::programID);
    std::vector<ApplicationChoice> choices;
    // Starting the set with this program's id lets the test for duplicates leave the program out
    // in both loops.
    QSet<QString> taken{program};
    for (const QString& name : runningIDs) {
        const auto id = identity.of(name);
        if (!id || taken.contains(*id)) continue;
        taken.insert(*id);
        // The id serves as the name until an installed entry with a name that isn't blank replaces
        // it.
        ApplicationChoice choice{*id, *id, {}, true};
        if (const auto* installed = identity.entryOf(*id)) {
            const QString entryName = installed->entry.value(QStringLiteral("Name")).trimmed();
            if (!entryName.isEmpty()) choice.name = entryName;
            choice.entryPath = installed->entry.path;
        }
        choices.push_back(std::move(choice));
    }
    // Kept as a count, since the push_backs below may reallocate the vector and invalidate an
    // iterator. With 3 running and 10 installed choices it is 3, and the sorts cover indexes 0 to
    // 2 and 3 to 12.
    const auto firstInstalled = static_cast<std::ptrdiff_t>(choices.size());
    for (const auto& installed : identity.index().applications()) {
        if (!shownInMenus(installed.entry)) continue;
        const auto id = identity.of(installed.id);
        if (!id || taken.contains(*id)) continue;
        taken.insert(*id);
        choices.push_back(
            {*id, installed.entry.value(QStringLiteral("Name")).trimmed(), installed.entry.path, false});
    }
    sortByName(choices.begin(), choices.begin() + firstInstalled);
    sortByName(choices.begin() + firstInstalled, choices.end());
    return choices;
}

std::vector<ApplicationChoice> programApplicationChoices() {
    const ApplicationIdentity identity;
    Workspace* workspace = Platform::current().workspace.get();
    // Without a workspace the list holds installed entries only.
    return applicationChoices(workspace ? workspace->runningApplicationIDs() : std::vector<QString>(),
                              identity);
}

ApplicationChoice applicationChoiceFor(const std::vector<ApplicationChoice>& choices,
                                       const QString& bundleID) {
    for (const auto& choice : choices)
        if (choice.bundleID == bundleID) return choice;
    return {bundleID, bundleID, {}, false};
}

} // namespace velmora
