#pragma once

#include "actions/ActionExecutable.h"
#include "actions/SystemSettingType.h"

#include <memory>

namespace velmora {

// The action of type systemSetting: one entry of the system-action catalogue.
// Stored as {"settingType":"<case name>"}.
class SystemSettingAction final : public ActionExecutable {
public:
    explicit SystemSettingAction(SystemSettingType settingType) : settingType_(settingType) {}

    SystemSettingType settingType() const { return settingType_; }

    QString displayName() const override;
    QString icon() const override;
    // Runs on the shared performer; keyboard entries without Accessibility or that cannot post, and
    // failed scripts, throw ActionError.
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return true; }
    QString toJSONString() const override;
    // The Space switch itself is the feedback.
    bool showsFeedback() const override;

    static std::shared_ptr<SystemSettingAction> fromJSONString(const QString& json);

private:
    SystemSettingType settingType_;
};

} // namespace velmora
