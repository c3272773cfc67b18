/*
 * Schedules work on the application object's thread, dropping it when no application object
 * exists.
 */
#include "core/Notifications.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>
#include <limits>

namespace velmora {

void delay(double seconds, std::function<void()> work) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Rounding up avoids firing early: 0.0015 s becomes 2 ms. The cap keeps the cast to int in
    // range.
    const double ms = std::min(std::ceil(seconds * 1000.0), double(std::numeric_limits<int>::max()));
    QTimer::singleShot(int(ms), Qt::PreciseTimer, app, std::move(work));
}

} // namespace velmora
