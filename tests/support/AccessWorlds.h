#pragma once

#include "platform/linux/InputBackendChoice.h"

#include <vector>

namespace velmora::testing {

// The worlds a user starts in without the mice read directly, each with its one truth: the step the
// permission check names (inputAccessStep), words it holds, and the other worlds' steps it never says.
struct AccessWorld {
    const char* name;
    InputAccessGap gap;
    const char* says;
    std::vector<const char*> notSaid;
    QString truth() const { return inputAccessStep(gap); }
};

inline const std::vector<AccessWorld>& accessWorlds() {
    static const std::vector<AccessWorld> worlds = {
        {"a build from source, no rules installed",
         InputAccessGap::rulesNotInstalled,
         "sudo scripts/install-udev-rules",
         {"next login", "modprobe"}},
        {"rules installed, not yet applied",
         InputAccessGap::rulesNotApplied,
         "Log out and in again",
         {"install-udev-rules", "modprobe"}},
        {"a kernel without uinput",
         InputAccessGap::uinputMissing,
         "sudo modprobe uinput",
         {"install-udev-rules", "Log out", "log out"}},
    };
    return worlds;
}

} // namespace velmora::testing
