#include "actions/ActionError.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// English texts behind the keys; a key without a translation reads as these.
const char* englishText(ActionError::Code code) {
    switch (code) {
    case ActionError::Code::scriptExecutionFailed:
        return "Script execution failed: %1";
    case ActionError::Code::applicationNotFound:
        return "App not found";
    case ActionError::Code::notABrowser:
        return "Frontmost app is not a browser";
    case ActionError::Code::invalidAction:
        return "Invalid action";
    case ActionError::Code::inputSourceNotFound:
        return "Input source not found";
    case ActionError::Code::invalidActionData:
        return "Invalid action data";
    case ActionError::Code::notPerformed:
        return "Not performed: %1";
    }
    return "";
}

} // namespace

QString toString(ActionError::Code code) {
    switch (code) {
    case ActionError::Code::scriptExecutionFailed:
        return QStringLiteral("scriptExecutionFailed");
    case ActionError::Code::applicationNotFound:
        return QStringLiteral("applicationNotFound");
    case ActionError::Code::notABrowser:
        return QStringLiteral("notABrowser");
    case ActionError::Code::invalidAction:
        return QStringLiteral("invalidAction");
    case ActionError::Code::inputSourceNotFound:
        return QStringLiteral("inputSourceNotFound");
    case ActionError::Code::invalidActionData:
        return QStringLiteral("invalidActionData");
    case ActionError::Code::notPerformed:
        return QStringLiteral("notPerformed");
    }
    return {};
}

QString ActionError::localizationKey() const {
    return QStringLiteral("ActionError.") + toString(code_);
}

QString ActionError::localizedDescription() const {
    const QByteArray key = localizationKey().toLatin1();
    QString text = QCoreApplication::translate("ActionError", key.constData());
    if (text == localizationKey()) text = QString::fromLatin1(englishText(code_));
    if (code_ == Code::scriptExecutionFailed || code_ == Code::notPerformed) return text.arg(message_);
    return text;
}

} // namespace velmora
