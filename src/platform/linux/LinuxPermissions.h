#pragma once

#include "platform/Permissions.h"

#include <QByteArray>

#include <mutex>
#include <optional>

namespace velmora {

// What Linux gates: "Accessibility" is a usable X display with the XTest extension (to post events);
// "Input Monitoring" is an X display with XInput 2.2 or newer (raw button events on the root window,
// which tell which mouse pressed a button). There are no settings pages to open.
// An X server's extensions do not change while it runs: both answers come from the first question
// and hold for that display until DISPLAY names another.
class LinuxPermissions final : public Permissions {
public:
    PermissionStatus accessibility() override;
    PermissionStatus inputMonitoring() override;
    bool openPrivacyPane(PrivacyPane pane) override;

private:
    struct Answers {
        QByteArray display;
        PermissionStatus accessibility;
        PermissionStatus inputMonitoring;
    };
    Answers answers();

    std::mutex mutex_;
    std::optional<Answers> answers_; // only from a display that could be opened
};

} // namespace velmora
