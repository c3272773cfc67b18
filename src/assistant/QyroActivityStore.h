#pragma once

#include "assistant/QyroActivity.h"

#include <vector>

namespace velmora {

class Clock;
class UserDefaults;

// The last seven days of writing-assistant runs, newest first, under "qyro.activity.v1". Two stores
// may share the key: recording re-reads the stored log first, so the other store's entries survive.
// Main thread only.
class QyroActivityStore final {
public:
    static constexpr const char* storageKey = "qyro.activity.v1";
    static constexpr qint64 keepSeconds = 604'800;

    QyroActivityStore(UserDefaults& defaults, Clock& clock); // loads, prunes and writes back
    const std::vector<QyroActivity>& entries() const { return entries_; }
    void record(const QyroActivity& activity);
    void save();
    void clear(); // no entries, and the key removed

private:
    std::vector<QyroActivity> load() const;

    UserDefaults& defaults_;
    Clock& clock_;
    std::vector<QyroActivity> entries_;
};

} // namespace velmora
