#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace velmora {

class InputSourceSelector;

// An installed input source as the input-source action sees it.
struct InstalledInputSource {
    QString id;
    QString name;
    bool operator==(const InstalledInputSource&) const = default;
};

// What the input-source action needs of the input-source service. That service installs its own
// functions with install(); until then a thin default reads the platform's InputSourceSelector.
struct InputSourceHooks {
    // Enabled, selectable keyboard layouts and input modes, sorted by name.
    std::function<std::vector<InstalledInputSource>()> installedSources;
    // Selects the first enabled source with the id; false when none has it or the selection failed.
    std::function<bool(const QString& id)> switchToSource;

    static InputSourceHooks& shared();
    static void install(InputSourceHooks hooks);
    // The default functions over a selector (also what shared() starts with, on the platform's selector).
    static InputSourceHooks over(InputSourceSelector& selector);
};

} // namespace velmora
