#pragma once

namespace velmora {

// Eases each wheel step's magnification out over 0.25 s; every step restarts the easing.
struct TrackpadMagnificationAnimationModel {
    double duration = 0.25;
    double totalDistance = 0;
    double elapsed = 0;
    double outputValue = 0;
    bool isAnimating = false;

    // Same direction while running: adds what is still undelivered; otherwise starts afresh.
    void appendDistance(double distance);
    // Advances by dt seconds; returns the magnification to deliver for this step.
    double step(double dt);
    void reset();
};

// The ease-out timing curve: cubic Bezier (0,0) (0,0) (0.5,1) (1,1), solved by 18 bisections.
double trackpadEasedProgress(double x);

} // namespace velmora
