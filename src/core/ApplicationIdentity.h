#pragma once

#include "core/DesktopEntryIndex.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// One application reaches the program under several names: the WM_CLASS class of its X11 windows, its
// desktop-file id (the installed list, _GTK_APPLICATION_ID, a Wayland app_id) and its entry's
// StartupWMClass. Every application choice and every frontmost report is keyed by the id this gives,
// so a rule made from one of the names applies under the others.
class ApplicationIdentity {
public:
    // The id this program's own windows stand as, whatever they are named; never another application.
    static constexpr const char* programID = "com.harbex.Velmora";

    // `programNames`: the names this program's windows carry (its desktop-file id, its WM_CLASS).
    explicit ApplicationIdentity(DesktopEntryIndex index = DesktopEntryIndex(),
                                 QStringList programNames = runningProgramNames());

    // The installed entry the name names (its id exactly or ignoring case, else through its
    // StartupWMClass) stands as its StartupWMClass when it has one, the class X11 reports, and else as
    // its desktop-file id; a name no entry knows stands as it is; the program's own names stand as
    // programID. Nothing for an empty name.
    std::optional<QString> of(const QString& name) const;
    // The installed entry an application is named and drawn by; null when none is installed.
    const DesktopEntryIndex::Installed* entryOf(const QString& name) const;
    const DesktopEntryIndex& index() const { return index_; }

    // This process's names: the application's desktop-file name and name, and its program's file name.
    static QStringList runningProgramNames();

private:
    bool isProgram(const QString& name) const;

    DesktopEntryIndex index_;
    QStringList programNames_;
};

} // namespace velmora
