#pragma once

#include "platform/HIDPointerServices.h"
#include "platform/linux/EvdevMotionSettings.h"

namespace velmora {

class EvdevMouseDirectory;

// Per-mouse pointer speed on the evdev road: the program re-emits every grabbed mouse's motion, so
// a mouse's speed scales its motion on the way out (EvdevMotionSettings), and its resolution sets the
// units its gesture distances are counted in. A service is a mouse event node of the directory.
class EvdevPointerServices final : public HIDPointerServices {
public:
    explicit EvdevPointerServices(EvdevMouseDirectory& directory,
                                  EvdevMotionSettings& motion = EvdevMotionSettings::shared())
        : directory_(directory), motion_(motion) {}

    bool isSupported() const override { return true; }
    std::unique_ptr<HIDEventSystemClient> createClient() override;
    // The speed lives in our own clone's motion, which ends with the program: the desktop's is untouched.
    void giveBackDesktopSpeeds() override {}

private:
    EvdevMouseDirectory& directory_;
    EvdevMotionSettings& motion_;
};

} // namespace velmora
