#pragma once

#include "platform/BrowserAccessibility.h"

#include <QDBusConnection>
#include <QObject>

#include <map>
#include <memory>
#include <mutex>

namespace velmora {

class AtspiEventRelay;

// Browser windows read through AT-SPI over D-Bus: the accessibility bus (AT_SPI_BUS_ADDRESS, else
// the one org.a11y.Bus names), the application whose connection belongs to the browser's process,
// its active frame, and the address of its web documents (Firefox names it "DocURL", Chromium "URI").
// Every call waits at most 0.3 s.
class AtspiBrowserAccessibility final : public BrowserAccessibility {
public:
    static constexpr int callTimeoutMs = 300;
    static constexpr int statusNoAccessibilityBus = -1;
    static constexpr int statusNoApplication = -2;

    explicit AtspiBrowserAccessibility(QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~AtspiBrowserAccessibility() override;

    int observe(std::int64_t pid, NotificationHandler handler) override;
    void stopObserving() override;
    void requestAccessibility(std::int64_t pid) override;

    std::optional<AccessibleElement> focusedWindow(std::int64_t pid) override;
    std::optional<AccessibleElement> focusedElement(const AccessibleElement& window) override;
    std::optional<QString> url(const AccessibleElement& element) override;
    bool isShown(const AccessibleElement& element) override;
    std::vector<AccessibleElement> children(const AccessibleElement& element) override;

    // Asks org.a11y.Bus on `sessionBus` from now on (a session bus connected again after a loss): the
    // accessibility bus and its applications are found again at the next read.
    void useSessionBus(QDBusConnection sessionBus);

private:
    std::optional<QDBusConnection> accessibilityBus();
    std::optional<QString> applicationOf(std::int64_t pid);

    QDBusConnection sessionBus_;
    std::mutex mutex_;
    std::optional<QDBusConnection> bus_;
    bool busStale_ = false;
    std::map<std::int64_t, QString> applications_; // process id -> its connection on the bus
    std::unique_ptr<AtspiEventRelay> relay_;
    QString observedApplication_;
};

} // namespace velmora
