#pragma once

#include "actions/ActionExecutable.h"

#include <memory>
#include <optional>

namespace velmora {

// Toggles a mouse's wheel mode through the shared WheelModeSwitch: the dispatcher passes the mapping's
// device, execute() alone its explicit target. JSON: {"targetDeviceID": "..."} or "{}" (the mapping's own
// device).
class ScrollWheelModeAction final : public ActionExecutable {
public:
    explicit ScrollWheelModeAction(std::optional<QString> targetDeviceID = std::nullopt)
        : targetDeviceID(std::move(targetDeviceID)) {}

    std::optional<QString> targetDeviceID;

    QString displayName() const override;
    QString icon() const override { return QStringLiteral("arrow.up.arrow.down"); }
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return true; }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<ScrollWheelModeAction> fromJSONString(const QString& json);
};

} // namespace velmora
