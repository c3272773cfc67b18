#pragma once

#include "core_kit/Error.h"

#include <QString>

namespace velmora {

// Errors of action execution and of the action editors.
class ActionError : public Error {
public:
    enum class Code {
        scriptExecutionFailed,
        applicationNotFound,
        notABrowser,
        invalidAction,
        inputSourceNotFound,
        invalidActionData,
        notPerformed // the effect cannot happen here; the message says why
    };

    static ActionError scriptExecutionFailed(QString message) {
        return ActionError(Code::scriptExecutionFailed, std::move(message));
    }
    static ActionError applicationNotFound() { return ActionError(Code::applicationNotFound); }
    static ActionError notABrowser() { return ActionError(Code::notABrowser); }
    static ActionError invalidAction() { return ActionError(Code::invalidAction); }
    static ActionError inputSourceNotFound() { return ActionError(Code::inputSourceNotFound); }
    static ActionError invalidActionData() { return ActionError(Code::invalidActionData); }
    static ActionError notPerformed(QString reason) {
        return ActionError(Code::notPerformed, std::move(reason));
    }

    Code code() const { return code_; }
    // The message of a failed script or Shortcuts run, or why an action was not performed; empty for
    // the other cases.
    const QString& message() const { return message_; }
    // "ActionError." followed by the case name: the stable id of the case.
    QString localizationKey() const;
    QString localizedDescription() const override;

    bool operator==(const ActionError& other) const {
        return code_ == other.code_ && message_ == other.message_;
    }

private:
    explicit ActionError(Code code, QString message = {}) : code_(code), message_(std::move(message)) {}
    Code code_;
    QString message_;
};

QString toString(ActionError::Code code);

} // namespace velmora
