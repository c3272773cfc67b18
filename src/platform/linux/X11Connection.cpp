#include "platform/linux/X11Connection.h"
#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "core_kit/SerialQueue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <pthread.h>
#include <unistd.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/dpms.h>
#include <X11/keysym.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

// Xlib's error handler is process-wide: errors of trapped connections are collected per connection,
// the others are logged (Xlib's default handler would exit the program).
std::mutex trapMutex;
struct Trapped {
    int depth = 0; // traps nest: a property read inside a trapped section
    std::vector<int> errors;
};
std::map<Display*, Trapped>& trappedErrors() {
    static std::map<Display*, Trapped> errors;
    return errors;
}

int handleXError(Display* display, XErrorEvent* event) {
    {
        std::lock_guard lock(trapMutex);
        auto it = trappedErrors().find(display);
        if (it != trappedErrors().end()) {
            it->second.errors.push_back(event->error_code);
            return 0;
        }
    }
    char text[160] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    logWarning(QStringLiteral("X error %1 (%2) on request %3.%4")
                   .arg(event->error_code)
                   .arg(QString::fromLatin1(text))
                   .arg(event->request_code)
                   .arg(event->minor_code));
    return 0;
}

// Set while this thread closes one of our connections: a close after the server went (the program's end,
// or exit() destroying what holds a connection) fails, and must not start the end again.
thread_local bool closingDisplay = false;

std::atomic<bool> serverLost{false};
std::mutex lossMutex;
std::function<void()>& lossHandler() {
    static auto* handler = new std::function<void()>; // never destroyed: asked until the process ends
    return *handler;
}

QString currentThreadName() {
    if (isMainThread()) return QStringLiteral("the main thread");
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return QStringLiteral("another thread (%1, %2)").arg(QString::fromLocal8Bit(name)).arg(gettid());
}

std::function<void()> takenLossHandler() {
    std::lock_guard lock(lossMutex);
    return lossHandler();
}

// Said once, by the first connection that noticed.
void reportServerLoss(const QString& noticedBy) {
    if (serverLost.exchange(true)) return;
    logError(QStringLiteral("The connection to the X server was lost (noticed by %1 on %2); Velmora quits")
                 .arg(noticedBy, currentThreadName()));
}

// The program's end, on the main thread, then the process's: once, and never back to code that would go on
// with a dead connection (Qt's, under its windows, crashes then). A call on a dead connection that the end
// itself makes comes back here and fails, and the end goes on.
void endOnMainThread() {
    static bool ending = false;
    if (std::exchange(ending, true)) return;
    if (const std::function<void()> end = takenLossHandler()) end();
    std::exit(1);
}

// The server went away. Xlib calls the connection's exit handler after this one, on whichever thread made
// the call that failed; only a connection without ours is ended by Xlib (exit() on that thread). One still
// being opened has none yet: on the main thread the program ends here, in order, before Xlib's exit would.
int handleXIOError(Display*) {
    if (closingDisplay || !isMainThread() || !takenLossHandler()) return 0;
    reportServerLoss(QStringLiteral("an Xlib connection"));
    endOnMainThread();
    return 0;
}

// Instead of Xlib's exit() on the noticing thread. Another thread queues the end for the main thread; its
// own calls on the dead connection fail at once meanwhile, until the main thread stops it.
void handleXIOExit(Display*, void*) {
    if (closingDisplay) return; // Xlib frees the connection all the same
    const bool first = !serverLost.load();
    reportServerLoss(QStringLiteral("an Xlib connection"));
    if (!takenLossHandler()) std::exit(1); // no program to end in order (a test's own connections)
    if (isMainThread())
        endOnMainThread();
    else if (first)
        postToMain(endOnMainThread);
}

QtMessageHandler previousMessageHandler = nullptr;

// Qt 6.4's display plugin ends the process with exit() once its xcb connection broke, right after it says
// so, with no hook of its own: the program's end runs here first, on the main thread, while every object
// is still there.
void watchQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke")) ||
        !isMainThread())
        return;
    reportServerLoss(QStringLiteral("Qt's display connection"));
    if (takenLossHandler()) endOnMainThread();
}

void setErrorHandlers() {
    XSetErrorHandler(handleXError);
    XSetIOErrorHandler(handleXIOError);
}

