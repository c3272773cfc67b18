/*
 * Picks out the USB interfaces of a device that can carry HID++ traffic, and reads model names and
 * product ids out of raw reply bytes. Enumeration walks the directory's nodes, asks hidppUsages
 * about each one that declares the reports, and passes the remaining candidates through
 * uniquePathCandidates. The probing side splits a reply into printable runs and compares them with
 * known model names, or scans the bytes for a known product id. The functions keep no state of
 * their own between calls.
 */
#include "hidpp/HIDPPDiscovery.h"

#include "core/AppLog.h"
#include "platform/HIDPPNodeDirectory.h"

#include <algorithm>

namespace velmora {

// A returned vector has at least one element: the matching pairs in their given order, or else the
// primary usage, with 0 standing in when that usage is absent. nullopt means that neither source
// lies on a HID++ page.
std::optional<std::vector<int>>
hidppUsages(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& usagePairs,
            std::optional<std::uint32_t> primaryUsagePage, std::optional<std::uint32_t> primaryUsage) {
    std::vector<int> usages;
    for (const auto& [page, usage] : usagePairs) {
        if (hidpp::isHIDPPUsagePage(page)) usages.push_back(static_cast<int>(usage));
    }
    if (!usages.empty()) return usages;
    if (!primaryUsagePage || !hidpp::isHIDPPUsagePage(*primaryUsagePage)) return std::nullopt;
    return std::vector<int>{static_cast<int>(primaryUsage.value_or(0))};
}

std::vector<LogitechHIDPPPathCandidate> enumerateHIDPPPathCandidates(HIDPPNodeDirectory& directory,
                                                                     int vendorID, int productID) {
    std::vector<LogitechHIDPPPathCandidate> candidates;
    for (const HIDPPNodeInfo& node : directory.nodes(vendorID, productID)) {
        // The HID++ interface is the one whose descriptor declares the 0x10/0x11 reports.
        if (!node.declaresHIDPPReports || node.path.isEmpty()) continue;
        const auto usages = hidppUsages(node.usagePairs, node.primaryUsagePage, node.primaryUsage);
        if (!usages) continue;
        // Only USB interfaces: a Bluetooth node has no USB device above it.
        if (node.transportRegistryID == 0) continue;
        // Usage 2 wins wherever it stands, otherwise the first usage is taken: {1, 2} gives 2 and
        // {4, 1} gives 4. front() has an element because hidppUsages never returns an empty
        // vector.
        const bool hasUsage2 = std::find(usages->begin(), usages->end(), 2) != usages->end();
        candidates.push_back({node.transportRegistryID, node.path, hasUsage2 ? 2 : usages->front()});
    }
    return uniquePathCandidates(candidates);
}

std::vector<LogitechHIDPPPathCandidate>
uniquePathCandidates(const std::vector<LogitechHIDPPPathCandidate>& list) {
    std::vector<LogitechHIDPPPathCandidate> unique;
    for (const auto& candidate : list) {
        if (std::find(unique.begin(), unique.end(), candidate) == unique.end()) unique.push_back(candidate);
    }
    return unique;
}

std::vector<QString> uniquePaths(const std::vector<QString>& list) {
    std::vector<QString> unique;
    for (const auto& path : list) {
        if (std::find(unique.begin(), unique.end(), path) == unique.end()) unique.push_back(path);
    }
    return unique;
}

QStringList printableASCIIRuns(ReportBytes bytes) {
    QStringList runs;
    QByteArray current;
    auto flush = [&] {
        if (current.size() >= 4) runs.append(QString::fromLatin1(current));
        current.clear();
    };
    for (std::uint8_t byte : bytes) {
        if (byte >= 32 && byte <= 126) {
            current.append(static_cast<char>(byte));
        } else {
            flush();
        }
    }
    // A run that reaches the last byte meets no terminator in the loop, so it is stored here.
    flush();
    return runs;
}

namespace {
QString trimmedOfBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}
} // namespace

std::optional<QString> matchModelCandidate(ReportBytes reply, const QSet<QString>& knownModels) {
    if (reply.size() < 6) return std::nullopt;
    QStringList candidates;
    for (const QString& run : printableASCIIRuns(reply)) {
        const QString trimmed = trimmedOfBlanks(run);
        // Trimming can shorten a run that passed the four-character filter: two blanks, "AB" and
        // one blank count five, but only two remain.
        if (trimmed.size() > 3) candidates.append(trimmed);
    }
    if (candidates.isEmpty()) return std::nullopt;
    // Without known models there is nothing to compare with, so the first run long enough is the
    // answer.
    if (knownModels.isEmpty()) return candidates.front();
    QStringList models = knownModels.values();
    models.sort(); // a set has no order; sorting keeps the answer stable
    for (const QString& candidate : candidates) {
        const QString lowerCandidate = candidate.toLower();
        for (const QString& model : models) {
            const QString lowerModel = model.toLower();
            // Case is ignored and either side may contain the other, so the run "Mouse 300 B"
            // matches the model "mouse 300". The text from the reply is returned, not the known
            // name.
            if (lowerCandidate.contains(lowerModel) || lowerModel.contains(lowerCandidate)) {
                AppLog::shared().log(DiagnosticLogLevel::Info,
                                     QStringLiteral("[HID++] model candidate matched=") + candidate);
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> findKnownProductID(ReportBytes bytes, const std::set<int>& productIDs) {
    if (bytes.size() < 2 || productIDs.empty()) return std::nullopt;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        // Each offset is tried, not only even ones, and big-endian goes first: bytes 12 34 are
        // looked up as 0x1234, then as 0x3412. The earliest offset with a hit wins.
        const int bigEndian = bytes[i] * 256 + bytes[i + 1];
        if (productIDs.count(bigEndian)) return bigEndian;
        const int littleEndian = bytes[i] + bytes[i + 1] * 256;
        if (productIDs.count(littleEndian)) return littleEndian;
    }
    return std::nullopt;
}

// Lower-cases the name and turns each stretch of other characters into one blank, dropping it at
// either end: "Mouse-300 (B)" becomes "mouse 300 b".
QString normalizedModelName(const QString& name) {
    QStringList pieces;
    QString current;
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber()) {
            current.append(c);
        } else if (!current.isEmpty()) {
            pieces.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty()) pieces.append(current);
    return pieces.join(QLatin1Char(' '));
}

// Usable as a sort comparator: names that normalise alike are equivalent, since neither orders
// before the other.
bool modelNameOrdering(const QString& first, const QString& second) {
    const QString a = normalizedModelName(first);
    const QString b = normalizedModelName(second);
    if (a.size() != b.size()) return a.size() > b.size();
    return a < b;
}

} // namespace velmora
