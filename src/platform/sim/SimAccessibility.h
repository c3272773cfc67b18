#pragma once

#include "platform/AccessibilityMessaging.h"

#include <QHash>
#include <QMap>

#include <functional>
#include <mutex>

namespace velmora {

// A scriptable accessibility tree: elements with attributes, parents and children, scripted errors,
// and a record of every request. Thread-safe, since captures read it from their own queue.
class SimAccessibility final : public AccessibilityMessaging {
public:
    struct Node {
        QMap<QString, AccessibilityValue> attributes;
        QMap<QString, AccessibilityError> errors; // attribute -> error to answer
        std::vector<AccessibilityElement> children;
        std::optional<AccessibilityElement> parent;
    };

    // Adds an element (its "AXParent" and the parent's children are kept in step).
    AccessibilityElement add(qint32 pid, const QString& address, const QString& role,
                             std::optional<AccessibilityElement> parent = std::nullopt);
    void set(const AccessibilityElement& element, const QString& name, AccessibilityValue value);
    void fail(const AccessibilityElement& element, const QString& name, AccessibilityError error);
    void setHit(std::optional<AccessibilityElement> element) { hit_ = std::move(element); }
    void setTrusted(bool trusted) { trusted_ = trusted; }
    void setEnableResult(AccessibilityError error) { enableResult_ = error; }
    void setTimeoutResult(AccessibilityError error) { timeoutResult_ = error; }
    // What an edit of an element's text answers; each edit is recorded as "replace <location>+<length>
    // <text> @ address".
    void setEditResult(AccessibilityTextEdit result) { editResult_ = result; }
    // What every range's box answers; each is recorded as "bounds @ address".
    void setRangeBounds(AccessibilityAnswer<QRectF> answer) { rangeBounds_ = std::move(answer); }
    // Runs before every request (e.g. to move a test clock or cancel a capture).
    void setOnRequest(std::function<void()> hook) { onRequest_ = std::move(hook); }

    int requestCount() const;
    std::vector<QString> requests() const; // "attribute AXRole @ address", ...
    std::vector<float> timeouts() const;

    bool isTrusted() override { return trusted_; }
    AccessibilityAnswer<AccessibilityElement> findApplication(qint32 processID) override;
    AccessibilityError setTimeout(const AccessibilityElement& element, float seconds) override;
    AccessibilityAnswer<AccessibilityValue> attribute(const AccessibilityElement& element,
                                                      const QString& name) override;
    AccessibilityAnswer<AccessibilityValue> parameter(const AccessibilityElement& element,
                                                      const QString& name,
                                                      const AccessibilityValue& parameter) override;
    AccessibilityAnswer<std::vector<AccessibilityValue>> children(const AccessibilityElement& element,
                                                                  int maximum) override;
    AccessibilityAnswer<AccessibilityValue> hit(const AccessibilityElement& application,
                                                QPointF point) override;
    AccessibilityError enableAccessibility(const AccessibilityElement& application,
                                           const QString& name) override;
    AccessibilityTextEdit replaceText(const AccessibilityElement& element, const AccessibilityRange& range,
                                      const QString& expected, const QString& text) override;
    AccessibilityAnswer<QRectF> rangeBoundsInWindow(const AccessibilityElement& element,
                                                    const AccessibilityRange& range) override;

private:
    void record(const QString& request);

    mutable std::mutex mutex_;
    QHash<AccessibilityElement, Node> nodes_;
    std::optional<AccessibilityElement> hit_;
    bool trusted_ = true;
    AccessibilityError enableResult_ = AccessibilityError::success;
    AccessibilityError timeoutResult_ = AccessibilityError::success;
    AccessibilityTextEdit editResult_ = AccessibilityTextEdit::notEditable;
    AccessibilityAnswer<QRectF> rangeBounds_{AccessibilityError::notImplemented, {}};
    std::function<void()> onRequest_;
    std::vector<QString> requests_;
    std::vector<float> timeouts_;
};

} // namespace velmora
