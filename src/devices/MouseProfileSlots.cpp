/*
 * Works out which slots a mouse has, which button id each one stands for and which ids may be
 * configured. buttonIDsBySlot and configurableSlots try the same sources in the same order, and a
 * change to one must be made in the other or their slot names drift apart. slotLayout starts from
 * the map of buttonIDsBySlot and derives everything else from it. A null device is accepted
 * throughout and falls to the stored assignment or the default table.
 */
#include "devices/MouseProfileSlots.h"

#include "devices/MouseDeviceRepository.h"

#include <algorithm>
#include <limits>

namespace velmora::MouseProfileSlots {

namespace {

// configurableSlots returns the names in this table's order, WL first and T last, while its other
// sources come back sorted.
const std::vector<std::pair<QString, std::int16_t>>& defaultSlotTable() {
    static const std::vector<std::pair<QString, std::int16_t>> table = {
        {"WL", -2}, {"WR", -1}, {"L", 0}, {"R", 1}, {"M", 2}, {"S1", 3}, {"S2", 4}, {"T", 5}};
    return table;
}

// Ids outside 16 bits never name a slot's button; they read as "no id".
std::int16_t slotsNarrow(std::int64_t id) {
    // The range test comes before the cast: 40000 becomes noButtonID instead of wrapping to
    // -25536.
    if (id < std::numeric_limits<std::int16_t>::min() || id > std::numeric_limits<std::int16_t>::max())
        return noButtonID;
    return std::int16_t(id);
}

// The short code of a detected button number (only ids up to 4 are asked for).
QString slotsCode(std::int64_t id) {
    // With ids capped at 4 by the callers, the default branch is reached only below -2; -3 would
    // read "B-3".
    switch (id) {
    case -2:
        return QStringLiteral("WL");
    case -1:
        return QStringLiteral("WR");
    case 0:
        return QStringLiteral("L");
    case 1:
        return QStringLiteral("R");
    case 2:
        return QStringLiteral("M");
    case 3:
        return QStringLiteral("S1");
    case 4:
        return QStringLiteral("S2");
    default:
        return QStringLiteral("B%1").arg(id);
    }
}

// A profile without buttons (a gaming mouse, a model whose controls nobody listed) names the mouse but
// leaves its buttons to the stored assignment and to what the device reports.
bool slotsFromProfile(const MouseDevice* device) {
    // The order of the tests matters: a null device or an absent profile ends the expression
    // before the buttons are read.
    return device && device->profile && !device->profile->buttons.empty();
}

std::vector<QString> slotsSorted(std::vector<QString> names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::map<QString, std::int16_t> buttonIDsBySlot(const MouseDevice* device,
                                                MouseDeviceRepository& repository) {
    std::map<QString, std::int16_t> result;
    if (slotsFromProfile(device)) {
        for (const auto& button : device->profile->buttons) {
            // The map is keyed by slot, so a button without one has no place in it. When two
            // buttons share a slot, the later one's id stays.
            if (!button.slot) continue;
            // The tilts get their fixed ids whatever id the profile gives them.
            if (*button.slot == QLatin1String("WL"))
                result[*button.slot] = -2;
            else if (*button.slot == QLatin1String("WR"))
                result[*button.slot] = -1;
            else
                result[*button.slot] = button.id ? slotsNarrow(*button.id) : noButtonID;
        }
        return result;
    }
    const auto stored = repository.loadMappings(device ? device->logicalDeviceID : QString());
    if (!stored.empty()) {
        for (const auto& [id, slot] : stored)
            result[slot] = slotsNarrow(id);
        return result;
    }
    if (!device || !device->detectedButtons) {
        for (const auto& [slot, id] : defaultSlotTable())
            result[slot] = id;
        return result;
    }
    // Detected ids above 4 are dropped: 0, 1 and 5 give only L and R.
    for (auto id : *device->detectedButtons)
        if (id <= 4) result[slotsCode(id)] = slotsNarrow(id);
    return result;
}

std::vector<QString> configurableSlots(const MouseDevice* device, MouseDeviceRepository& repository) {
    std::vector<QString> names;
    if (slotsFromProfile(device)) {
        // A slot shared by two buttons is listed twice here, whereas the map of buttonIDsBySlot
        // holds it once.
        for (const auto& button : device->profile->buttons)
            if (button.slot) names.push_back(*button.slot);
        return slotsSorted(names);
    }
    const auto stored = repository.loadMappings(device ? device->logicalDeviceID : QString());
    if (!stored.empty()) {
        for (const auto& [id, slot] : stored)
            names.push_back(slot);
        return slotsSorted(names);
    }
    if (device && device->detectedButtons) {
        for (auto id : *device->detectedButtons)
            if (id <= 4) names.push_back(slotsCode(id));
        return slotsSorted(names);
    }
    for (const auto& [slot, id] : defaultSlotTable())
        names.push_back(slot);
    return names;
}

// Several slots may carry the same id, so the result is a list, not a map by id. It keeps slot
// name order, on which slotLayout relies.
std::vector<std::pair<std::int16_t, QString>>
slotButtonPairs(const std::map<QString, std::int16_t>& slotMap) {
    std::vector<std::pair<std::int16_t, QString>> pairs;
    for (const auto& [slot, id] : slotMap)
        pairs.emplace_back(id, slot);
    return pairs;
}

std::vector<QString> extraButtonSlots(const std::vector<QString>& slotNames, bool hasProfile) {
    std::vector<QString> extras;
    if (hasProfile) return extras;
    // The result follows the order X1 to X5, not the order of `slotNames`.
    for (const char* name : {"X1", "X2", "X3", "X4", "X5"})
        if (std::find(slotNames.begin(), slotNames.end(), QLatin1String(name)) != slotNames.end())
            extras.push_back(QString::fromLatin1(name));
    return extras;
}

SlotLayout slotLayout(const MouseDevice* device, MouseDeviceRepository& repository) {
    SlotLayout layout;
    layout.buttonIDsBySlot = buttonIDsBySlot(device, repository);
    std::map<std::int16_t, QString> slotByID; // the first slot of an id wins
    // emplace leaves an existing entry alone: if S1 and T both have -99, then -99 stands for S1,
    // which comes first in slot order.
    for (const auto& [id, slot] : slotButtonPairs(layout.buttonIDsBySlot))
        slotByID.emplace(id, slot);
    const bool hasProfile = slotsFromProfile(device);
    for (const auto& [slot, id] : layout.buttonIDsBySlot) {
        layout.slotNames.push_back(slot);
        if (!hasProfile) {
            // Without profile buttons every id is configurable except 0 and 1, the left and right
            // buttons.
            if (id != 0 && id != 1) layout.configurableButtonIDs.insert(id);
            continue;
        }
        const auto& buttons = device->profile->buttons;
        const auto decider =
            std::find_if(buttons.begin(), buttons.end(), [&](const MouseProfile::MouseButton& b) {
                // Negative ids may have been assigned by buttonIDsBySlot rather than read from the
                // profile, so they are matched by slot name. The lookup always finds an entry, as
                // slotByID was filled from the same map.
                if (id < 0) return b.slot && *b.slot == slotByID[id];
                return b.id && *b.id == id;
            });
        if (decider != buttons.end() && decider->configurable) layout.configurableButtonIDs.insert(id);
    }
    // Comes after the loop because it needs the finished slotNames.
    layout.extraSlots = extraButtonSlots(layout.slotNames, hasProfile);
    return layout;
}

// A matched profile that lists no buttons counts as missing too.
bool isProfileMissing(const MouseDevice* device) {
    return !slotsFromProfile(device);
}

} // namespace velmora::MouseProfileSlots
