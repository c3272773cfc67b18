#pragma once

#include "platform/DesktopCommands.h"
#include "platform/ScrollEventPoster.h"

#include <QCoreApplication>

namespace velmora {

class UnsupportedDesktopCommands final : public DesktopCommands {
public:
    DesktopCommandResult run(DesktopCommand) override { return DesktopCommandResult::unsupported(reason()); }
    std::optional<QString> unavailableReason(DesktopCommand) override { return reason(); }

private:
    // Translated at each call, so the text follows the translators installed at that moment.
    static QString reason() {
        return QCoreApplication::translate("velmora::DesktopCommands",
                                           "This desktop does not offer this command.");
    }
};

class UnsupportedScrollEventPoster final : public ScrollEventPoster {
public:
    bool postWheel(int, int) override { return false; }
};

} // namespace velmora
