#pragma once

#include "actions/ActionExecutable.h"
#include "keyboard/KeystrokeSpec.h"

#include <memory>

namespace velmora {

class KeyEventPoster;
class ModifierHoldController;
class AccessibilityGate;

// Types a recorded key combination into the frontmost application.
// JSON: {"keystroke": KeystrokeSpec}; the older {"shortcut":{"carbonKeyCode":..,"carbonModifiers":..}} is
// read too.
class KeyboardShortcutAction final : public ActionExecutable {
public:
    explicit KeyboardShortcutAction(KeystrokeSpec keystroke) : keystroke(std::move(keystroke)) {}

    KeystrokeSpec keystroke;

    QString displayName() const override { return keystroke.displayText(); }
    QString icon() const override { return QStringLiteral("command"); }
    // Throws ActionError::invalidAction without Accessibility trust or when the events can't be posted.
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return true; }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<KeyboardShortcutAction> fromJSONString(const QString& json);

    // The work of execute(), on the given services. Modifiers held by mouse-button holds are added.
    static void perform(const KeystrokeSpec& keystroke, KeyEventPoster& poster,
                        const ModifierHoldController& holds, AccessibilityGate& gate);
};

} // namespace velmora
