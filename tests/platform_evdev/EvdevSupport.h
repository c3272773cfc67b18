/*
 * Gives the evdev tests a form of input frames they can compare, and a ready-made mouse. Events
 * become tuples without their time stamps, so two frames are equal when type, code and value agree
 * record by record. evdevFrame() builds the expected side, evdevFrames() converts recorded frames,
 * and kCloneName starts the names clones are looked up by.
 */
#pragma once

#include "platform/linux/EvdevMouseDirectory.h"
#include "support/FakeInputKernel.h"

#include <tuple>
#include <vector>

namespace velmora::testing {

// A frame as (type, code, value) triples, its SYN_REPORT included: what "unchanged" compares.
using EvdevRecord = std::tuple<int, int, int>;
using EvdevFrame = std::vector<EvdevRecord>;

inline EvdevFrame evdevFrame(const std::vector<input_event>& events, bool withSyn = true) {
    EvdevFrame frame;
    for (const auto& event : events)
        frame.emplace_back(event.type, event.code, event.value);
    if (withSyn) frame.emplace_back(EV_SYN, SYN_REPORT, 0);
    return frame;
}

inline std::vector<EvdevFrame> evdevFrames(const std::vector<std::vector<input_event>>& frames) {
    std::vector<EvdevFrame> out;
    // Recorded frames already hold their SYN_REPORT, so none is added here.
    for (const auto& frame : frames)
        out.push_back(evdevFrame(frame, false));
    return out;
}

inline EvdevMouseNode evdevTestMouse(const std::string& devnode = "/dev/input/event7") {
    EvdevMouseNode node;
    node.devnode = devnode;
    node.name = QStringLiteral("Logi Test Mouse");
    node.vendorID = 0x046d;
    node.productID = 0xc52b;
    node.serialNumber = QStringLiteral("4A2F19C0");
    node.transport = QStringLiteral("USB");
    node.usbHostId = (std::uint64_t{3} << 16) | 7;
    return node;
}

inline const std::string kCloneName = "Velmora virtual mouse";
inline const std::string kKeyboardName = "Velmora virtual keyboard";

} // namespace velmora::testing
