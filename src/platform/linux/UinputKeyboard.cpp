/*
 * Owns the one virtual keyboard and sends key changes through it, creating it when prepare() or
 * the first sendKey() asks. A single mutex covers creation and sending, so frames from several
 * threads go out one at a time.
 */
#include "platform/linux/UinputKeyboard.h"

#include "core/AppLog.h"
#include "platform/linux/EvdevMouseDirectory.h"
#include "platform/linux/MacEvdevKeyTable.h"

#include <algorithm>

namespace velmora {

UinputKeyboard::UinputKeyboard(DeviceFiles& files) : files_(files) {}

bool UinputKeyboard::isAvailable() {
    std::lock_guard lock(mutex_);
    return device_ || files_.canAccess(UinputDevice::path, true);
}

bool UinputKeyboard::prepare() {
    std::lock_guard lock(mutex_);
    return makeDevice();
}

// The caller must hold mutex_. It is not recursive, so this method cannot take it itself.
bool UinputKeyboard::makeDevice() {
    if (device_) return true;
    UinputDevice::Setup setup;
    setup.name = (kOwnVirtualNamePrefix + QStringLiteral("keyboard")).toStdString();
    setup.product = 1;
    for (const auto& entry : macEvdevKeyTable())
        setup.keys.push_back(entry.evdevCode);
    // Types without a key are passed over.
    for (int type = 0; type <= 20; ++type)
        if (const auto code = evdevCodeForMediaKeyType(type)) setup.keys.push_back(*code);
    // std::unique removes only neighbours, so the codes are sorted first; a code found in both
    // tables is then declared once.
    std::sort(setup.keys.begin(), setup.keys.end());
    setup.keys.erase(std::unique(setup.keys.begin(), setup.keys.end()), setup.keys.end());
    QString error;
    device_ = UinputDevice::create(files_, setup, &error);
    if (!device_) {
        // Logged for the first failure only, but creation is tried again on each later call.
        if (!failed_) logError(QStringLiteral("uinput_keyboard_failed reason=%1").arg(error));
        failed_ = true;
        return false;
    }
    return true;
}

bool UinputKeyboard::sendKey(std::uint16_t evdevCode, bool down) {
    std::lock_guard lock(mutex_);
    if (!makeDevice()) return false;
    const input_event frame[] = {inputEvent(EV_KEY, evdevCode, down ? 1 : 0),
                                 inputEvent(EV_SYN, SYN_REPORT, 0)};
    return device_->send(frame, 2);
}

} // namespace velmora
