#pragma once

#include <QEventLoop>
#include <QTimer>

namespace velmora::testing {

// Runs the event loop until `notices` reaches `atLeast`; false when it does not within five seconds.
inline bool awaitNotices(const int& notices, int atLeast) {
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (notices >= atLeast) loop.quit();
    });
    bound.start(5000);
    poll.start(0);
    loop.exec();
    return notices >= atLeast;
}

} // namespace velmora::testing
