/*
 * Replays scripted answers to browser scripting requests and keeps a list of the events sent.
 * Definitions are plain lookups by path, while permission checks and sends are passed to functions
 * the test installs. Without such a function, permission is granted and a send is answered with an
 * error. The mutex guards the stored state but is released before a test function runs, so that
 * function may call back into this object.
 */
#pragma once

#include "platform/BrowserScripting.h"

#include <QMap>

#include <functional>
#include <mutex>
#include <vector>

namespace velmora {

// Browsers the test scripts: definitions by application path, a permission status, and a reply
// function. Thread-safe: the service calls it on its worker queue.
class SimBrowserScripting final : public BrowserScripting {
public:
    struct SentEvent {
        BrowserScriptEvent event;
        double timeout;
    };
    using PermissionFunction = std::function<int(std::int32_t, bool askUser)>;
    using SendFunction = std::function<BrowserScriptReply(const BrowserScriptEvent&, double timeout)>;

    void setDefinition(const QString& path, const QByteArray& definition) {
        std::lock_guard lock(mutex_);
        definitions_[path] = definition;
    }
    void setPermission(PermissionFunction function) {
        std::lock_guard lock(mutex_);
        permission_ = std::move(function);
    }
    void setSend(SendFunction function) {
        std::lock_guard lock(mutex_);
        send_ = std::move(function);
    }
    std::vector<SentEvent> sent() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    int permissionChecks() const {
        std::lock_guard lock(mutex_);
        return permissionChecks_;
    }

    bool isSupported() const override { return true; }
    std::optional<QByteArray> scriptingDefinition(const QString& path) override {
        std::lock_guard lock(mutex_);
        const auto it = definitions_.constFind(path);
        // A path without a definition gives nothing, which differs from a path whose definition is
        // an empty byte array.
        return it == definitions_.cend() ? std::nullopt : std::optional(*it);
    }
    int determinePermission(std::int32_t processID, std::uint32_t, std::uint32_t, bool askUser) override {
        PermissionFunction permission;
        {
            std::lock_guard lock(mutex_);
            // Counted before the answer is worked out, so refused and unscripted checks are
            // included.
            ++permissionChecks_;
            // Working on a copy also keeps the function alive if setPermission() replaces it on
            // another thread during the call.
            permission = permission_;
        }
        return permission ? permission(processID, askUser) : permissionGranted;
    }
    BrowserScriptReply send(const BrowserScriptEvent& event, double timeout) override {
        SendFunction send;
        {
            std::lock_guard lock(mutex_);
            // Recorded before the reply is made, so a send function that reads sent() already
            // finds the current event there, and events that end in an error are listed as well.
            sent_.push_back({event, timeout});
            send = send_;
        }
        if (send) return send(event, timeout);
        // With no send function installed, the reply looks as if the target process were not
        // running.
        BrowserScriptReply reply;
        reply.sendError = -600;
        reply.sendErrorMessage = QStringLiteral("no such process");
        return reply;
    }

private:
    mutable std::mutex mutex_;
    QMap<QString, QByteArray> definitions_;
    PermissionFunction permission_;
    SendFunction send_;
    std::vector<SentEvent> sent_;
    int permissionChecks_ = 0;
};

} // namespace velmora
