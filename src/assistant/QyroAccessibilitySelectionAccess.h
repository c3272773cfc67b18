#pragma once

#include "assistant/QyroAXReadBudget.h"
#include "assistant/QyroSelection.h"
#include "platform/AccessibilityMessaging.h"

#include <QHash>

#include <optional>
#include <vector>

namespace velmora {

// Every accessibility question of one capture: each call charged to the budget with its own
// time-out, plain attributes cached (also their absence), three errors ending the capture for good,
// and no text over 80,000 UTF-16 units handed out. Used on the capture queue only.
class QyroAccessibilitySelectionAccess final {
public:
    static constexpr qint64 maxTextUnits = 80'000;

    QyroAccessibilitySelectionAccess(qint32 processID, AccessibilityMessaging& messaging,
                                     QyroAXReadBudget& budget, QPointF pointer);
    ~QyroAccessibilitySelectionAccess();
    QyroAccessibilitySelectionAccess(const QyroAccessibilitySelectionAccess&) = delete;
    QyroAccessibilitySelectionAccess& operator=(const QyroAccessibilitySelectionAccess&) = delete;

    qint32 processID() const { return processID_; }
    const AccessibilityElement& application() const { return application_; }
    QyroAXReadBudget& budget() { return budget_; }
    const std::optional<QyroSelectionFailure>& terminalFailure() const { return terminalFailure_; }

    std::optional<AccessibilityValue> attribute(const QString& name, const AccessibilityElement& element);
    std::optional<AccessibilityValue> parameterizedAttribute(const QString& name,
                                                             const AccessibilityElement& element,
                                                             const AccessibilityValue& parameter);
    std::vector<AccessibilityElement> children(const AccessibilityElement& element, int limit);
    std::optional<AccessibilityElement> elementAtPointer();
    bool isSecure(const AccessibilityElement& element);
    std::optional<QString> string(const std::optional<AccessibilityValue>& value);
    std::optional<AccessibilityRange> selectedTextRange(const AccessibilityElement& element);
    std::optional<QString> stringForRange(const AccessibilityRange& range,
                                          const AccessibilityElement& element);
    bool enableApplicationAttribute(const QString& name);
    // The range's box in its window, while the budget lasts; its absence ends nothing.
    std::optional<QRectF> rangeBoundsInWindow(const AccessibilityRange& range,
                                              const AccessibilityElement& element);
    // Whether the element takes edits of its text, while the budget lasts (else: no).
    bool isTextEditable(const AccessibilityElement& element);

    // An element value of this process, else nothing.
    std::optional<AccessibilityElement> ownElement(const std::optional<AccessibilityValue>& value) const;
    std::optional<bool> boolAttribute(const QString& name, const AccessibilityElement& element);
    std::optional<QString> textAttribute(const QString& name, const AccessibilityElement& element);

private:
    void findApplication();
    bool beginCall(const AccessibilityElement& element);
    void noteError(AccessibilityError error);

    qint32 processID_;
    AccessibilityMessaging& messaging_;
    QyroAXReadBudget& budget_;
    AccessibilityElement application_;
    QPointF pointer_;
    QHash<AccessibilityElement, QHash<QString, std::optional<AccessibilityValue>>> cache_;
    std::optional<QyroSelectionFailure> terminalFailure_;
};

} // namespace velmora
