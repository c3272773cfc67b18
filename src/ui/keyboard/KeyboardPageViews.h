#pragma once

#include "core/entities/ActionMapping.h"
#include "ui/keyboard/KeyboardTriggerSelection.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class KeyboardPageServices;

namespace KeyboardShortcutTexts {
// The key caps of a trigger in the desktop's notation: each modifier ("Ctrl", "Alt", "Shift", "Super",
// "Fn"), then the key; "Special: " and the key's name; "Set" when nothing readable is stored.
QStringList triggerTokens(const std::optional<KeyboardTriggerSelection>& trigger);
// The whole trigger as one text ("Ctrl+Shift+K"); "Set" when unreadable.
QString triggerText(const std::optional<KeyboardTriggerSelection>& trigger);
// The row's title: the mapping's name, else its action kind, else "Shortcut".
QString rowTitle(const ActionMapping& mapping);
QString rowSubtitle(const ActionMapping& mapping);
} // namespace KeyboardShortcutTexts

// Why a stored shortcut cannot fire in this session, when the page can tell; nothing when it can.
std::optional<QString> shortcutProblem(const ActionMapping& mapping, const KeyboardPageServices& services);

// The row of key caps a trigger is drawn as.
class KeyCapsView final : public QWidget {
    Q_OBJECT
public:
    KeyCapsView(QStringList tokens, bool readable, QWidget* parent = nullptr);
    const QStringList& tokens() const { return tokens_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList tokens_;
    bool readable_;
};

// One line of the shortcut list: the action's icon, name and kind, the trigger's key caps and, when the
// shortcut cannot fire in this session, the reason in orange. A click opens it in the inspector.
class KeyboardShortcutRow final : public QAbstractButton {
    Q_OBJECT
public:
    KeyboardShortcutRow(const ActionMapping& mapping, bool isSelected, std::optional<QString> problem,
                        std::function<void()> action, QWidget* parent = nullptr);
    bool isSelectedRow() const { return selected_; }
    KeyCapsView* keyCaps() const { return keyCaps_; }
    const std::optional<QString>& problem() const { return problem_; }
    QString titleText() const { return title_; }
    // "shortcutRow-" and the mapping's id: what tells the rows apart.
    static QString objectNameFor(const ActionMapping& mapping);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    bool selected_;
    std::optional<QString> problem_;
    QString title_;
    KeyCapsView* keyCaps_ = nullptr;
};

// The inspector column while nothing is edited: whether shortcuts run, the Accessibility permission,
// and the shortcuts that cannot all work: two on one trigger, or one the desktop holds.
class KeyboardShortcutOverview final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<ActionMapping> mappings;
        bool accessibilityEnabled = false;
        bool appSwitchOn = false;
        std::function<void()> onResume;
        std::function<void()> onOpenAccessibility;
        std::function<void(const ActionMapping&)> onReviewConflict;
    };
    KeyboardShortcutOverview(Inputs inputs, const KeyboardPageServices& services, QWidget* parent = nullptr);
    // The status row's value: "Paused", "Ready" or "Unavailable" (the desktop takes no hot keys).
    static QString statusText(bool appSwitchOn, bool hotKeysOffered);
};

} // namespace velmora
