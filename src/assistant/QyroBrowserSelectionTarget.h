#pragma once

#include <QString>

#include <array>
#include <optional>

namespace velmora {

// The browsers whose selection can be read by running a script in the active tab.
enum class QyroBrowserSelectionTarget { safari, chrome, edge };

struct QyroBrowserSelectionTargets {
    static constexpr std::array<QyroBrowserSelectionTarget, 3> all{QyroBrowserSelectionTarget::safari,
                                                                   QyroBrowserSelectionTarget::chrome,
                                                                   QyroBrowserSelectionTarget::edge};

    // The target's identity.
    static QString bundleID(QyroBrowserSelectionTarget target) {
        switch (target) {
        case QyroBrowserSelectionTarget::safari:
            return QStringLiteral("com.apple.Safari");
        case QyroBrowserSelectionTarget::chrome:
            return QStringLiteral("com.google.Chrome");
        case QyroBrowserSelectionTarget::edge:
            return QStringLiteral("com.microsoft.edgemac");
        }
        return {};
    }
    static std::optional<QyroBrowserSelectionTarget> from(const std::optional<QString>& bundleID) {
        if (!bundleID) return std::nullopt;
        for (const auto target : all)
            if (QyroBrowserSelectionTargets::bundleID(target) == *bundleID) return target;
        return std::nullopt;
    }
};

} // namespace velmora
