/*
 * Assembles the writing assistant's objects over the current platform's services and decides when
 * its selection monitor runs. Adapter classes at the top answer the monitor's and the browser
 * service's questions about the desktop, asking Platform::current() anew on each call. Parts owns
 * the whole graph and ties it together by reference, so the order of its members matters.
 * AssistantWiring listens to the master switch, the user defaults and the accessibility trust
 * state. The switch and the onboarding key both lead to follow(), which starts or stops the
 * monitor, while trust changes go straight to the monitor.
 */
#include "assistant_module/AssistantWiring.h"

#include "actions/AccessibilityGate.h"
#include "actions/PastePresetTextAction.h"
#include "assistant/APIService.h"
#include "assistant/QyroAPIClient.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroBrowserSelectionService.h"
#include "assistant/QyroDirectClient.h"
#include "assistant/QyroSelectionMonitor.h"
#include "assistant/QyroSelectionService.h"
#include "assistant/QyroWorkspaceModel.h"
#include "assistant_module/SelectionReplacer.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/AccessibilityMessaging.h"
#include "platform/BrowserScripting.h"
#include "platform/Clipboard.h"
#include "platform/GlobalInputMonitor.h"
#include "platform/KeyEventPoster.h"
#include "platform/Platform.h"
#include "platform/PrimarySelection.h"
#include "platform/WindowPlacement.h"
#include "platform/Workspace.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QWindow>

namespace velmora {

namespace {

// Gives nullopt only when there is no workspace at all. With a workspace a value always comes
// back, even if neither the process nor the bundle ID is known.
std::optional<QyroSelectionApplication> frontmostOf(Workspace* workspace) {
    if (!workspace) return std::nullopt;
    // Where the desktop names no process (the wlroots toplevel list), the accessibility bus may know
    // which of its applications that is; else the application is unknown but still worth a look
    // through accessibility and the primary selection.
    auto processID = static_cast<qint32>(workspace->frontmostProcessID());
    // The lookup below runs only for a process ID of zero or less, and it needs a bundle ID to
    // search by. For example, ID 0 with a known bundle ID becomes the process the accessibility
    // bus finds, or stays 0 when it finds none. A positive ID is kept as it is.
    const std::optional<QString> bundleID = workspace->frontmostBundleID();
    if (AccessibilityMessaging* accessibility = Platform::current().accessibility.get();
        processID <= 0 && bundleID && accessibility)
        processID =
            accessibility->activeApplicationProcess(*bundleID, workspace->frontmostWindowTitle()).value_or(0);
    return QyroSelectionApplication{processID, bundleID, std::nullopt};
}

class DesktopSelectionWorkspace final : public QyroSelectionWorkspace {
public:
    std::optional<QyroSelectionApplication> frontmost() override {
        return frontmostOf(Platform::current().workspace.get());
    }
    // Without an accessibility service the answer is false, the same as when permission is not
    // given.
    bool isTrusted() override {
        AccessibilityMessaging* accessibility = Platform::current().accessibility.get();
        return accessibility && accessibility->isTrusted();
    }
    // Tells whether a click at this point lands on one of the program's own windows. On Wayland
    // the desktop's list of frames decides. Elsewhere the program's visible windows under the
    // point are collected first, and the stacking order is asked for only if it is needed to
    // settle the matter.
    bool isOwnWindowAt(QPointF point) override {
        // A Wayland client does not know where its windows are: the desktop says, where it can.
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            return desktopShowsOwnWindowAt(point);
        // A window that lets clicks through (the action feedback pill) takes none of them. Menus and
        // popups lie above every managed window; a managed one takes the click only where it is on top.
        std::vector<const QWindow*> managed;
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible() || window->flags().testFlag(Qt::WindowTransparentForInput) ||
                !QRectF(window->frameGeometry()).contains(point))
                continue;
            // One such window settles it at once, whatever managed windows were gathered before
            // it.
            if (isAboveManagedWindows(*window)) return true;
            managed.push_back(window);
        }
        // None of the program's windows is under the point, so the workspace need not be asked.
        if (managed.empty()) return false;
        Workspace* workspace = Platform::current().workspace.get();
        const std::optional<std::uint64_t> top = workspace ? workspace->topWindowAt(point) : std::nullopt;
        if (!top) return true; // the stacking order unknown: where it shows, it may be on top
        // With another application's window on top, no ID matches and the click is not ours, even
        // though one of our windows lies beneath it.
        return std::any_of(managed.begin(), managed.end(),
                           [&](const QWindow* window) { return window->winId() == *top; });
    }

private:
    // Without a placement service or a list of frames the answer is false. This is the opposite of
    // the unknown stacking order above, because here nothing shows that a window of ours is at the
    // point at all.
    static bool desktopShowsOwnWindowAt(QPointF point) {
        WindowPlacement* placement = Platform::current().windowPlacement.get();
        const auto frames = placement ? placement->ownWindowFrames() : std::nullopt;
        return frames && std::any_of(frames->begin(), frames->end(),
                                     [&](const QRect& frame) { return QRectF(frame).contains(point); });
    }
    // Popups, tooltips and windows that bypass the window manager are not part of its stacking, so
    // comparing them with the workspace's top window would tell nothing.
    static bool isAboveManagedWindows(const QWindow& window) {
        const Qt::WindowType type = window.type();
        return type == Qt::Popup || type == Qt::ToolTip ||
               window.flags().testFlag(Qt::X11BypassWindowManagerHint) ||
               window.flags().testFlag(Qt::BypassWindowManagerHint);
    }
};

