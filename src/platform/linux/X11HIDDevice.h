#pragma once

#include "platform/HIDManager.h"
#include "platform/linux/X11RawButtonRelay.h"

#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

typedef struct _XDisplay Display;

namespace velmora {

// A valuator of an X pointer, by its label ("Rel X") and whether it reports relative motion.
struct X11Valuator {
    QString label;
    bool relative = false;
    int number = 0;
};

// The HID elements an X pointer stands for: its buttons on the button page (usage = the monitor's
// button number + 1; the wheel buttons 4 to 7 are no buttons) and its relative X, Y and wheel
// valuators on the generic desktop page.
std::vector<HIDElement> x11PointerElements(unsigned buttonCount, const std::vector<X11Valuator>& valuators);

// An XInput2 slave pointer seen as a HID device. Everything is read when the device is matched; the
// values of its button elements come from the button tap's raw events (see X11RawButtonRelay), so a
// queue stays silent while no button tap runs.
class X11HIDDevice final : public HIDDevice {
public:
    X11HIDDevice(int deviceId, QVariantMap properties, std::vector<HIDElement> elements,
                 std::optional<std::uint64_t> usbHostId,
                 X11RawButtonRelay& relay = X11RawButtonRelay::shared());

    int deviceId() const { return deviceId_; }
    // The session saw the device leave: its queues fall silent (its XI id may be given to another).
    void detach() { *attached_ = false; }

    QVariant property(const QString& key) const override;
    std::optional<std::vector<HIDElement>> copyElements() const override { return elements_; }
    std::optional<std::int64_t> readValue(const HIDElement&) const override { return std::nullopt; }
    std::optional<std::uint64_t> registryID() const override { return std::uint64_t(deviceId_); }
    std::optional<std::uint64_t> usbHostRegistryID() const override { return usbHostId_; }
    std::unique_ptr<HIDInputQueue> openQueue(const std::vector<HIDElement>& elements,
                                             std::function<void(const HIDValue&)> onValue) override;

private:
    int deviceId_;
    QVariantMap properties_;
    std::vector<HIDElement> elements_;
    std::optional<std::uint64_t> usbHostId_;
    X11RawButtonRelay& relay_;
    std::shared_ptr<std::atomic<bool>> attached_ = std::make_shared<std::atomic<bool>>(true);
};

// The enabled slave pointers (and floating devices that move like pointers) in one listing of the
// server's devices: their XI ids, and the devices read for the ids `wanted` asks for, from that same
// listing. One that leaves right after is reported by the hierarchy event its leaving sends.
struct X11PointerListing {
    std::vector<int> ids;
    std::vector<std::shared_ptr<X11HIDDevice>> devices;
};
X11PointerListing listX11Pointers(Display* display, const QString& sysfsRoot,
                                  const std::function<bool(int deviceId)>& wanted);

} // namespace velmora
