#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <memory>
#include <set>

namespace velmora {

// Looks at the program's own input events before they reach their widget, and passes or swallows
// each. Active from start() until destroyed; stopping is dropping the object.
class LocalEventMonitor final : public QObject {
public:
    enum class Disposition { pass, swallow };
    using Callback = std::function<Disposition(QObject* receiver, QEvent* event)>;

    LocalEventMonitor(std::set<QEvent::Type> events, Callback callback);
    ~LocalEventMonitor() override;
    LocalEventMonitor& start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<QEvent::Type> events_;
    Callback callback_;
    bool started_ = false;
};

} // namespace velmora
