#pragma once

#include "actions/ActionExecutable.h"

#include <memory>

namespace velmora {

// The action of type customScript: a user-written AppleScript run on every trigger.
// Stored as {"scriptName":...,"scriptContent":...}; both members required.
struct CustomScriptAction final : public ActionExecutable {
    CustomScriptAction(QString scriptName, QString scriptContent)
        : scriptName(std::move(scriptName)), scriptContent(std::move(scriptContent)) {}

    QString scriptName;    // the user's label, also the display name
    QString scriptContent; // AppleScript source

    QString displayName() const override { return scriptName; }
    QString icon() const override { return QStringLiteral("applescript"); }
    // Runs off the main thread (30 s time-out); errors throw ActionError::scriptExecutionFailed.
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return !scriptName.isEmpty() && !scriptContent.isEmpty(); }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<CustomScriptAction> fromJSONString(const QString& json);
};

} // namespace velmora
