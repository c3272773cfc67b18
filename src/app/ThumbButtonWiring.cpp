/*
 * Carries thumb-button presses into the virtual-button runtime and ties that runtime to the mouse
 * event monitor. The thumb service is given two functions from here, one that looks up stored
 * slots and one that publishes the press on the runtime's bus. The runtime's shared sink is set or
 * cleared separately.
 */
#include "app/ThumbButtonWiring.h"

#include "devices/MouseDeviceManager.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/ThumbButtonService.h"
#include "mouse_input/MouseEventMonitor.h"
#include "mouse_input/RawInputEvent.h"
#include "mouse_input/VirtualButtonInputRuntime.h"

#include <QDateTime>

namespace velmora {

namespace {

// The stored slot assignments are kept under the mouse's logical id.
std::map<std::int64_t, QString> thumbWiringStoredSlots(const QString& deviceID) {
    std::map<std::int64_t, QString> out;
    // Without a logical id the map is empty, as for a mouse with nothing stored.
    const auto logicalID = MouseDeviceManager::shared().logicalDeviceID(deviceID);
    if (!logicalID) return out;
    for (const auto& [button, slot] : MouseDeviceRepository::shared().loadMappings(*logicalID))
        out[button] = slot;
    return out;
}

// With no default label, a compiler's switch warnings can point out a kind added later.
InputSourceKind thumbWiringSourceKind(ThumbSourceKind kind) {
    switch (kind) {
    case ThumbSourceKind::hidppStream:
        return InputSourceKind::hidppStream;
    case ThumbSourceKind::report:
        return InputSourceKind::report;
    case ThumbSourceKind::unknown:
        break;
    }
    return InputSourceKind::unknown;
}

void thumbWiringPublish(const QString& logicalID, std::int16_t button, bool isDown, ThumbSourceKind source) {
    auto& runtime = VirtualButtonInputRuntime::shared();
    // This runs for each press and release, so start() must bear repeated calls.
    runtime.start();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const InputSourceKind kind = thumbWiringSourceKind(source);
    runtime.bus().publish(isDown ? RawInputEvent::buttonDown(logicalID, button, kind, now)
                                 : RawInputEvent::buttonUp(logicalID, button, kind, now));
}

} // namespace

void publishDivertedThumbButton(const MouseDevice& device, bool isDown) {
    // Made on the first call and shared by later ones.
    static const ThumbButtonService service(thumbWiringStoredSlots, thumbWiringPublish);
    if (!ThumbButtonService::isThumbEnabled(device)) return;
    service.publish(device, isDown, QStringLiteral("hidpp-diverted"));
}

void routeVirtualButtonsToTheMonitor(bool connected) {
    VirtualButtonInputRuntime::installSharedSink(connected ? &MouseEventMonitor::shared() : nullptr);
}

} // namespace velmora
