#pragma once

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

// One accessible object of another application: its process and an address the service understands
// (on Linux the AT-SPI bus name and object path).
struct AccessibilityElement {
    qint32 processID = 0;
    QString address;

    bool operator==(const AccessibilityElement&) const = default;
};

inline size_t qHash(const AccessibilityElement& element, size_t seed = 0) {
    return qHashMulti(seed, element.processID, element.address);
}

// A character range of a text element, in UTF-16 units.
struct AccessibilityRange {
    qint64 location = 0;
    qint64 length = 0;
    bool operator==(const AccessibilityRange&) const = default;
};

// Results of an accessibility request, with the meanings the selection capture relies on.
enum class AccessibilityError {
    success = 0,
    failure = -25200,
    invalidElement = -25202, // the element is gone
    cannotComplete = -25204, // the application did not answer in time
    attributeUnsupported = -25205,
    notImplemented = -25208,
    apiDisabled = -25211, // accessibility is off or not permitted
    noValue = -25212,
};

// What an attribute holds. A text is a string; integers and reals stay apart as the platform gave them.
using AccessibilityValue =
    std::variant<std::monostate, QString, qint64, double, bool, AccessibilityRange, AccessibilityElement>;

// What an edit of another application's text came to.
enum class AccessibilityTextEdit {
    replaced,    // the element now holds the new text where the range was
    textChanged, // the range no longer holds the text it was to replace: nothing was edited
    notEditable, // the element takes no edits (read-only, or no editable-text interface)
    failed,      // the application refused or did not answer; the text may be as before
};

template <class T> struct AccessibilityAnswer {
    AccessibilityError error = AccessibilityError::noValue;
    std::optional<T> value;
};

// The requests a selection capture makes of another application, in the vocabulary of its
// attributes ("AXRole", "AXSelectedText", "AXParent"...). Calls are synchronous and made on the
// capture's own queue; each is bounded by the time-out set just before it.
class AccessibilityMessaging {
public:
    virtual ~AccessibilityMessaging() = default;
    virtual bool isTrusted() = 0;
    // The application element of a process, bounded by the time-out set just before it, or why the
    // service did not say (cannotComplete: not in time; noValue: no application of that process).
    virtual AccessibilityAnswer<AccessibilityElement> findApplication(qint32 processID) = 0;
    // The same where only the element matters: an element no request can reach when none was found.
    AccessibilityElement applicationElement(qint32 processID) {
        return findApplication(processID).value.value_or(AccessibilityElement{processID, QString()});
    }
    virtual AccessibilityError setTimeout(const AccessibilityElement& element, float seconds) = 0;
    virtual AccessibilityAnswer<AccessibilityValue> attribute(const AccessibilityElement& element,
                                                              const QString& name) = 0;
    virtual AccessibilityAnswer<AccessibilityValue> parameter(const AccessibilityElement& element,
                                                              const QString& name,
                                                              const AccessibilityValue& parameter) = 0;
    virtual AccessibilityAnswer<std::vector<AccessibilityValue>> children(const AccessibilityElement& element,
                                                                          int maximum) = 0;
    // `point` in screen coordinates with the origin at the top-left of the primary screen.
    virtual AccessibilityAnswer<AccessibilityValue> hit(const AccessibilityElement& application,
                                                        QPointF point) = 0;
    virtual AccessibilityError enableAccessibility(const AccessibilityElement& application,
                                                   const QString& name) = 0;
    // An answer that takes the application several questions (the focused window or element, the
    // element at a point) asks `nextCall`, on the thread that set it, before each question after the
    // first: the time-out of that question, or nothing to end the answer there ("cannot complete").
    // Unset, the time-out set before the request holds for each of its questions.
    virtual void setFurtherCalls(std::function<std::optional<float>()> nextCall) {
        static_cast<void>(nextCall);
    }
    // The box of a text range relative to the top-level window the element shows in, where the toolkit
    // gives window coordinates (a Wayland client knows no others).
    virtual AccessibilityAnswer<QRectF> rangeBoundsInWindow(const AccessibilityElement& element,
                                                            const AccessibilityRange& range) {
        (void)element, (void)range;
        return {AccessibilityError::notImplemented, {}};
    }
    // Whether the element takes edits of its text through accessibility.
    virtual bool isTextEditable(const AccessibilityElement& element) {
        (void)element;
        return false;
    }
    // Puts `text` in place of the range, which must still hold `expected`. Replaced only once the
    // element is read back holding `text` there.
    virtual AccessibilityTextEdit replaceText(const AccessibilityElement& element,
                                              const AccessibilityRange& range, const QString& expected,
                                              const QString& text) {
        (void)element, (void)range, (void)expected, (void)text;
        return AccessibilityTextEdit::notEditable;
    }
    // Where the desktop names the application in front only by its id (and the title of its window,
    // where known): the process of the application of that name, or whose window of that title, the
    // accessibility service saw active last; nothing when it cannot tell. Main thread; answered from
    // what the service already said, without asking it.
    virtual std::optional<qint32> activeApplicationProcess(const QString& appId, const QString& windowTitle) {
        static_cast<void>(appId);
        static_cast<void>(windowTitle);
        return std::nullopt;
    }
    // `observer` runs on the main thread whenever isTrusted() may answer otherwise (the accessibility
    // service came or went); a platform that never tells never calls it.
    virtual void observeTrustChanges(std::function<void()> observer) { (void)observer; }
};

} // namespace velmora
