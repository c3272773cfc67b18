#pragma once

#include "platform/AccessibilityMessaging.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace velmora {

enum class QyroSelectionSource { selectedText, textMarker, selectedRange, browserScript, primarySelection };
QString toString(QyroSelectionSource source);

enum class QyroSelectionFailure {
    permissionDenied,
    unavailable,
    noSelection,
    secureInput,
    tooLong,
    timedOut,
    busy,
    browserPermissionRequired,
    browserJavaScriptDisabled,
    browserUnsupported,
    browserScriptFailed
};
QString toString(QyroSelectionFailure failure);
// The failures after which the selection monitor tries again.
bool isTransient(QyroSelectionFailure failure);

// One captured selection. Equal when process, element, text and range are equal.
struct QyroSelectionSnapshot {
    qint32 processID = 0;
    quint64 elementID = 0;
    QString text;
    std::optional<AccessibilityRange> range;
    QyroSelectionSource source = QyroSelectionSource::selectedText;
    // Where accessibility found it: the element and the range's box in its window (where given).
    std::optional<AccessibilityElement> element = std::nullopt;
    std::optional<QRectF> boundsInWindow = std::nullopt;
    // The element takes edits of its text through accessibility.
    bool textEditable = false;

    bool operator==(const QyroSelectionSnapshot& other) const {
        return processID == other.processID && elementID == other.elementID && text == other.text &&
               range == other.range;
    }
};

// An application instance: a relaunch with a reused process number is another application.
struct QyroSelectionApplication {
    qint32 processID = 0;
    std::optional<QString> bundleID;
    std::optional<QDateTime> launchDate;

    bool operator==(const QyroSelectionApplication&) const = default;
};

// The text without the zero-width format characters browsers insert into what they expose
// (U+FEFF after an emoji, U+200B, U+2060); joiners, which shape the text, are kept.
QString withoutInsertedFormatCharacters(QString text);
// Whether the text stands for child elements by U+FFFC, the embedded-object character, rather than
// holding their text.
bool holdsEmbeddedObjects(const QString& text);

using QyroSelectionCaptureResult = std::variant<QyroSelectionSnapshot, QyroSelectionFailure>;

} // namespace velmora
