#pragma once

#include "platform/DesktopCommands.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

// Runs a desktop tool by absolute path with an argument vector (never a shell) and a bounded wait;
// its standard output when it exits with 0, else nothing and why.
using DesktopTool = std::function<std::optional<QByteArray>(const QString& program,
                                                            const QStringList& arguments, QString* why)>;
DesktopTool processDesktopTool(int timeoutMs = 3000);
// Finds a tool on PATH; empty when missing.
using DesktopToolFinder = std::function<QString(const QString& name)>;

// Flips the desktop's light/dark preference: read through the portal's settings
// (org.freedesktop.appearance color-scheme), else GNOME's key; written through GNOME's
// org.gnome.desktop.interface color-scheme (gsettings) or KDE's colour scheme tool.
class DesktopColourScheme {
public:
    DesktopColourScheme(QDBusConnection sessionBus, QString currentDesktop, DesktopTool tool,
                        DesktopToolFinder find);

    DesktopCommandResult toggle();
    // Why toggle() cannot work on this desktop (no tool to write the setting); nothing when it may.
    std::optional<QString> unavailableReason() const;
    // Whether the desktop prefers dark now; nothing when no source says.
    std::optional<bool> prefersDark();
    // Reads the portal on `sessionBus` from now on.
    void useBus(QDBusConnection sessionBus) { bus_ = std::move(sessionBus); }

private:
    std::optional<bool> portalPrefersDark();
    bool isDesktop(const QString& name) const;

    QDBusConnection bus_;
    QStringList desktops_;
    DesktopTool tool_;
    DesktopToolFinder find_;
};

} // namespace velmora
