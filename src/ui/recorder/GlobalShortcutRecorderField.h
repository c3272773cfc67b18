#pragma once

#include "core_kit/NotificationCenter.h"
#include "keyboard/ShortcutName.h"
#include "platform/AlertPresenter.h"
#include "ui/recorder/KeyboardRecorderControl.h"

#include <QList>

#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace velmora {

class AlertPresenter;
class NamedShortcuts;

namespace GlobalShortcuts {

// What the field talks to; every part left empty is the running program's.
struct RecorderFieldEnvironment {
    NamedShortcuts* shortcuts = nullptr;
    NotificationCenter* notifications = nullptr;
    AlertPresenter* alerts = nullptr;
    std::function<std::vector<Shortcut>()> systemShortcuts;
    // The menus searched for a combination in use: the window's menu bar when left empty.
    std::function<QList<QAction*>()> menuActions;
    std::function<void()> beep;
    RecorderShortcutSuspending* suspender = nullptr;
};

// Records the global shortcut of one name and stores it through the named shortcuts. While it
// records, every named shortcut is paused. A bare key (other than F1-F35) is refused with a beep; a
// combination that a menu item of the window uses, or one of the system's own shortcuts, is refused
// with an alert (the system case can be forced). Without modifiers, Tab moves on, Escape cancels and
// the delete keys clear the name.
class RecorderField final : public KeyboardRecorderControl {
    Q_OBJECT
public:
    using Environment = RecorderFieldEnvironment;

    RecorderField(Name name, std::function<void(const std::optional<Shortcut>&)> onChange,
                  Environment environment = {}, QWidget* parent = nullptr);
    ~RecorderField() override;

    const Name& shortcutName() const { return name_; }
    // Another name shows its own stored combination.
    void setShortcutName(const Name& name);

    // The title of the first menu item (depth first) whose shortcut is this combination exactly.
    static std::optional<QString> menuItemUsing(const QList<QAction*>& actions, const Shortcut& shortcut);

protected:
    void recordingDidBegin(std::uint64_t sessionID) override;
    void recordingDidEnd(std::uint64_t sessionID) override;
    void handleKeyDown(const RecorderKeyEvent& event) override;
    void clearRecording() override;

private:
    void showStoredShortcut();
    struct AlertAnswer {
        bool fieldAlive = true; // false: the field was deleted while the alert was up; touch nothing
        std::optional<int> button;
    };
    // Ends the recording for an alert and starts it again afterwards (when the field still exists).
    AlertAnswer askOutsideRecording(const AlertRequest& request);
    void postActiveStatus(bool active);
    NamedShortcuts& shortcuts() const;
    NotificationCenter& notifications() const;
    QList<QAction*> menuActions() const;

    Name name_;
    std::function<void(const std::optional<Shortcut>&)> onChange_;
    Environment environment_;
    ScopedObserver nameChangeObserver_;
};

} // namespace GlobalShortcuts
} // namespace velmora
