#pragma once

#include <QString>

namespace velmora {

// What a privacy permission looks like from here: granted, or the reason it is not, in words a user
// can act on ("no X display (DISPLAY is not set)").
struct PermissionStatus {
    bool granted = false;
    QString missing; // empty when granted
};

enum class PrivacyPane { Accessibility, InputMonitoring };

// The two privacy permissions the program needs, read on demand, and the system's pages to grant them.
class Permissions {
public:
    virtual ~Permissions() = default;
    // Posting and changing input events system-wide.
    virtual PermissionStatus accessibility() = 0;
    // Reading raw HID input.
    virtual PermissionStatus inputMonitoring() = 0;
    // Whether the program reads the mice themselves on its input road: a mouse is there and can be
    // read. When not, `missing` says in a user's words what is missing and the one step that gives it.
    virtual PermissionStatus mouseAccess() { return inputMonitoring(); }
    // What the input devices lack and the one step that gives it (mouseAccess says it too); empty
    // when nothing lacks or no step of the user's gives it.
    virtual QString accessStep() { return {}; }
    // Opens the system page where the user grants the permission; false when there is none.
    virtual bool openPrivacyPane(PrivacyPane pane) = 0;
};

} // namespace velmora
