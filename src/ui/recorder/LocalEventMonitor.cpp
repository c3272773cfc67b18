#include "ui/recorder/LocalEventMonitor.h"

#include <QCoreApplication>
#include <QWidget>

namespace velmora {

LocalEventMonitor::LocalEventMonitor(std::set<QEvent::Type> events, Callback callback)
    : events_(std::move(events)), callback_(std::move(callback)) {}

LocalEventMonitor::~LocalEventMonitor() {
    if (started_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

LocalEventMonitor& LocalEventMonitor::start() {
    if (!started_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        started_ = true;
    }
    return *this;
}

bool LocalEventMonitor::eventFilter(QObject* watched, QEvent* event) {
    // A passed event may come again for each parent it propagates to; callbacks must not mind.
    if (!events_.contains(event->type()) || !watched->isWidgetType()) return false;
    return callback_(watched, event) == Disposition::swallow;
}

} // namespace velmora
