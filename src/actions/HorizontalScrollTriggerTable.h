#pragma once

#include "mouse_input/HorizontalScrollDirection.h"
#include "mouse_input/MouseHandlerRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// A bound horizontal wheel-tilt gesture.
struct HorizontalScrollHandler {
    HorizontalScrollDirection direction = HorizontalScrollDirection::left;
    std::optional<QString> deviceID; // nullopt = any device
    bool isStub = false;
    HandlerExecute execute;
};

// The wheel-tilt handlers by mapping id, written by the registry and the mouse trigger. The
// smooth-scroll service's wheel tap runs the matching ones for each horizontal step. Main thread only.
class HorizontalScrollTriggerTable {
public:
    static HorizontalScrollTriggerTable& shared();

    void insert(const QUuid& mappingID, HorizontalScrollHandler handler) {
        handlers_.insertOrReplace(mappingID, std::move(handler));
    }
    void remove(const QUuid& mappingID) { handlers_.remove(mappingID); }
    const HandlerTable<HorizontalScrollHandler>& handlers() const { return handlers_; }
    bool empty() const { return handlers_.empty(); }

    // The handlers of that direction bound to the step's device or to any device.
    std::vector<HorizontalScrollHandler> matching(HorizontalScrollDirection direction,
                                                  const std::optional<QString>& deviceID) const {
        std::vector<HorizontalScrollHandler> out;
        for (const auto& [id, handler] : handlers_)
            if (handler.direction == direction && (!handler.deviceID || handler.deviceID == deviceID))
                out.push_back(handler);
        return out;
    }

private:
    HandlerTable<HorizontalScrollHandler> handlers_;
};

inline HorizontalScrollTriggerTable& HorizontalScrollTriggerTable::shared() {
    static HorizontalScrollTriggerTable table;
    return table;
}

} // namespace velmora
