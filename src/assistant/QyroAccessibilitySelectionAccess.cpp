/*
 * Puts accessibility questions to one process and turns the answers into checked values. Once the
 * application element has been looked up, each question passes beginCall, which charges the budget
 * and sets the time-out on the element before anything is sent. Errors in the answers go to
 * noteError, and the first serious one is kept in terminalFailure_, which makes beginCall refuse
 * from then on. The typed readers build on attribute() and its cache, while elements and text are
 * filtered by owner and size before they are handed out.
 */
#include "assistant/QyroAccessibilitySelectionAccess.h"

namespace velmora {

namespace {

// The second half of a surrogate pair: a cut directly before such a unit would split one character
// in two.
bool isLowSurrogate(QChar c) {
    return c.unicode() >= 0xDC00 && c.unicode() <= 0xDFFF;
}

} // namespace

QyroAccessibilitySelectionAccess::QyroAccessibilitySelectionAccess(qint32 processID,
                                                                   AccessibilityMessaging& messaging,
                                                                   QyroAXReadBudget& budget, QPointF pointer)
    : processID_(processID), messaging_(messaging), budget_(budget), application_{processID, QString()},
      pointer_(pointer) {
    // An answer that takes several questions is charged question by question.
    messaging_.setFurtherCalls([this] { return budget_.chargeTime(); });
    // Runs after setFurtherCalls, so the callback is already in place during the search. If
    // nothing is found, application_ keeps the plain element made from the process ID, and
    // application() still returns something usable as a target.
    findApplication();
}

// The callback captures `this`, and messaging_ is only referenced here and may live on, so the
// callback has to be removed before this object goes.
QyroAccessibilitySelectionAccess::~QyroAccessibilitySelectionAccess() {
    messaging_.setFurtherCalls({});
}

// Asked of the accessibility service, not of the application: charged to the time, not to the calls.
// Its own time-out, or it would wait as long as the last call of another capture might (a few
// milliseconds, once that capture's time ran out), and a look after a slow one would find no
// application. One not found in time is a look out of time, made again patiently.
void QyroAccessibilitySelectionAccess::findApplication() {
    const std::optional<float> timeout = budget_.chargeTime();
    if (!timeout) return;
    if (const AccessibilityError error = messaging_.setTimeout(application_, *timeout);
        error != AccessibilityError::success) {
        noteError(error);
        return;
    }
    const AccessibilityAnswer<AccessibilityElement> found = messaging_.findApplication(processID_);
    noteError(found.error);
    if (found.error == AccessibilityError::success && found.value) application_ = *found.value;
}

// The first failure is kept: a time-out that follows a denied permission does not replace it.
// Errors other than these three leave the capture running, so an unsupported attribute costs one
// answer and no more.
void QyroAccessibilitySelectionAccess::noteError(AccessibilityError error) {
    if (terminalFailure_) return;
    if (error == AccessibilityError::invalidElement) terminalFailure_ = QyroSelectionFailure::unavailable;
    if (error == AccessibilityError::cannotComplete) terminalFailure_ = QyroSelectionFailure::timedOut;
    if (error == AccessibilityError::apiDisabled) terminalFailure_ = QyroSelectionFailure::permissionDenied;
}

// Must return true before a question is sent. The charge comes before setTimeout, so a call is
// counted even if setting the time-out then fails.
bool QyroAccessibilitySelectionAccess::beginCall(const AccessibilityElement& element) {
    if (terminalFailure_) return false;
    const std::optional<float> timeout = budget_.charge();
    if (!timeout) return false;
    const AccessibilityError error = messaging_.setTimeout(element, *timeout);
    if (error != AccessibilityError::success) {
        noteError(error);
        return false;
    }
    // A cancellation may have come in while the time-out was being set; the call stays charged,
    // but the question is not sent.
    return !budget_.isCancelled();
}

std::optional<AccessibilityValue>
QyroAccessibilitySelectionAccess::attribute(const QString& name, const AccessibilityElement& element) {
    // Checked ahead of the cache, so that even answers already held are withheld once the capture
    // is cancelled, out of time or failed.
    if (budget_.isSpent() || terminalFailure_) return std::nullopt;
    if (const auto entry = cache_.constFind(element); entry != cache_.constEnd())
        if (const auto cached = entry->constFind(name); cached != entry->constEnd()) return *cached;
    if (!beginCall(element)) return std::nullopt;
    const AccessibilityAnswer<AccessibilityValue> answer = messaging_.attribute(element, name);
    noteError(answer.error);
    std::optional<AccessibilityValue> value;
    if (answer.error == AccessibilityError::success && answer.value &&
        !std::holds_alternative<std::monostate>(*answer.value))
        value = answer.value;
    // Errors and empty values are stored as nullopt, so asking again for a missing attribute costs
    // no further call. A question refused by beginCall returned earlier and leaves no entry,
    // because nothing was learned about the attribute.
    cache_[element].insert(name, value);
    return value;
}

// Not cached, as the answer depends on the parameter too. Unlike attribute(), it passes an empty
// variant through on success; string() drops that because it holds no QString.
std::optional<AccessibilityValue> QyroAccessibilitySelectionAccess::parameterizedAttribute(
    const QString& name, const AccessibilityElement& element, const AccessibilityValue& parameter) {
    if (!beginCall(element)) return std::nullopt;
    const AccessibilityAnswer<AccessibilityValue> answer = messaging_.parameter(element, name, parameter);
    noteError(answer.error);
    if (answer.error != AccessibilityError::success) return std::nullopt;
    return answer.value;
}

std::optional<QRectF>
QyroAccessibilitySelectionAccess::rangeBoundsInWindow(const AccessibilityRange& range,
                                                      const AccessibilityElement& element) {
    if (budget_.isSpent() || !beginCall(element)) return std::nullopt;
    const AccessibilityAnswer<QRectF> answer = messaging_.rangeBoundsInWindow(element, range);
    noteError(answer.error);
    return answer.error == AccessibilityError::success ? answer.value : std::nullopt;
}

// The messaging call returns a plain bool, so there is no error to note, and false means either
// "not editable" or "not asked".
bool QyroAccessibilitySelectionAccess::isTextEditable(const AccessibilityElement& element) {
    return !budget_.isSpent() && beginCall(element) && messaging_.isTextEditable(element);
}

// A limit below 1 returns before a call is charged. Values that are not elements of this process
// are dropped afterwards, so the result can be shorter than the limit even when more children
// exist.
std::vector<AccessibilityElement>
QyroAccessibilitySelectionAccess::children(const AccessibilityElement& element, int limit) {
    if (limit < 1 || !beginCall(element)) return {};
    const auto answer = messaging_.children(element, limit);
    noteError(answer.error);
    if (answer.error != AccessibilityError::success || !answer.value) return {};
    std::vector<AccessibilityElement> own;
    for (const AccessibilityValue& child : *answer.value)
        if (const auto owned = ownElement(child)) own.push_back(*owned);
    return own;
}

// The hit test is addressed to application_, yet its answer still goes through ownElement, so an
// element belonging to another process under the pointer gives nothing.
std::optional<AccessibilityElement> QyroAccessibilitySelectionAccess::elementAtPointer() {
    if (!beginCall(application_)) return std::nullopt;
    const AccessibilityAnswer<AccessibilityValue> answer = messaging_.hit(application_, pointer_);
    noteError(answer.error);
    if (answer.error != AccessibilityError::success) return std::nullopt;
    return ownElement(answer.value);
}

std::optional<AccessibilityElement>
QyroAccessibilitySelectionAccess::ownElement(const std::optional<AccessibilityValue>& value) const {
    if (!value) return std::nullopt;
    const auto* element = std::get_if<AccessibilityElement>(&*value);
    if (!element || element->processID != processID_) return std::nullopt;
    return *element;
}

// An attribute that is absent and one of another type both give nullopt, which callers must keep
// apart from a real false.
std::optional<bool> QyroAccessibilitySelectionAccess::boolAttribute(const QString& name,
                                                                    const AccessibilityElement& element) {
    const auto value = attribute(name, element);
    if (!value) return std::nullopt;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag;
    return std::nullopt;
}

std::optional<QString> QyroAccessibilitySelectionAccess::textAttribute(const QString& name,
                                                                       const AccessibilityElement& element) {
    const auto value = attribute(name, element);
    if (!value) return std::nullopt;
    if (const auto* text = std::get_if<QString>(&*value)) return *text;
    return std::nullopt;
}

// Matches part of the name in any case, so a subrole such as "AXSecureTextField" is enough. The
// role is asked first, and a match there saves the second question.
bool QyroAccessibilitySelectionAccess::isSecure(const AccessibilityElement& element) {
    for (const QString& name : {QStringLiteral("AXRole"), QStringLiteral("AXSubrole")}) {
        const auto text = textAttribute(name, element);
        if (text && text->contains(QLatin1String("secure"), Qt::CaseInsensitive)) return true;
    }
    return false;
}

// Text over the limit does more than return nothing: it ends the capture with tooLong, unless an
// earlier failure is already recorded.
std::optional<QString>
QyroAccessibilitySelectionAccess::string(const std::optional<AccessibilityValue>& value) {
    if (!value) return std::nullopt;
    const auto* text = std::get_if<QString>(&*value);
    if (!text || budget_.isSpent()) return std::nullopt;
    if (text->size() > maxTextUnits) {
        if (!terminalFailure_) terminalFailure_ = QyroSelectionFailure::tooLong;
        return std::nullopt;
    }
    return *text;
}

// A negative location or length counts as no range, while a length of zero, a bare caret, is
// passed on.
std::optional<AccessibilityRange>
QyroAccessibilitySelectionAccess::selectedTextRange(const AccessibilityElement& element) {
    const auto value = attribute(QStringLiteral("AXSelectedTextRange"), element);
    if (!value) return std::nullopt;
    const auto* range = std::get_if<AccessibilityRange>(&*value);
    if (!range || range->location < 0 || range->length < 0) return std::nullopt;
    return *range;
}

// Asks the application for the range first, then falls back to cutting it out of the whole
// AXValue. If string() has just set tooLong, the fallback stops at its first attribute() call.
std::optional<QString> QyroAccessibilitySelectionAccess::stringForRange(const AccessibilityRange& range,
                                                                        const AccessibilityElement& element) {
    if (auto text = string(parameterizedAttribute(QStringLiteral("AXStringForRange"), element, range)))
        return text;
    if (budget_.isSpent() || range.length < 1 || range.length > maxTextUnits) return std::nullopt;
    const auto count = attribute(QStringLiteral("AXNumberOfCharacters"), element);
    const auto* characters = count ? std::get_if<qint64>(&*count) : nullptr;
    // The count is read before the value so that a huge document is turned away without its text
    // being transferred.
    if (!characters || *characters < 1 || *characters > maxTextUnits) return std::nullopt;
    const auto value = attribute(QStringLiteral("AXValue"), element);
    const auto* text = value ? std::get_if<QString>(&*value) : nullptr;
    if (!text) return std::nullopt;
    // Count and text come from separate answers and need not agree, so the text is measured again.
    if (text->size() > maxTextUnits) {
        if (!terminalFailure_) terminalFailure_ = QyroSelectionFailure::tooLong;
        return std::nullopt;
    }
    const qint64 length = text->size();
    // Subtracting avoids the overflow that location + length could cause with extreme values. For
    // 10 units and location 8, a length of 3 is refused because only 2 remain.
    if (range.location < 0 || range.location >= length || range.length > length - range.location)
        return std::nullopt;
    // Neither edge may fall inside a surrogate pair. If units 1 and 2 of a text form one emoji, a
    // range at 2 is refused, as is location 0 with length 2, whose end is 2; location 1 with
    // length 2 passes. The end is inspected only when it lies before the end of the text, where
    // at() is valid.
    if (isLowSurrogate(text->at(range.location))) return std::nullopt;
    const qint64 end = range.location + range.length;
    if (end < length && isLowSurrogate(text->at(end))) return std::nullopt;
    return text->mid(range.location, range.length);
}

// An application that does not know the attribute counts as success, since noteError ignores those
// two errors and the capture can go on. True therefore does not prove that the attribute was
// switched on.
bool QyroAccessibilitySelectionAccess::enableApplicationAttribute(const QString& name) {
    if (!beginCall(application_)) return false;
    const AccessibilityError error = messaging_.enableAccessibility(application_, name);
    noteError(error);
    return error == AccessibilityError::success || error == AccessibilityError::attributeUnsupported ||
           error == AccessibilityError::notImplemented;
}

} // namespace velmora
