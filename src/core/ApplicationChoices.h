#pragma once

#include "core/ApplicationIdentity.h"

#include <QString>

#include <vector>

namespace velmora {

// An application the user can pick for a rule or a scope: what rules are keyed by, its name and the
// desktop entry its icon comes from (empty when none is installed).
struct ApplicationChoice {
    QString bundleID;
    QString name;
    QString entryPath = {}; // may be left out: no installed entry
    bool running = false;
    bool operator==(const ApplicationChoice&) const = default;
};

// The running applications first, then the installed entries that menus show, each by name and each
// application once, keyed by its identity (so an installed entry and its running windows are one
// choice). A running application is named and drawn by its installed entry when there is one, else by
// its id. This program is left out.
std::vector<ApplicationChoice> applicationChoices(const std::vector<QString>& runningIDs,
                                                  const ApplicationIdentity& identity);

// The applications of this session: the platform workspace's running ones and the installed entries,
// read again at each call so that an application installed meanwhile is offered.
std::vector<ApplicationChoice> programApplicationChoices();

// The choice with the id, or a bare one named by the id when the list has none.
ApplicationChoice applicationChoiceFor(const std::vector<ApplicationChoice>& choices,
                                       const QString& bundleID);

} // namespace velmora
