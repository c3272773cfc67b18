/*
 * Answers accessibility queries from a map of nodes that a test fills, looking elements up by
 * their path. An observer registers with observe(), and notify() then calls its handler on the
 * thread that called notify(). One mutex guards the nodes, the observed process and the handler,
 * and each query returns a copy, so results stay valid after the lock is released. The two read
 * counters let a test measure how much of the tree was visited.
 */
#pragma once

#include "platform/BrowserAccessibility.h"

#include <QStringList>

#include <atomic>
#include <map>
#include <mutex>

namespace velmora {

// A scripted accessibility tree: elements by path, each with an optional address and children; the
// test sends notifications with notify(). Safe to read from any thread.
class SimBrowserAccessibility final : public BrowserAccessibility {
public:
    struct Node {
        Node(std::optional<QString> url = {}, std::vector<AccessibleElement> children = {},
             std::optional<AccessibleElement> focusedElement = {}, bool shown = true)
            : url(std::move(url)), children(std::move(children)), focusedElement(std::move(focusedElement)),
              shown(shown) {}
        std::optional<QString> url;
        std::vector<AccessibleElement> children;
        std::optional<AccessibleElement> focusedElement;
        bool shown; // false: a tab's document while another tab is shown
    };

    int observe(std::int64_t pid, NotificationHandler handler) override {
        std::lock_guard lock(mutex_);
        // A scripted non-zero status is returned before anything is stored, so an earlier handler
        // and process ID stay in place.
        if (observeStatus != 0) return observeStatus;
        observedPID = pid;
        handler_ = std::move(handler);
        return 0;
    }
    void stopObserving() override {
        std::lock_guard lock(mutex_);
        handler_ = {};
        observedPID = 0;
    }
    void requestAccessibility(std::int64_t pid) override {
        std::lock_guard lock(mutex_);
        accessibilityRequests.push_back(pid);
    }
    // Nothing is returned both for a process missing from the map and for one listed with no
    // window.
    std::optional<AccessibleElement> focusedWindow(std::int64_t pid) override {
        std::lock_guard lock(mutex_);
        const auto it = focusedWindows.find(pid);
        return it == focusedWindows.end() ? std::nullopt : it->second;
    }
    std::optional<AccessibleElement> focusedElement(const AccessibleElement& window) override {
        std::lock_guard lock(mutex_);
        const auto it = nodes.find(window.path);
        return it == nodes.end() ? std::nullopt : it->second.focusedElement;
    }
    std::optional<QString> url(const AccessibleElement& element) override {
        std::lock_guard lock(mutex_);
        ++urlReads;
        const auto it = nodes.find(element.path);
        return it == nodes.end() ? std::nullopt : it->second.url;
    }
    // An unknown path counts as not shown, although a Node is shown by default.
    bool isShown(const AccessibleElement& element) override {
        std::lock_guard lock(mutex_);
        const auto it = nodes.find(element.path);
        return it != nodes.end() && it->second.shown;
    }
    std::vector<AccessibleElement> children(const AccessibleElement& element) override {
        std::lock_guard lock(mutex_);
        ++childrenReads;
        const auto it = nodes.find(element.path);
        return it == nodes.end() ? std::vector<AccessibleElement>{} : it->second.children;
    }

    // Delivers a notification as the observed browser would, on the calling (main) thread.
    void notify(const QString& name) {
        // The handler is copied under the lock and called outside it. A handler may well call
        // url() or children(), which take the same non-recursive mutex and would deadlock if it
        // were still held here.
        NotificationHandler handler;
        {
            std::lock_guard lock(mutex_);
            handler = handler_;
        }
        if (handler) handler(name);
    }
    bool isObserving() {
        std::lock_guard lock(mutex_);
        return bool(handler_);
    }

    // Script these before the code under test runs, or under lock().
    std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
    // The fields from here to accessibilityRequests are guarded by the mutex but open to direct
    // access. While holding lock(), touch the fields only: calling a method that locks, such as
    // isObserving(), would deadlock.
    std::map<QString, Node> nodes;
    std::map<std::int64_t, std::optional<AccessibleElement>> focusedWindows;
    int observeStatus = 0;
    std::int64_t observedPID = 0;
    std::vector<std::int64_t> accessibilityRequests;
    // Atomic, so a test can poll the counts without taking lock(). A lookup of an unknown path is
    // counted too.
    std::atomic<int> urlReads = 0;
    std::atomic<int> childrenReads = 0;

private:
    std::mutex mutex_;
    NotificationHandler handler_;
};

} // namespace velmora
