#pragma once

#include "platform/LoginItem.h"

namespace velmora {

// Launch at login as an XDG autostart entry: $XDG_CONFIG_HOME/autostart/velmora.desktop
// (~/.config when unset) starting this program.
class XdgAutostartLoginItem final : public LoginItem {
public:
    static constexpr const char* fileName = "velmora.desktop";

    // Empty arguments: the autostart folder of the environment, the running program.
    explicit XdgAutostartLoginItem(QString autostartDirectory = {}, QString executable = {});

    bool isEnabled() override;
    void enable() override;
    void disable() override;

    QString entryPath() const;
    // The Exec value for a program path, quoted for the desktop-entry format.
    static QString execLine(const QString& executable);

private:
    QString autostartDirectory() const;
    QString executable() const;

    QString autostartDirectory_;
    QString executable_;
};

} // namespace velmora