// Browsers as the desktop workspace knows them: only the frontmost one is known to be running.
class DesktopBrowserWorkspace final : public QyroBrowserWorkspace {
public:
    std::optional<QString> applicationPath(const QString& bundleID) override {
        Workspace* workspace = Platform::current().workspace.get();
        return workspace ? workspace->applicationPath(bundleID) : std::nullopt;
    }
    // A browser that runs in the background gives nullopt here, just like one that is not running.
    // An unknown frontmost bundle ID matches no browser, since an empty optional never equals a
    // string.
    std::optional<QyroBrowserApplication> runningApplication(const QString& bundleID) override {
        const auto front = frontmost();
        if (!front || front->bundleID != bundleID) return std::nullopt;
        return QyroBrowserApplication{*front, applicationPath(bundleID)};
    }
    // The process ID is compared with the frontmost application's alone. The path stays empty when
    // that application has no bundle ID to look it up by.
    std::optional<QyroBrowserApplication> applicationForProcess(qint32 processID) override {
        const auto front = frontmost();
        if (!front || front->processID != processID) return std::nullopt;
        return QyroBrowserApplication{*front,
                                      front->bundleID ? applicationPath(*front->bundleID) : std::nullopt};
    }
    std::optional<QyroSelectionApplication> frontmost() override {
        return frontmostOf(Platform::current().workspace.get());
    }
    // False also when there is no workspace to open the path with.
    bool openApplication(const QString& path) override {
        Workspace* workspace = Platform::current().workspace.get();
        return workspace && workspace->openPath(path);
    }
    bool openURL(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

bool inWaylandSession() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Why Replace can't paste the result as a paste action does; nothing when it can.
std::optional<QString> pasteUnavailable() {
    // The keystroke would reach the application, but the clipboard it pastes is not the program's to set.
    if (inWaylandSession()) return SelectionReplacer::noEditableTextReason();
    // The missing service is ruled out before the permission is asked about, since the poster is
    // dereferenced for that. Each case has its own message: the first cannot be helped in this
    // session, the second the user can change in Permissions.
    KeyEventPoster* poster = Platform::current().keyEventPoster.get();
    if (!poster || !Platform::current().clipboard)
        return QCoreApplication::translate("velmora::AssistantWiring", "Velmora can't type in this session.");
    if (!poster->isAccessibilityTrusted())
        return QCoreApplication::translate(
            "velmora::AssistantWiring",
            "Velmora can't type into other applications yet: allow input in Permissions.");
    return std::nullopt;
}

// The strings are taken by value because the coroutine may still need them after its caller's own
// copies are gone. Nullopt means the paste went through; a text is the reason it did not.
QCoro::Task<std::optional<QString>> pasteResult(QString plainText, QString html) {
    // Both forms go onto the clipboard together, so the receiving application can take the
    // formatted one or fall back to plain text.
    ClipboardSnapshot content{
        {{QStringLiteral("text/plain"), plainText.toUtf8()}, {QStringLiteral("text/html"), html.toUtf8()}}};
    try {
        co_await PastePresetTextAction::paste(std::move(content), PastePresetTextAction::platformServices());
    } catch (...) {
        // Any exception ends here as a message, so a caller awaiting the result has only the
        // returned value to check.
        co_return QCoreApplication::translate("velmora::AssistantWiring",
                                              "the paste keystroke could not be sent");
    }
    co_return std::nullopt;
}

} // namespace

// Members are built in the order they are declared and destroyed in reverse. Each one that takes a
// reference to another must therefore stand below it: the clients below session, the panel below
// workspace and replacer, the monitor below everything it drives. Moving a member up would hand
// out a reference to an object not yet constructed.
struct AssistantWiring::Parts {
    // Accessibility, browser scripting, clipboard and the global input monitor are dereferenced
    // here, so they must exist before construction; startAssistant() checks for them and returns
    // null otherwise. Memory pressure, window placement and primary selection are passed on as
    // pointers without a check. The token and the uptime are given as functions, so they are read
    // when needed and not frozen at startup.
    Parts(UserDefaults& defaults)
        : hosted(session, QyroAPIClient::accountRequestBuilder(), Scheduler::main()),
          direct(session, QyroDirectClient::storedKey(), QyroDirectClient::storedEndpoint()),
          activity(defaults, Clock::system()),
          workspace(hosted, direct, activity, Clock::system(), Scheduler::main()),
          replacer({Platform::current().accessibility.get(), pasteUnavailable, pasteResult}),
          panel(QyroSelectionPanel::Dependencies{
              workspace, QyroActionLibrary::shared(), defaults, *Platform::current().clipboard,
              Scheduler::main(), [] { return APIService::shared().authToken(); }, &replacer,
              [](const QUrl& url) { QDesktopServices::openUrl(url); },
              Platform::current().memoryPressure.get(), Platform::current().windowPlacement.get()}),
          capture(
              *Platform::current().accessibility, [] { return Clock::system().uptime(); },
              static_cast<qint32>(QCoreApplication::applicationPid())),
          browser(*Platform::current().browserScripting, defaults, browserWorkspace),
          monitor(QyroSelectionMonitor::Dependencies{capture,
                                                     browser,
                                                     panel,
                                                     defaults,
                                                     *Platform::current().globalInputMonitor,
                                                     Scheduler::main(),
                                                     selectionWorkspace,
                                                     static_cast<qint32>(QCoreApplication::applicationPid()),
                                                     {80'000'000, 120'000'000, 200'000'000},
                                                     Platform::current().primarySelection.get()}) {}

