/*
 * Finds the web address a browser window shows by reading its accessibility tree. findURLElement
 * tries the window and then its focused element, and falls back to a depth-first walk in which one
 * shared state limits the elements visited and the time spent. The walk accepts an address once
 * isOnScreen confirms it, so documents of hidden tabs are passed over. The registry hands out one
 * reader per browser family, and each reader remembers which processes it has already asked for
 * their tree.
 */
#include "input_sources/BrowserURLReader.h"

#include "input_sources/BrowserContext.h"

namespace velmora {

namespace {

// Passed by reference through the whole recursion, so the element count covers the entire walk and
// not one branch. It refers to the caller's bounds, which must outlive it.
struct SearchState {
    const URLSearchBounds& bounds;
    int visited = 0;
    bool exhausted() const {
        return visited >= URLSearchBounds::maxElements || std::chrono::steady_clock::now() >= bounds.deadline;
    }
};

std::optional<URLElement> search(BrowserAccessibility& accessibility, const AccessibleElement& element,
                                 const std::optional<AccessibleElement>& parent, int depth,
                                 SearchState& state) {
    // Tested on entry, so once the budget is spent the remaining siblings on every level return at
    // once and the walk unwinds quickly.
    if (state.exhausted()) return std::nullopt;
    ++state.visited;
    if (auto url = urlString(accessibility, element)) {
        // The document of a tab that is not shown: neither it nor what it holds is the window's page.
        URLElement found{*url, element, parent};
        // A hidden document ends this branch without a look at its children, but the caller's loop
        // still goes on to the next sibling.
        if (!isOnScreen(accessibility, found)) return std::nullopt;
        return found;
    }
    // The starting element has depth 0, so elements at depth 8 are still examined while their
    // children are not fetched.
    if (depth >= URLSearchBounds::maxDepth) return std::nullopt;
    auto children = accessibility.children(element);
    if (children.size() > std::size_t(URLSearchBounds::maxChildrenPerElement))
        children.resize(URLSearchBounds::maxChildrenPerElement);
    for (const auto& child : children)
        if (auto found = search(accessibility, child, element, depth + 1, state)) return found;
    return std::nullopt;
}

} // namespace

std::optional<QString> urlString(BrowserAccessibility& accessibility, const AccessibleElement& element) {
    auto url = accessibility.url(element);
    if (!url || !isWebURLText(*url)) return std::nullopt;
    return url;
}

std::optional<URLElement> findElementWithURL(BrowserAccessibility& accessibility,
                                             const AccessibleElement& from, const URLSearchBounds& bounds) {
    SearchState state{bounds};
    return search(accessibility, from, std::nullopt, 0, state);
}

bool isOnScreen(BrowserAccessibility& accessibility, const URLElement& found) {
    // Without a parent, as for the starting element of a search, the element's own state decides.
    return accessibility.isShown(found.element) && (!found.parent || accessibility.isShown(*found.parent));
}

void BrowserURLReader::prepareApplication(BrowserAccessibility& accessibility, std::int64_t pid) {
    if (family_ != BrowserFamily::Chromium) return;
    {
        // The process is recorded under the lock and the request made after its release, so a slow
        // request does not hold up other callers, and a second call for the same process returns
        // early.
        std::lock_guard lock(cacheLock_);
        if (preparedPIDs_.contains(pid)) return;
        preparedPIDs_.insert(pid);
    }
    accessibility.requestAccessibility(pid);
}

std::optional<URLElement>
BrowserURLReader::findURLElement(BrowserAccessibility& accessibility, const AccessibleElement& window,
                                 std::chrono::steady_clock::time_point deadline) const {
    // A direct hit carries no parent, so isOnScreen on this result would look at the element
    // alone.
    if (auto url = urlString(accessibility, window)) return URLElement{*url, window, std::nullopt};
    if (const auto focused = accessibility.focusedElement(window))
        if (auto url = urlString(accessibility, *focused)) return URLElement{*url, *focused, std::nullopt};
    return findElementWithURL(accessibility, window, URLSearchBounds{deadline});
}

BrowserURLReader* BrowserURLReaderRegistry::reader(const QString& bundleID) {
    static BrowserURLReader chromium(BrowserFamily::Chromium);
    static BrowserURLReader firefox(BrowserFamily::Firefox);
    const auto family = KnownBrowsers::familyOf(bundleID);
    if (!family) return nullptr;
    return *family == BrowserFamily::Chromium ? &chromium : &firefox;
}

} // namespace velmora
