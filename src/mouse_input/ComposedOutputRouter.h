#pragma once

#include "mouse_input/TrackpadZoomTypes.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// The four operations of the synthesized trackpad zoom that composed wheel gestures drive.
class ComposedZoomTransport {
public:
    virtual ~ComposedZoomTransport() = default;
    virtual TrackpadZoomBeginOutcome begin(double initialDelta, const std::optional<QString>& bundleID) = 0;
    virtual bool change(TrackpadZoomDirection direction, double delta) = 0;
    virtual bool end() = 0;    // lets the gesture finish through its pacing
    virtual bool cancel() = 0; // posts an ended frame at once
};

// Remembers which held button on which device owns the one running zoom, and drives it.
class ComposedOutputRouter {
public:
    struct ZoomKey {
        std::int16_t button = 0;
        QString deviceID;
        bool operator==(const ZoomKey&) const = default;
    };

    static constexpr double kInitialDeltaScale = 0.00125;

    explicit ComposedOutputRouter(ComposedZoomTransport& transport) : transport_(&transport) {}

    // Cancels a running zoom on the old transport before the new one takes over.
    void setTransport(ComposedZoomTransport& transport);

    // Ends a zoom of another key first; leaves a key only on success, cancels a partial begin.
    TrackpadZoomBeginOutcome beginZoom(std::int16_t button, const QString& deviceID,
                                       TrackpadZoomDirection direction, double delta,
                                       const std::optional<QString>& bundleID);
    // False (and the zoom ended) when the key does not own the zoom or the step fails.
    bool continueZoom(std::int16_t button, const QString& deviceID, TrackpadZoomDirection direction,
                      double delta);
    // Without a device: whatever zoom runs; with one: only that device's zoom.
    void finishZoom(const std::optional<QString>& deviceID);
    void cancelZoom(const std::optional<QString>& deviceID);

    const std::optional<ZoomKey>& activeZoomKey() const { return activeZoomKey_; }

private:
    bool ownsZoom(const std::optional<QString>& deviceID) const;

    ComposedZoomTransport* transport_;
    std::optional<ZoomKey> activeZoomKey_;
};

} // namespace velmora
