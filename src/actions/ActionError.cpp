/*
 * Turns an error code into a stable key and a translated description. The key is built from the
 * case name and does not change with the language; the description looks up the English text and
 * then fills in the message where the text has a place for it. A new code needs a case in both
 * switches, and a place in the description's condition if its text holds %1.
 */
#include "actions/ActionError.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// The English texts, also the translation sources.
const char* englishText(ActionError::Code code) {
    // The macro only marks the text for extraction and returns it unchanged; the lookup happens on
    // each call for a description.
    switch (code) {
    case ActionError::Code::scriptExecutionFailed:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "Script execution failed: %1");
    case ActionError::Code::applicationNotFound:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "App not found");
    case ActionError::Code::notABrowser:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "Frontmost app is not a browser");
    case ActionError::Code::invalidAction:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "Invalid action");
    case ActionError::Code::inputSourceNotFound:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "Input source not found");
    case ActionError::Code::invalidActionData:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "Invalid action data");
    case ActionError::Code::notPerformed:
        return QT_TRANSLATE_NOOP("velmora::ActionError", "Not performed: %1");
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
    // The context must match the one in the macros, or no translation is found and the English
    // text comes back.
    const QString text = QCoreApplication::translate("velmora::ActionError", englishText(code_));
    // Filled in after the lookup, since the text with %1 is what translations are keyed by:
    // message "timeout" gives "Script execution failed: timeout".
    if (code_ == Code::scriptExecutionFailed || code_ == Code::notPerformed) return text.arg(message_);
    return text;
}

} // namespace velmora
