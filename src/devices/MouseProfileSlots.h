#pragma once

#include "devices/MouseDevice.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace velmora {

class MouseDeviceRepository;

// Which slots the selected mouse has and which button id stands behind each: from its matched profile,
// else its stored slot assignment, else the buttons the manager detected, else a default table.
// -2 and -1 are the wheel tilts; -99 a profile button with a slot but no id.
namespace MouseProfileSlots {

inline constexpr std::int16_t noButtonID = -99;

struct SlotLayout {
    std::vector<QString> slotNames; // in slot order (plain string order)
    std::map<QString, std::int16_t> buttonIDsBySlot;
    std::vector<QString> extraSlots;
    std::set<std::int16_t> configurableButtonIDs;
};

std::map<QString, std::int16_t> buttonIDsBySlot(const MouseDevice* device, MouseDeviceRepository& repository);
std::vector<QString> configurableSlots(const MouseDevice* device, MouseDeviceRepository& repository);
SlotLayout slotLayout(const MouseDevice* device, MouseDeviceRepository& repository);
bool isProfileMissing(const MouseDevice* device);
std::vector<std::pair<std::int16_t, QString>> slotButtonPairs(const std::map<QString, std::int16_t>& slotMap);
std::vector<QString> extraButtonSlots(const std::vector<QString>& slotNames, bool hasProfile);

} // namespace MouseProfileSlots
} // namespace velmora
