#pragma once

#include "platform/AccessibilityMessaging.h"
#include "platform/linux/AtspiActiveApplications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

// Reads other applications through AT-SPI on the accessibility bus (its address from the
// AT_SPI_BUS_ADDRESS variable, else from the session bus's org.a11y.Bus, asked again whenever that
// name changes owner: the bus often starts after login). AT-SPI's roles, states and
// text interface are answered in the capture's attribute vocabulary. The focused element of an
// application is the showing element of its active window whose state set holds "focused" (AT-SPI
// has no direct query). Not offered: text-marker ranges. Calls block for at most the time-out set
// before them; they are made from the capture's queue.
class AtspiAccessibility final : public AccessibilityMessaging {
public:
    // `session`: where org.a11y.Bus is asked and watched; the session bus unless given.
    explicit AtspiAccessibility(std::optional<QDBusConnection> session = std::nullopt);
    ~AtspiAccessibility() override;

    bool isTrusted() override;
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
    void setFurtherCalls(std::function<std::optional<float>()> nextCall) override;
    AccessibilityAnswer<QRectF> rangeBoundsInWindow(const AccessibilityElement& element,
                                                    const AccessibilityRange& range) override;
    bool isTextEditable(const AccessibilityElement& element) override;
    AccessibilityTextEdit replaceText(const AccessibilityElement& element, const AccessibilityRange& range,
                                      const QString& expected, const QString& text) override;

    // The children read from one answer: an application may list any number.
    static constexpr std::size_t maxChildrenRead = 256;

    void observeTrustChanges(std::function<void()> observer) override;
    std::optional<qint32> activeApplicationProcess(const QString& appId, const QString& windowTitle) override;
    // Asks and watches org.a11y.Bus on `session` from now on (a session bus connected again after a
    // loss), and finds the accessibility bus again through it. Main thread.
    void useSessionBus(QDBusConnection session);

    // "bus-name|/object/path" <-> element parts.
    static QString address(const QString& service, const QString& path);

private:
    struct Reply {
        AccessibilityError error = AccessibilityError::failure;
        QDBusMessage message;
    };
    std::optional<QDBusConnection> connection();
    // A reply of another signature than `signature` is a failure: its arguments are never read.
    // `timeoutMs`: this call's own time-out; the one set before it where negative.
    Reply call(const AccessibilityElement& element, const QString& interface, const QString& method,
               const char* signature, const QVariantList& arguments = {}, int timeoutMs = -1);
    // The property's value (unwrapped from its variant) when it has the D-Bus type `signature`.
    Reply property(const AccessibilityElement& element, const QString& interface, const QString& name,
                   const char* signature);
    std::optional<quint64> states(const AccessibilityElement& element, AccessibilityError& error);
    AccessibilityAnswer<AccessibilityValue> role(const AccessibilityElement& element, bool subrole);
    AccessibilityAnswer<AccessibilityValue> selectedText(const AccessibilityElement& element, bool rangeOnly);
    AccessibilityAnswer<AccessibilityValue> text(const AccessibilityElement& element, int start, int end);
    AccessibilityAnswer<AccessibilityValue> activeWindow(const AccessibilityElement& application);
    AccessibilityAnswer<AccessibilityValue> focusedElement(const AccessibilityElement& application);
    // A Text call answered "unknown object" by an element that still exists: the element simply has
    // no text (toolkits answer so for interfaces an object lacks).
    AccessibilityError textError(const AccessibilityElement& element, AccessibilityError error);
    std::vector<AccessibilityElement> childElements(const AccessibilityElement& element,
                                                    AccessibilityError& error,
                                                    std::size_t maximum = maxChildrenRead);
    // Whether a further question of one answer may be asked, its time-out set.
    bool mayCallFurther();

    void busOwnerChanged();

    QDBusConnection session_;
    std::unique_ptr<QDBusServiceWatcher> busWatcher_;
    std::function<void()> trustObserver_;
    std::unique_ptr<AtspiActiveApplications> active_; // main thread
    std::mutex mutex_;
    std::optional<QString> busAddress_;
    std::atomic<bool> busChanged_{false};
    QString connectionName_;
    std::atomic<int> timeoutMs_{40};
    std::function<std::optional<float>()> furtherCalls_;
    std::thread::id furtherCallsThread_;
};

} // namespace velmora
