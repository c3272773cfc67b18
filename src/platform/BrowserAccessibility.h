#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// One element of another application's accessibility tree, compared by value.
struct AccessibleElement {
    QString service; // who serves it
    QString path;    // which object
    bool operator==(const AccessibleElement&) const = default;
};

// What the browser context service needs of the accessibility tree of a browser process.
class BrowserAccessibility {
public:
    // The names handed to the notification handler.
    static constexpr const char* focusedWindowChanged = "focusedWindowChanged";
    static constexpr const char* windowCreated = "windowCreated";
    static constexpr const char* focusChanged = "focusChanged";
    static constexpr const char* titleChanged = "titleChanged";

    using NotificationHandler = std::function<void(const QString& name)>;

    virtual ~BrowserAccessibility() = default;

    // Main thread. Delivers the process's window, focus and title notifications on the main thread
    // until stopObserving(); 0 when observing, otherwise a status for the log.
    virtual int observe(std::int64_t pid, NotificationHandler handler) = 0;
    virtual void stopObserving() = 0;
    // Main thread. Asks browsers that build their tree only for assistive technology to build it.
    virtual void requestAccessibility(std::int64_t pid) = 0;

    // Any thread; every call is bounded in time by the implementation.
    virtual std::optional<AccessibleElement> focusedWindow(std::int64_t pid) = 0;
    virtual std::optional<AccessibleElement> focusedElement(const AccessibleElement& window) = 0;
    // The address the element carries (a document's URL), as text; nothing when it carries none.
    virtual std::optional<QString> url(const AccessibleElement& element) = 0;
    // Whether the element is on screen. A browser may keep the document of every tab in the tree while
    // only the shown tab's is on screen, or take a hidden tab's document out of the tree.
    virtual bool isShown(const AccessibleElement& element) = 0;
    virtual std::vector<AccessibleElement> children(const AccessibleElement& element) = 0;
};

} // namespace velmora
