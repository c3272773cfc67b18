#include "assistant/QyroSelection.h"

namespace velmora {

QString toString(QyroSelectionSource source) {
    switch (source) {
    case QyroSelectionSource::selectedText:
        return QStringLiteral("selectedText");
    case QyroSelectionSource::textMarker:
        return QStringLiteral("textMarker");
    case QyroSelectionSource::selectedRange:
        return QStringLiteral("selectedRange");
    case QyroSelectionSource::browserScript:
        return QStringLiteral("browserScript");
    case QyroSelectionSource::primarySelection:
        return QStringLiteral("primarySelection");
    }
    return {};
}

QString toString(QyroSelectionFailure failure) {
    static const char* const names[] = {"permissionDenied",
                                        "unavailable",
                                        "noSelection",
                                        "secureInput",
                                        "tooLong",
                                        "timedOut",
                                        "busy",
                                        "browserPermissionRequired",
                                        "browserJavaScriptDisabled",
                                        "browserUnsupported",
                                        "browserScriptFailed"};
    return QString::fromLatin1(names[static_cast<int>(failure)]);
}

bool isTransient(QyroSelectionFailure failure) {
    return failure == QyroSelectionFailure::unavailable || failure == QyroSelectionFailure::noSelection ||
           failure == QyroSelectionFailure::timedOut || failure == QyroSelectionFailure::busy;
}

} // namespace velmora
