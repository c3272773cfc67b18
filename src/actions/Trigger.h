#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velmora {

// What starts a mapping: a hot key, a special key or a mouse gesture. The registry keeps one per
// bound mapping and unbinds every kind through unregister().
class Trigger {
public:
    // Runs the mapping; may throw (the dispatcher traces failures itself).
    using Handler = std::function<QCoro::Task<void>()>;

    virtual ~Trigger() = default;

    // Starts delivering the trigger: whenever it fires, the handler runs.
    virtual void registerHandler(const QUuid& mappingID, Handler handler) const = 0;
    // Stops delivering the trigger of that mapping.
    virtual void unregister(const QUuid& mappingID) const = 0;
    // The stored JSON object.
    virtual QJsonObject toJson() const = 0;

    // The stored text: sorted keys, no whitespace.
    std::optional<QString> toJSONString() const;
};

// The upper-case hyphenated form of mapping ids in hot-key names, log and trace lines.
QString mappingIDText(const QUuid& mappingID);

// Runs a trigger's handler as its own task on the main thread, dropping any error it throws.
void runTriggerHandlerOnMain(Trigger::Handler handler);

} // namespace velmora
