#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Xlib's macros clash with Qt's headers: headers here name X types without including Xlib, and
// sources include X headers after every other header.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace velmora {

using X11Window = unsigned long;
using X11Atom = unsigned long;

// One Xlib connection of our own, closed when its owner lets go. What runs on the main thread shares
// one instead (X11SharedDisplay); what may run on another thread keeps its own.
struct X11DisplayCloser {
    void operator()(Display* display) const;
};
using X11DisplayPtr = std::unique_ptr<Display, X11DisplayCloser>;

// Opens the display named by DISPLAY (or `name` when given); null when there is none. Installs the
// process-wide error handler first, so an X error never ends the program. A connection made ready by
// prepareX11Displays() to that display is handed out instead of a new one.
X11DisplayPtr openX11Display(const QByteArray& name = {});
// Opens `count` connections to the display DISPLAY names on another thread, while the caller goes on:
// the start connects them while the application object connects to the display. Each is handed over
// whole to whoever opens the display next. Those not taken by discardPreparedX11Displays() close then.
void prepareX11Displays(int count);
void discardPreparedX11Displays();
// The X server went away. Xlib would end the process on whichever thread's connection noticed; instead
// `end` runs on the main thread (once a connection of ours or Qt's noticed) and stops the program, and the
// process then ends there (status 1). Without one, the process ends as Xlib would.
void onX11ServerLost(std::function<void()> end);
// Puts Qt's display connection on that road too; called once the application object has connected.
void followQtX11ConnectionLoss();
// Qt asks XKB for every change of the keyboard's state, and that state counts the pointer's buttons:
// each press and release of any button would wake two of Qt's threads for a part it never reads. That
// part alone is given up (modifiers and groups still come); called once the application object has
// connected.
void dropQtPointerButtonStates();
// A connection of a service's own, opened at its first use: one that may be used off the main thread
// costs nothing before then. Not opened again after a failure.
class X11LazyDisplay {
public:
    // The display is the one DISPLAY names now when `name` is empty.
    explicit X11LazyDisplay(const QByteArray& name = {});
    // Null when the display cannot be opened.
    Display* get();
    bool isOpen() const { return display_ != nullptr; }
    void reset() { display_.reset(); }

private:
    QByteArray name_;
    std::once_flag opened_;
    X11DisplayPtr display_;
};

// Why an X extension library (XInput, XTest, DPMS, RandR) could not be loaded, one line each; empty when
// all were. Loads them if no call has yet.
QString x11ExtensionLibraryProblem();

// Why openX11Display() failed, in words for the log ("no X display (DISPLAY is not set)").
QString x11UnavailableReason(const QByteArray& name = {});

// Collects the X errors raised on one connection while it lives; the requests are flushed with
// XSync before the errors are read.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Syncs and returns the error codes seen since construction (or the last call), oldest first.
    std::vector<int> sync();

private:
    Display* display_;
};

// The modifier masks of the current modifier map: which of Mod1..Mod5 holds Alt, Super and NumLock.
struct X11ModifierMasks {
    unsigned shift = 1u << 0;    // ShiftMask
    unsigned control = 1u << 2;  // ControlMask
    unsigned capsLock = 1u << 1; // LockMask
    unsigned alt = 0;
    unsigned super = 0;
    unsigned numLock = 0;

    // Every combination of the lock modifiers, for grabs that must work whatever lock is on.
    std::vector<unsigned> lockVariants() const;
    unsigned locks() const { return capsLock | numLock; }
};
// Read from the server, except while the program starts: then the masks the start read on this
// connection, while the application object connected, are used.
X11ModifierMasks readModifierMasks(Display* display);

// XInput 2 as `display` announced it, asking for 2.2 (the server keeps the first version a client asks
// for): its major opcode, and its version as major * 100 + minor; zeros without it. Asked once per
// connection.
struct X11XInput {
    int opcode = 0;
    int version = 0;
};
X11XInput x11XInput(Display* display);
// Whether the server has the XTest extension; asked once per connection.
bool x11HasXTest(Display* display);

X11Atom x11Atom(Display* display, const char* name);
// A window property of 32-bit items (CARDINAL or WINDOW); nothing when absent or of another format.
std::optional<std::vector<unsigned long>> readCardinals(Display* display, X11Window window, X11Atom property);
// A string property (STRING or UTF8_STRING), split at NULs with empty fields kept in their places;
// nothing when absent.
std::optional<std::vector<QByteArray>> readStrings(Display* display, X11Window window, X11Atom property);

} // namespace velmora