    QNetworkAccessManager session;
    QyroAPIClient hosted;
    QyroDirectClient direct;
    QyroActivityStore activity;
    QyroWorkspaceModel workspace;
    SelectionReplacer replacer;
    QyroSelectionPanel panel;
    QyroSelectionService capture;
    // Has no entry in the initializer list, but must stay above browser, which is constructed with
    // a reference to it.
    DesktopBrowserWorkspace browserWorkspace;
    QyroBrowserSelectionService browser;
    DesktopSelectionWorkspace selectionWorkspace;
    // Last, so that it is destroyed first, while the services and the panel it refers to are still
    // alive.
    QyroSelectionMonitor monitor;
};

namespace {

const QString onboardingCompletedKey = QStringLiteral("onboardingCompleted");

} // namespace

// The parts exist before any connection is made, because each handler below reaches into them.
AssistantWiring::AssistantWiring(MasterSwitch& masterSwitch, UserDefaults& defaults, QObject* parent)
    : QObject(parent), parts_(std::make_unique<Parts>(defaults)), defaults_(defaults) {
    // Queued, so the monitor starts or stops from the event loop and not in the middle of the code
    // that flipped the switch.
    connect(&masterSwitch, &MasterSwitch::isOnChanged, this, &AssistantWiring::follow, Qt::QueuedConnection);
    // The first run walks the user through the permissions: the monitor waits until it is done.
    connect(
        &defaults, &UserDefaults::valueChanged, this,
        [this, &masterSwitch](const QString& key) {
            // Other keys are ignored. The switch is read when the queued call is delivered, so a
            // change made in between is taken into account.
            if (key == onboardingCompletedKey) follow(masterSwitch.isOn());
        },
        Qt::QueuedConnection);
    // The accessibility service may come after the program (switched on after login).
    if (AccessibilityMessaging* accessibility = Platform::current().accessibility.get())
        accessibility->observeTrustChanges([this, accessibility] {
            // The callback holds a bare pointer to this object, which is why the destructor has to
            // replace it.
            parts_->monitor.accessibilityPermissionChanged(accessibility->isTrusted());
        });
    // The signals report changes only, so the state at startup is applied by hand. If onboarding
    // is not completed yet, this does nothing, and the change of its key later starts the monitor.
    follow(masterSwitch.isOn());
}

// The trust callback goes first, so it can't reach the parts while they are being taken down.
AssistantWiring::~AssistantWiring() {
    if (AccessibilityMessaging* accessibility = Platform::current().accessibility.get())
        accessibility->observeTrustChanges(nullptr);
    stop();
}

// Can be called repeatedly with the same state: a started monitor is not started again, nor a
// stopped one stopped. A missing onboarding key counts as not completed. The else branch also
// covers a switch that is on with onboarding unfinished, so resetting that key stops a running
// monitor.
void AssistantWiring::follow(bool on) {
    if (on && defaults_.boolValue(onboardingCompletedKey).value_or(false)) {
        if (parts_->monitor.isStarted()) return;
        parts_->monitor.start();
        logInfo(QStringLiteral("qyro-selection: monitor started"));
    } else if (parts_->monitor.isStarted()) {
        parts_->monitor.stop();
        logInfo(QStringLiteral("qyro-selection: monitor stopped"));
    }
}

// The check lets the destructor call this again after an explicit stop.
void AssistantWiring::stop() {
    if (parts_->monitor.isStarted()) parts_->monitor.stop();
}

void AssistantWiring::applicationActivated() {
    parts_->monitor.applicationActivated();
}

// The reference is valid only as long as this object, which owns the monitor through its parts.
QyroSelectionMonitor& AssistantWiring::monitor() {
    return parts_->monitor;
}

QyroSelectionPanel& AssistantWiring::panel() {
    return parts_->panel;
}

} // namespace velmora
