#pragma once

#include "hidpp/HIDPPReport.h"
#include "hidpp/HIDPPUSBTypes.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace velmora {

class HIDPPNodeDirectory;

namespace hidpp {
// The vendor usage pages HID++ reports travel on.
inline bool isHIDPPUsagePage(std::uint32_t page) {
    return page == 0xFF00 || page == 0xFF43;
}
} // namespace hidpp

// The HID++ usages of one interface: its usage pairs on a HID++ page, else its primary usage.
std::optional<std::vector<int>>
hidppUsages(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& usagePairs,
            std::optional<std::uint32_t> primaryUsagePage, std::optional<std::uint32_t> primaryUsage);
// The live enumeration: USB interfaces of the vendor and product that speak HID++.
std::vector<LogitechHIDPPPathCandidate> enumerateHIDPPPathCandidates(HIDPPNodeDirectory& directory,
                                                                     int vendorID, int productID);
// Later duplicates removed, first occurrences kept in order.
std::vector<LogitechHIDPPPathCandidate>
uniquePathCandidates(const std::vector<LogitechHIDPPPathCandidate>& list);
std::vector<QString> uniquePaths(const std::vector<QString>& list);

// Name helpers of the identity probe.
QStringList printableASCIIRuns(ReportBytes bytes);
std::optional<QString> matchModelCandidate(ReportBytes reply, const QSet<QString>& knownModels);
std::optional<int> findKnownProductID(ReportBytes bytes, const std::set<int>& productIDs);
QString normalizedModelName(const QString& name);
// Whether `first` orders before `second`: longer normalised names first, then ascending.
bool modelNameOrdering(const QString& first, const QString& second);

} // namespace velmora