void installErrorHandlers() {
    static std::once_flag once;
    std::call_once(once, setErrorHandlers);
}

// What a connection's server said once and will not change, and the modifier masks the start read.
struct ConnectionFacts {
    std::optional<X11XInput> xinput;
    std::optional<bool> xtest;
    std::optional<X11ModifierMasks> startMasks;
};
std::mutex factsMutex;
// Never destroyed: connections held in other statics close at exit, after it would be.
std::map<Display*, ConnectionFacts>& connectionFacts() {
    static auto* facts = new std::map<Display*, ConnectionFacts>;
    return *facts;
}

// The facts are asked without the lock (a connection is used by one thread at a time) and kept once.
template <typename T>
T rememberedFact(Display* display, std::optional<T> ConnectionFacts::*fact, const std::function<T()>& ask) {
    {
        std::lock_guard lock(factsMutex);
        if (const auto it = connectionFacts().find(display);
            it != connectionFacts().end() && it->second.*fact)
            return *(it->second.*fact);
    }
    const T answer = ask();
    std::lock_guard lock(factsMutex);
    connectionFacts()[display].*fact = answer;
    return answer;
}

X11ModifierMasks askModifierMasks(Display* display);

// The atoms the services look up as the program starts, looked up in one round trip (Xlib keeps those
// the server has, per connection; only existing ones are asked for, so none is made here), and the
// extensions they use.
void askWhatServicesLookUp(Display* display) {
    const QByteArray tray = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    std::vector<char*> names{const_cast<char*>(tray.constData())};
    for (const char* name : {"MANAGER", "_NET_ACTIVE_WINDOW", "_NET_WM_PID", "Device Product ID",
                             "Device Node", "libinput Accel Speed", "FLOAT", "Rel X", "Rel Y",
                             "Rel Horiz Wheel", "Rel Vert Wheel", "Rel Horiz Scroll", "Rel Vert Scroll"})
        names.push_back(const_cast<char*>(name));
    std::vector<Atom> atoms(names.size(), None);
    XInternAtoms(display, names.data(), int(names.size()), True, atoms.data());
    // Each extension library asks the server for its extension once per connection, at its first use.
    int event = 0, error = 0;
    X11Extensions::get().DPMSQueryExtension(display, &event, &error);
    X11Extensions::get().XRRQueryExtension(display, &event, &error);
}

QByteArray displayName(const QByteArray& name) {
    return name.isEmpty() ? qgetenv("DISPLAY") : name;
}

} // namespace

void X11DisplayCloser::operator()(Display* display) const {
    if (!display) return;
    {
        std::lock_guard lock(factsMutex); // a later connection may get the same address
        connectionFacts().erase(display);
    }
    closingDisplay = true;
    XCloseDisplay(display);
    closingDisplay = false;
}

namespace {

struct PreparedDisplays {
    std::mutex mutex;
    QByteArray name;
    std::future<std::vector<X11DisplayPtr>> opening;
    std::vector<X11DisplayPtr> ready;

    // Waits for the opening thread, once; called with the mutex held.
    std::vector<X11DisplayPtr>& settled() {
        if (opening.valid()) ready = opening.get();
        return ready;
    }
};

PreparedDisplays& preparedDisplays() {
    static PreparedDisplays prepared;
    return prepared;
}

X11DisplayPtr takePreparedDisplay(const QByteArray& name) {
    auto& prepared = preparedDisplays();
    std::lock_guard lock(prepared.mutex);
    if (prepared.name.isEmpty() || name != prepared.name) return nullptr;
    auto& ready = prepared.settled();
    if (ready.empty()) return nullptr;
    X11DisplayPtr display = std::move(ready.back());
    ready.pop_back();
    return display;
}

} // namespace

X11DisplayPtr openX11Display(const QByteArray& name) {
    const QByteArray resolved = displayName(name);
    if (resolved.isEmpty()) return nullptr;
    // Installed here, not on the opening thread: the application object sets handlers of its own when
    // it connects, and ours must come after them.
    installErrorHandlers();
    if (X11DisplayPtr display = takePreparedDisplay(resolved)) return display;
    X11DisplayPtr display(XOpenDisplay(resolved.constData()));
    if (display) XSetIOErrorExitHandler(display.get(), handleXIOExit, nullptr);
    return display;
}

