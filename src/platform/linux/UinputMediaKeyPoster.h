#pragma once

#include "platform/MediaKeyPoster.h"

#include <memory>

namespace velmora {

class UinputKeyboard;

// Media keys as their evdev key codes on the virtual uinput keyboard.
class UinputMediaKeyPoster final : public MediaKeyPoster {
public:
    explicit UinputMediaKeyPoster(std::shared_ptr<UinputKeyboard> keyboard);
    bool canCreateEventSource() override;
    bool post(const std::vector<MediaKeyEvent>& events) override;

private:
    std::shared_ptr<UinputKeyboard> keyboard_;
};

} // namespace velmora
