#pragma once

#include "actions/ActionExecutable.h"
#include "keyboard/ModifierKey.h"

#include <memory>

namespace velmora {

// Holds one modifier while a mouse button is down; begun and ended by the dispatcher through
// ModifierHoldController, never run as a one-shot action. JSON: {"modifier": "command"}.
class ModifierHoldAction final : public ActionExecutable {
public:
    explicit ModifierHoldAction(ModifierKey modifier) : modifier(modifier) {}

    ModifierKey modifier;

    QString displayName() const override { return velmora::displayName(modifier); }
    QString icon() const override;
    // Always throws ActionError::invalidAction.
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return true; }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<ModifierHoldAction> fromJSONString(const QString& json);
};

} // namespace velmora