void onX11ServerLost(std::function<void()> end) {
    std::lock_guard lock(lossMutex);
    lossHandler() = std::move(end);
}

void followQtX11ConnectionLoss() {
    // Qt's own handlers, set as it connected, would end the process from Xlib's default.
    setErrorHandlers();
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (Display* display = x11->display()) XSetIOErrorExitHandler(display, handleXIOExit, nullptr);
    static std::once_flag once;
    std::call_once(once, [] { previousMessageHandler = qInstallMessageHandler(watchQtMessages); });
}

void dropQtPointerButtonStates() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !x11->display()) return;
    xcb_xkb_select_events_details_t details{};
    details.affectState = XCB_XKB_STATE_PART_POINTER_BUTTONS; // and nothing of it selected
    X11Extensions::get().xcb_xkb_select_events_aux(x11->connection(), XCB_XKB_ID_USE_CORE_KBD,
                                                   XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, 0, 0, 0, &details);
    XFlush(x11->display());
}

void prepareX11Displays(int count) {
    const QByteArray name = displayName({});
    if (name.isEmpty() || count <= 0) return;
    auto& prepared = preparedDisplays();
    std::lock_guard lock(prepared.mutex);
    if (!prepared.name.isEmpty()) return;
    prepared.name = name;
    // Xlib takes its own locks (it calls XInitThreads as it loads); a connection opened on the start's
    // thread is then used by one thread at a time, the one it is handed to.
    prepared.opening = startQueue().submit([name, count] {
        // The extension libraries first, while the application object has yet to load its display
        // plugin: the dynamic loader loads for one thread at a time.
        X11Extensions::get();
        // Xlib's default handler would end the program on an error here; the application object sets
        // its own as it connects, and openX11Display() sets ours again after that.
        setErrorHandlers();
        std::vector<X11DisplayPtr> displays;
        for (int i = 0; i < count; ++i) {
            X11DisplayPtr display(XOpenDisplay(name.constData()));
            if (!display) break;
            XSetIOErrorExitHandler(display.get(), handleXIOExit, nullptr);
            // What every service asks first is asked here, on the connection it will be handed; the
            // keyboard map, which Xlib keeps, comes with the modifier map.
            const X11ModifierMasks masks = askModifierMasks(display.get());
            {
                std::lock_guard factsLock(factsMutex);
                connectionFacts()[display.get()].startMasks = masks;
            }
            x11XInput(display.get());
            // The last opened is handed out first, to the services the main thread shares it among:
            // only they ask for XTest, atoms and the other extensions.
            if (i == count - 1) {
                x11HasXTest(display.get());
                askWhatServicesLookUp(display.get());
            }
            displays.push_back(std::move(display));
        }
        return displays;
    });
}

void discardPreparedX11Displays() {
    auto& prepared = preparedDisplays();
    std::lock_guard lock(prepared.mutex);
    prepared.settled().clear();
    prepared.name.clear();
    // The modifier map may change from now on: it is read again.
    std::lock_guard factsLock(factsMutex);
    for (auto& [display, facts] : connectionFacts())
        facts.startMasks.reset();
}

X11LazyDisplay::X11LazyDisplay(const QByteArray& name) : name_(displayName(name)) {}

Display* X11LazyDisplay::get() {
    std::call_once(opened_, [this] { display_ = openX11Display(name_); });
    return display_.get();
}

QString x11UnavailableReason(const QByteArray& name) {
    const QByteArray resolved = displayName(name);
    if (resolved.isEmpty())
        return QCoreApplication::translate("velmora::X11Connection", "no X display (DISPLAY is not set)");
    return QCoreApplication::translate("velmora::X11Connection", "cannot open the X display \"%1\"")
        .arg(QString::fromLocal8Bit(resolved));
}

namespace {
// A round trip makes the server answer (or fail) every request sent before it; when the last request
// already has its answer, every error it could bring has come, and the round trip is skipped.
void syncUnlessAnswered(Display* display) {
    if (XNextRequest(display) - 1 != XLastKnownRequestProcessed(display)) XSync(display, False);
}
} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display) {
    installErrorHandlers();
    syncUnlessAnswered(display_); // errors of earlier requests are not ours
    std::lock_guard lock(trapMutex);
    ++trappedErrors()[display_].depth;
}

