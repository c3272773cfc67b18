#pragma once

#include "core_kit/Scheduler.h"
#include "devices/MouseProfile.h"
#include "hidpp/GSeriesCaptureRegistries.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace velmora {

enum class GSeriesPanDirection { left, right };

// The host layout of a profile's buttons (none when the profile cannot be captured).
std::optional<GSeriesHostButtonLayout> gSeriesHostButtonLayout(const MouseProfile& profile);

// Gives a captured gaming mouse's buttons their meaning back on the host: tilt buttons pan sideways
// (at once, after 0.35 s, then every 0.075 s while held) and silent buttons are reported for dropping.
// Main thread only.
class GSeriesButtonSemanticAdapter {
public:
    // Posts one horizontal pan for a device; false when it could not be posted.
    using EmitPan = std::function<bool(const QString& deviceID, GSeriesPanDirection direction)>;

    GSeriesButtonSemanticAdapter(Scheduler& scheduler, EmitPan emitPan, double initialDelay = 0.35,
                                 double repeatInterval = 0.075);
    ~GSeriesButtonSemanticAdapter();
    GSeriesButtonSemanticAdapter(const GSeriesButtonSemanticAdapter&) = delete;
    GSeriesButtonSemanticAdapter& operator=(const GSeriesButtonSemanticAdapter&) = delete;

    void registerLayout(const GSeriesHostButtonLayout& layout, const QString& deviceID,
                        const std::optional<QString>& ownerID = std::nullopt);
    void unregisterLayout(const QString& deviceID, const std::optional<QString>& ownerID = std::nullopt);
    void stopRepeats(const QString& deviceID);
    void stopAll();
    bool isSilentButton(int button, const QString& deviceID) const;
    // True when the event belongs to a tilt button and is consumed.
    bool handleButton(int button, const QString& deviceID, bool isDown);
    bool hasLayout(const QString& deviceID) const { return layouts_.count(deviceID) > 0; }
    bool hasLayouts() const { return !layouts_.empty(); }
    // The tilt and silent buttons of every registered layout: the mouse tap must see their presses.
    std::set<int> claimedButtons() const;
    // Runs after a registration or unregistration changed the layouts.
    void setLayoutsChanged(std::function<void()> handler) { layoutsChanged_ = std::move(handler); }

private:
    struct Registration {
        GSeriesHostButtonLayout layout;
        std::set<QString> ownerIDs;
    };
    struct ActiveRepeat {
        std::uint64_t generation = 0;
        TimerId token = 0;
    };
    using Key = std::pair<QString, int>;

    std::optional<GSeriesHostButtonSemantic> semantic(int button, const QString& deviceID) const;
    TimerId scheduleStep(const Key& key, std::uint64_t generation, GSeriesPanDirection direction,
                         double delay);
    void repeatStep(const Key& key, std::uint64_t generation, GSeriesPanDirection direction);

    Scheduler& scheduler_;
    EmitPan emitPan_;
    double initialDelay_;
    double repeatInterval_;
    std::map<QString, Registration> layouts_;
    std::function<void()> layoutsChanged_;
    std::map<Key, ActiveRepeat> activeRepeats_;
    std::uint64_t nextGeneration_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
