/*
 * Works out the refresh rate of the primary monitor through XRandR. displayRefreshRate() picks the
 * connection, x11PrimaryRefreshRate() finds the CRTC to ask, and x11ModeRate() computes the rate
 * from its mode; 0 stands for "not found" between them.
 */
#include "platform/linux/FrameClockDisplayLink.h"
#include "platform/linux/X11SharedDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

double x11ModeRate(const XRRScreenResources* resources, RRMode id) {
    for (int i = 0; i < resources->nmode; ++i) {
        const XRRModeInfo& mode = resources->modes[i];
        // Zero totals would divide by zero. For example, a dot clock of 148500000 with totals of
        // 2200 by 1125 gives 60.
        if (mode.id == id && mode.hTotal && mode.vTotal)
            return double(mode.dotClock) / (double(mode.hTotal) * double(mode.vTotal));
    }
    return 0;
}

double x11PrimaryRefreshRate(Display* display) {
    int eventBase = 0, errorBase = 0;
    if (!X11Extensions::get().XRRQueryExtension(display, &eventBase, &errorBase)) return 0;
    const Window root = DefaultRootWindow(display);
    XRRScreenResources* resources = X11Extensions::get().XRRGetScreenResourcesCurrent(display, root);
    if (!resources) return 0;
    const RROutput primary = X11Extensions::get().XRRGetOutputPrimary(display, root);
    double rate = 0;
    for (int i = 0; i < resources->ncrtc && rate == 0; ++i) {
        XRRCrtcInfo* crtc = X11Extensions::get().XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
        if (!crtc) continue;
        // Without a primary output, the first CRTC with a usable mode decides; with one, a CRTC
        // counts only if it drives that output.
        bool wanted = crtc->mode != None;
        if (wanted && primary != None) {
            wanted = false;
            for (int o = 0; o < crtc->noutput; ++o)
                wanted = wanted || crtc->outputs[o] == primary;
        }
        if (wanted) rate = x11ModeRate(resources, crtc->mode);
        X11Extensions::get().XRRFreeCrtcInfo(crtc);
    }
    X11Extensions::get().XRRFreeScreenResources(resources);
    return rate;
}

} // namespace

double displayRefreshRate() {
    const X11Look display;
    if (!display.get()) return 60;
    const double rate = x11PrimaryRefreshRate(display.get());
    // The 0 of a failed lookup falls outside the range too, and becomes 60.
    return rate >= 20 && rate <= 500 ? rate : 60;
}

} // namespace velmora
