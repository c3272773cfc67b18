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
    // An event reaches the filter once per widget it is offered to; only the first (the target) counts.
    if (!events_.contains(event->type()) || !watched->isWidgetType()) return false;
    return callback_(watched, event) == Disposition::swallow;
}

} // namespace velmora