X11ErrorTrap::~X11ErrorTrap() {
    syncUnlessAnswered(display_);
    std::lock_guard lock(trapMutex);
    auto it = trappedErrors().find(display_);
    if (--it->second.depth == 0) trappedErrors().erase(it);
}

std::vector<int> X11ErrorTrap::sync() {
    syncUnlessAnswered(display_);
    std::lock_guard lock(trapMutex);
    return std::exchange(trappedErrors()[display_].errors, {});
}

std::vector<unsigned> X11ModifierMasks::lockVariants() const {
    std::vector<unsigned> variants{0};
    for (unsigned lock : {capsLock, numLock}) {
        if (lock == 0) continue;
        const std::size_t count = variants.size();
        for (std::size_t i = 0; i < count; ++i)
            variants.push_back(variants[i] | lock);
    }
    return variants;
}

X11ModifierMasks readModifierMasks(Display* display) {
    {
        std::lock_guard lock(factsMutex);
        if (const auto it = connectionFacts().find(display);
            it != connectionFacts().end() && it->second.startMasks)
            return *it->second.startMasks;
    }
    return askModifierMasks(display);
}

X11XInput x11XInput(Display* display) {
    return rememberedFact<X11XInput>(display, &ConnectionFacts::xinput, [display]() -> X11XInput {
        int opcode = 0, event = 0, error = 0;
        if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return {};
        int major = 2, minor = 2;
        if (X11Extensions::get().XIQueryVersion(display, &major, &minor) != Success || major < 2) return {};
        return {opcode, major * 100 + minor};
    });
}

bool x11HasXTest(Display* display) {
    return rememberedFact<bool>(display, &ConnectionFacts::xtest, [display] {
        int event = 0, error = 0, major = 0, minor = 0;
        return X11Extensions::get().XTestQueryExtension(display, &event, &error, &major, &minor) == True;
    });
}

namespace {
X11ModifierMasks askModifierMasks(Display* display) {
    X11ModifierMasks masks;
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map) return masks;
    for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
            if (code == 0) continue;
            const KeySym sym = XkbKeycodeToKeysym(display, code, 0, 0);
            const unsigned mask = 1u << modifier;
            if ((sym == XK_Alt_L || sym == XK_Alt_R) && !masks.alt) masks.alt = mask;
            if ((sym == XK_Super_L || sym == XK_Super_R) && !masks.super) masks.super = mask;
            if (sym == XK_Num_Lock && !masks.numLock) masks.numLock = mask;
        }
    }
    XFreeModifiermap(map);
    if (!masks.alt) masks.alt = Mod1Mask;
    if (!masks.super) masks.super = Mod4Mask;
    return masks;
}
} // namespace

X11Atom x11Atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

namespace {

struct PropertyData {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    ~PropertyData() {
        if (data) XFree(data);
    }
};

bool readProperty(Display* display, X11Window window, X11Atom property, PropertyData& out) {
    unsigned long remaining = 0;
    X11ErrorTrap trap(display); // the window may be gone already
    const int status = XGetWindowProperty(display, window, property, 0, 1 << 16, False, AnyPropertyType,
                                          &out.type, &out.format, &out.count, &remaining, &out.data);
    return trap.sync().empty() && status == Success && out.type != None;
}

} // namespace

std::optional<std::vector<unsigned long>> readCardinals(Display* display, X11Window window,
                                                        X11Atom property) {
    PropertyData data;
    if (!readProperty(display, window, property, data) || data.format != 32) return std::nullopt;
    // Xlib hands 32-bit items back as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data.data);
    return std::vector<unsigned long>(items, items + data.count);
}

std::optional<std::vector<QByteArray>> readStrings(Display* display, X11Window window, X11Atom property) {
    PropertyData data;
    if (!readProperty(display, window, property, data) || data.format != 8) return std::nullopt;
    QByteArray all(reinterpret_cast<const char*>(data.data), int(data.count));
    // Fields keep their places (_XKB_RULES_NAMES leaves the variants empty before the options); a NUL
    // ends the last field rather than starting another.
    if (all.endsWith('\0')) all.chop(1);
    std::vector<QByteArray> parts;
    if (all.isEmpty()) return parts;
    for (const QByteArray& part : all.split('\0'))
        parts.push_back(part);
    return parts;
}

} // namespace velmora
