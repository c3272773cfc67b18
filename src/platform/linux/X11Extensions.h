#pragma once

// Include after every other header: it brings Xlib's macros.
#include <QString>

#include <type_traits>

#include <X11/Xlib.h>
#include <X11/Xmd.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/dpms.h>
// A member of one of its structures is named "explicit" (Qt includes it this way too).
#define explicit xcb_xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace velmora {

// The functions the X11 services use of the extension libraries (XInput, XTest, DPMS, RandR, XKB over
// xcb), with what each returns when its library is missing: nothing has the extension, and no request
// is sent.
#define VELMORA_X11_EXTENSION_FUNCTIONS(F)                                                                   \
    F(xi, XIQueryVersion, BadRequest)                                                                        \
    F(xi, XIQueryDevice, nullptr)                                                                            \
    F(xi, XIFreeDeviceInfo, 0)                                                                               \
    F(xi, XISelectEvents, BadRequest)                                                                        \
    F(xi, XIGrabButton, -1)                                                                                  \
    F(xi, XIUngrabButton, BadRequest)                                                                        \
    F(xi, XIGetProperty, BadRequest)                                                                         \
    F(xi, XIChangeProperty, 0)                                                                               \
    F(xi, XOpenDevice, nullptr)                                                                              \
    F(xi, XCloseDevice, 0)                                                                                   \
    F(xi, XQueryDeviceState, nullptr)                                                                        \
    F(xi, XFreeDeviceState, 0)                                                                               \
    F(xtst, XTestQueryExtension, False)                                                                      \
    F(xtst, XTestFakeKeyEvent, 0)                                                                            \
    F(xtst, XTestFakeButtonEvent, 0)                                                                         \
    F(xtst, XTestFakeDeviceButtonEvent, 0)                                                                   \
    F(xtst, XTestFakeMotionEvent, 0)                                                                         \
    F(xext, DPMSQueryExtension, False)                                                                       \
    F(xext, DPMSCapable, False)                                                                              \
    F(xext, DPMSInfo, False)                                                                                 \
    F(xrandr, XRRQueryExtension, False)                                                                      \
    F(xrandr, XRRGetScreenResourcesCurrent, nullptr)                                                         \
    F(xrandr, XRRFreeScreenResources, 0)                                                                     \
    F(xrandr, XRRGetCrtcInfo, nullptr)                                                                       \
    F(xrandr, XRRFreeCrtcInfo, 0)                                                                            \
    F(xrandr, XRRGetOutputPrimary, 0)                                                                        \
    F(xcbXkb, xcb_xkb_select_events_aux, xcb_void_cookie_t{})

namespace x11_extensions_detail {
template <typename Function> struct Missing;
template <typename Result, typename... Arguments> struct Missing<Result (*)(Arguments...)> {
    template <auto failure> static Result call(Arguments...) {
        if constexpr (!std::is_void_v<Result>) return failure;
    }
};
} // namespace x11_extensions_detail

// The extension libraries, loaded at the first call instead of at start: a Wayland session never loads
// them, and on X11 the start's thread does, while the application object connects to the display.
class X11Extensions {
public:
    // A library's name and major version ("Xi", 6: libXi.so.6).
    struct Library {
        QString name;
        int version = 0;
    };
    // The libraries: the system's, unless a test names others.
    struct Files {
        Library xi{QStringLiteral("Xi"), 6};
        Library xtst{QStringLiteral("Xtst"), 6};
        Library xext{QStringLiteral("Xext"), 6};
        Library xrandr{QStringLiteral("Xrandr"), 2};
        Library xcbXkb{QStringLiteral("xcb-xkb"), 1};
    };

    // The program's, loaded at the first call from any thread; the X11 road logs what is missing
    // (x11ExtensionLibraryProblem()).
    static const X11Extensions& get();
    explicit X11Extensions(const Files& files);

    // Why a library or one of its functions is missing, one line each; empty when all are there.
    const QString& problem() const { return problem_; }

#define VELMORA_X11_EXTENSION_MEMBER(library, name, failure)                                                 \
    decltype(&::name) name = &x11_extensions_detail::Missing<decltype(&::name)>::template call<failure>;
    VELMORA_X11_EXTENSION_FUNCTIONS(VELMORA_X11_EXTENSION_MEMBER)
#undef VELMORA_X11_EXTENSION_MEMBER

private:
    QString problem_;
};

} // namespace velmora
