#pragma once

#include "input_sources/KnownBrowsers.h"
#include "platform/BrowserAccessibility.h"

#include <QSet>

#include <chrono>
#include <memory>
#include <mutex>

namespace velmora {

// Where a window's address was found.
struct URLElement {
    QString url;
    AccessibleElement element;
    std::optional<AccessibleElement> parent; // the element the search found it under
};

// Bounds of one search for the address: depth as before, and breadth and a deadline as well, so one
// large page can never stall the read queue.
struct URLSearchBounds {
    static constexpr int maxDepth = 8;
    static constexpr int maxChildrenPerElement = 64;
    static constexpr int maxElements = 2000;
    std::chrono::steady_clock::time_point deadline;
};

// A web address the element carries: its URL when that is http(s) text.
std::optional<QString> urlString(BrowserAccessibility& accessibility, const AccessibleElement& element);
// Whether the address's element is on screen, and the one it was found under: Firefox marks the frame
// of a tab switched away from at once, its document only some 200 ms later.
bool isOnScreen(BrowserAccessibility& accessibility, const URLElement& found);
// The first element on screen with an address, in depth-first order within the bounds: the shown tab's
// document, whichever place its tab has.
std::optional<URLElement> findElementWithURL(BrowserAccessibility& accessibility,
                                             const AccessibleElement& from, const URLSearchBounds& bounds);

// Finds the address of one browser family's windows.
class BrowserURLReader {
public:
    explicit BrowserURLReader(BrowserFamily family) : family_(family) {}

    BrowserFamily family() const { return family_; }
    const QSet<QString>& supportedBundleIDs() const { return KnownBrowsers::bundleIDs(family_); }
    bool bypassesURLElementCache() const { return false; }
    // Main thread. Chromium-family browsers build their tree only when asked; once per process.
    void prepareApplication(BrowserAccessibility& accessibility, std::int64_t pid);
    // Read queue. The window's own address, its focused element's, else a bounded search.
    std::optional<URLElement> findURLElement(BrowserAccessibility& accessibility,
                                             const AccessibleElement& window,
                                             std::chrono::steady_clock::time_point deadline) const;

private:
    BrowserFamily family_;
    std::mutex cacheLock_;
    QSet<std::int64_t> preparedPIDs_;
};

// The fixed readers, made once: one per family, so a reader's prepared processes last for the process.
class BrowserURLReaderRegistry {
public:
    static BrowserURLReader* reader(const QString& bundleID);
    static QSet<QString> supportedBundleIDs() { return KnownBrowsers::supportedBundleIDs(); }
};

} // namespace velmora
