#pragma once

#include "platform/MediaKeyPoster.h"

#include <memory>
#include <optional>

namespace velmora {

class XTestKeyInjector;

// Media keys as the XF86 audio (and brightness) keysyms, pressed or released through XTest.
class XTestMediaKeyPoster final : public MediaKeyPoster {
public:
    explicit XTestMediaKeyPoster(std::shared_ptr<XTestKeyInjector> injector);

    bool canCreateEventSource() override;
    bool post(const std::vector<MediaKeyEvent>& events) override;

    // The keysym a media key type stands for; nothing for types X has no key for.
    static std::optional<unsigned long> keysymForKeyType(int keyType);

private:
    std::shared_ptr<XTestKeyInjector> injector_;
};

} // namespace velmora
