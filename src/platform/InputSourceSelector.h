#pragma once

#include <QString>

#include <vector>

namespace velmora {

// One keyboard input source as the system lists it.
struct InputSourceInfo {
    QString id;
    QString type; // "keyboardLayout", "keyboardInputMode", ...
    QString name; // localized
    QString bundleID;
    bool enabled = false;
    bool selectable = false;
    bool operator==(const InputSourceInfo&) const = default;
};

// Listing and selecting the system's keyboard input sources.
class InputSourceSelector {
public:
    virtual ~InputSourceSelector() = default;
    virtual std::vector<InputSourceInfo> keyboardInputSources() = 0;
    // 0 on success, otherwise the system's status.
    virtual int select(const QString& id) = 0;
};

} // namespace velmora
