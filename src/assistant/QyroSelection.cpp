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

QString withoutInsertedFormatCharacters(QString text) {
    text.removeIf([](QChar c) { return c == QChar(0xFEFF) || c == QChar(0x200B) || c == QChar(0x2060); });
    return text;
}

bool holdsEmbeddedObjects(const QString& text) {
    return text.contains(QChar(QChar::ObjectReplacementCharacter));
}

} // namespace velmora
