/*
 * Declares a name-based observer registry and a move-only handle for one registration. Adding an
 * observer returns a token, which is the only key for removing it; posting selects by name
 * instead. The handle stores the center as a plain pointer, so the center must outlive it.
 */
#pragma once

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace velmora {

struct Notification {
    QString name;
    QVariantMap userInfo;
};

// In-process notification centre: observers by name, delivered synchronously on the posting thread.
class NotificationCenter {
public:
    using Token = std::uint64_t;
    using Observer = std::function<void(const Notification&)>;

    static NotificationCenter& shared();

    Token addObserver(const QString& name, Observer observer);
    void removeObserver(Token token);
    void post(const QString& name, const QVariantMap& userInfo = {});

private:
    struct Entry {
        QString name;
        // Shared so that a post in progress can hold the function after its entry is erased.
        std::shared_ptr<Observer> observer;
    };
    std::mutex mutex_;
    std::map<Token, Entry> observers_;
    // Starts at 1 because ScopedObserver uses 0 for no observation.
    Token next_ = 1;
};

// Removes its observation when destroyed.
class ScopedObserver {
public:
    ScopedObserver() = default;
    ScopedObserver(NotificationCenter& center, const QString& name, NotificationCenter::Observer observer);
    ~ScopedObserver();
    ScopedObserver(ScopedObserver&& other) noexcept;
    ScopedObserver& operator=(ScopedObserver&& other) noexcept;
    void reset();
    bool isActive() const { return token_ != 0; }

private:
    NotificationCenter* center_ = nullptr;
    NotificationCenter::Token token_ = 0;
};

} // namespace velmora
