#pragma once

#include "keyboard/Shortcut.h"
#include "ui/mouse/ActionEditors.h"

#include <QObject>

#include <optional>

namespace velmora {

class ActionDispatcher;
class KeyboardSpecialKeyCenter;
class StoreContext;

// What the Keyboard page needs of the running program. The application layer implements it; tests
// pass a fake over their own store. Main thread only.
class KeyboardPageServices : public QObject, public ActionEditorChoices {
    Q_OBJECT
public:
    // Follows the hot-key table's later answers (hotKeyProblemsChanged) for its whole life.
    explicit KeyboardPageServices(QObject* parent = nullptr);
    ~KeyboardPageServices() override;

    virtual StoreContext& context() = 0;
    // The running dispatcher; nothing in a build without one (saves then bind nothing).
    virtual ActionDispatcher* dispatcher() = 0;
    // The special-key centre a recorder listens to; null: the shared one.
    virtual KeyboardSpecialKeyCenter* specialKeyCenter() { return nullptr; }

    virtual bool isMasterSwitchOn() const = 0;
    virtual void setMasterSwitchOn(bool on) = 0;
    virtual bool accessibilityGranted() const = 0;
    // Opens the system's page for the permission, then polls the permissions for 180 s.
    virtual void openAccessibilitySettings() = 0;

    // Why the combination cannot fire in this session (the desktop holds it, no global shortcuts);
    // nothing while it can. The program's answer is what the hot-key table last heard.
    virtual std::optional<QString> hotKeyProblem(const GlobalShortcuts::Shortcut& shortcut) const;
    // Why no hot key can fire in this session (no service for them, or it refused the program);
    // nothing while they can. What every shortcut's row and the page's status say.
    virtual std::optional<QString> hotKeyServiceProblem() const;

signals:
    // The master switch or a permission changed.
    void statusChanged();
    // The desktop answered for combinations it takes later (the Wayland portal): hotKeyProblem() may
    // say something new.
    void hotKeyProblemsChanged();

private:
    int desktopAnswerToken_ = 0;
};

} // namespace velmora
