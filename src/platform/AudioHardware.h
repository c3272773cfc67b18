#pragma once

#include <QByteArray>

#include <cstdint>

namespace velmora {

using AudioObjectID = std::uint32_t;

// Names one property of an audio object: selector, scope and element as four-character codes.
struct AudioPropertyAddress {
    std::uint32_t selector = 0;
    std::uint32_t scope = 0;
    std::uint32_t element = 0;
    bool operator==(const AudioPropertyAddress&) const = default;
};

constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
    return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
           std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
}

// The audio hardware's property store: objects (the system object is 1) with typed byte values.
// Status 0 is success; anything else is the hardware's error code.
class AudioHardware {
public:
    static constexpr AudioObjectID systemObject = 1;

    virtual ~AudioHardware() = default;
    virtual bool hasProperty(AudioObjectID object, const AudioPropertyAddress& address) = 0;
    // Reads `size` bytes into `data`.
    virtual std::int32_t getProperty(AudioObjectID object, const AudioPropertyAddress& address,
                                     std::uint32_t size, QByteArray& data) = 0;
    virtual std::int32_t setProperty(AudioObjectID object, const AudioPropertyAddress& address,
                                     const QByteArray& data) = 0;
};

} // namespace velmora
