/*
 * Lets tests run the real Mouse page against an in-memory host and look at what the page asked of
 * it. The host answers from public fields that a test sets beforehand and records requests in
 * counters and lists, while mappings and overrides go through the live store objects of the base
 * fixture. The fixture opens the page with one mouse, finds widgets by object name, clicks them
 * and lets the event loop run so that queued updates land before the next check. A page must be
 * open before the helpers that look into it are called, as they dereference it unchecked.
 */
#pragma once

#include "actions/DispatcherFixture.h"
#include "actions/SystemSettingLinux.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimAlertPresenter.h"
#include "platform/sim/SimDesktopCommands.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/mouse/ButtonConfigPanel.h"
#include "ui/mouse/MouseImportPreviewView.h"
#include "ui/mouse/MousePageServices.h"
#include "ui/mouse/MousePageViews.h"
#include "ui/mouse/MouseView.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <set>

namespace velmora::mousepagetest {

// The program as the Mouse page sees it: a private store and a live dispatcher of the fixture.
class FakeMousePageServices final : public MousePageServices {
public:
    // Keeps references and owns none of the three, so they must outlive this object.
    FakeMousePageServices(StoreContext& context, ActionDispatcher& dispatcher,
                          AppGestureOverrideStore& overrides)
        : context_(context), dispatcher_(dispatcher), overrides_(overrides) {}

    std::vector<MouseDevice> connectedDevices() const override { return devices; }
    StoreContext& context() override { return context_; }
    ActionDispatcher* dispatcher() override { return &dispatcher_; }
    AppGestureOverrideStore& overrides() override { return overrides_; }
    AlertPresenter& alerts() override { return alertPresenter; }
    bool globalSmoothScroll() const override { return true; }
    bool inputPermissionsGranted() const override { return permissionsGranted; }
    QString mouseAccessMissing() const override { return accessMissing; }
    std::optional<QString> smoothScrollUnavailableReason() const override { return smoothScrollUnavailable; }
    std::optional<QString> pointerSpeedUnavailableReason() const override { return pointerSpeedUnavailable; }
    QString appVersion() const override { return QStringLiteral("1.0"); }
    std::vector<ScopeApplication> scopeApplications() override { return applications; }
    std::vector<ApplicationChoice> launchableApplications() override { return applicationChoices; }
    // An unset `exportPath` stands for a cancelled dialog; the suggested name is recorded in that
    // case too.
    std::optional<QString> chooseExportFile(const QString& suggested) override {
        suggestedName = suggested;
        return exportPath;
    }
    std::optional<QString> chooseImportFile() override {
        ++importChoices;
        return importPath;
    }
    int importChoices = 0;
    // At once, so a test sees the import's outcome when the click returns; the program's reader when
    // `programReader` is set.
    void runInBackground(std::function<void()> work, std::function<void()> done) override {
        // Here both callbacks run on the caller's thread, `work` before `done`, so nothing has to
        // be waited for.
        if (!programReader) {
            work();
            done();
            return;
        }
        // The qualified name calls the base version directly; an unqualified call would come back
        // to this override and recurse. The wrappers note the thread each callback runs on, so a
        // test can compare them once `done` has run.
        MousePageServices::runInBackground(
            [this, work = std::move(work)] {
                readThread = QThread::currentThread();
                work();
            },
            [this, done = std::move(done)] {
                answerThread = QThread::currentThread();
                done();
            });
    }
    bool programReader = false;
    QThread* readThread = nullptr;
    QThread* answerThread = nullptr;
    QCoro::Task<QStringList> listShortcuts() override { co_return shortcutNames; }
    std::optional<QString> systemActionUnavailableReason(SystemSettingType type) override {
        return unavailableReason(type, desktop);
    }
    std::optional<QString> shortcutsUnavailableReason() override { return shortcutsUnavailable; }
    void applyPointerSpeed() override { ++pointerSpeedApplied; }
    void reloadAfterImport() override {
        // An import changes what is stored, so the dispatcher and the overrides both have to read
        // again before they act on the new rows.
        ++reloads;
        dispatcher_.reloadAllMappings();
        overrides_.load();
    }

    SettingsStore& settings() override { return settingsStore; }
    std::optional<bool> appSmoothScroll(const QString& bundleID) override {
        const auto it = scrollSwitches.find(bundleID);
        // No entry gives nullopt, which differs from a stored false: the app then has no switch of
        // its own. The explicit optional type is needed because nullopt and bool share no common
        // type for the conditional.
        return it == scrollSwitches.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    bool setAppSmoothScroll(const QString& bundleID, bool on) override {
        // Refusal leaves the map as it was, so a test can check how the page handles a write that
        // failed.
        if (refuseScrollWrites) return false;
        scrollSwitches[bundleID] = on;
        return true;
    }
    bool removeAppSmoothScroll(const QString& bundleID) override {
        if (refuseScrollWrites) return false;
        scrollSwitches.erase(bundleID);
        return true;
    }
    std::optional<QString> manualBindingModel(const QString& logicalDeviceID) override {
        // Bindings are keyed by the logical id, while the two methods that change them receive the
        // device id and find the logical one through `devices`. With the default mouse,
        // "runtime:1" leads to the entry "mouse:1".
        const auto it = manualBindings.find(logicalDeviceID);
        return it == manualBindings.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    void clearManualBinding(const QString& deviceID) override {
        // Recorded even when no connected device has this id; the signal below goes out in that
        // case as well.
        clearedBindings.push_back(deviceID);
        // As the device manager does: the binding goes and the mouse is published again.
        for (const auto& device : devices)
            if (device.id == deviceID) manualBindings.erase(device.logicalDeviceID);
        emit devicesChanged();
    }
    GestureTestSources gestureTestSources() override {
        GestureTestSources sources;
        // Both pointers lead to members of this object, so they are valid no longer than it is.
        sources.monitor = &testMonitor;
        sources.smoothScrollBus = &smoothScrollTestBus;
        return sources;
    }
    void setDPIIntent(const QString& deviceID, std::int64_t dpi) override {
        dpiIntents.emplace_back(deviceID, dpi);
    }

    Clock& clock() override { return manualClock; }
    Scheduler& scheduler() override { return manualScheduler; }
    MouseDatabaseRoot profileDatabase() override { return database; }
    std::vector<MouseProfile> profilesForVendor(std::int64_t vendorID) override {
        std::vector<MouseProfile> profiles;
        for (const auto& profile : database.devices)
            if (profile.vendorID == vendorID) profiles.push_back(profile);
        // Sorted by model so that the result does not depend on the order of the database. QString
        // compares by code unit, so "B" comes before "a".
        std::sort(profiles.begin(), profiles.end(),
                  [](const auto& a, const auto& b) { return a.model < b.model; });
        return profiles;
    }
    void applyManualBinding(const QString& deviceID, const QString& model) override {
        // As the device manager does: the binding is stored and the mouse comes back with the profile.
        for (auto& device : devices)
            if (device.id == deviceID)
                for (const auto& profile : database.devices)
                    if (profile.model == model) {
                        // The search does not stop at a match: if two profiles share a model, the
                        // later one stays. An unknown model changes neither the device nor the
                        // bindings, yet the signal is still sent.
                        device.profile = profile;
                        manualBindings[device.logicalDeviceID] = model;
                    }
        emit devicesChanged();
    }
    QPointF pointerLocation() override { return pointer; }
    void setIdentificationHooks(IdentificationHooks installed) override {
        hooks = std::move(installed);
        // Counts each call, so taking the hooks out by passing empty ones adds one just as
        // installing them does.
        ++hookChanges;
    }
    // True with all three callbacks set; a partly filled set counts as not installed.
    bool hooksInstalled() const { return hooks.button && hooks.controls && hooks.scroll; }

    void setDevices(std::vector<MouseDevice> list) {
        // Assigning `devices` directly changes the list silently; going through here also tells
        // the page.
        devices = std::move(list);
        emit devicesChanged();
    }

    std::vector<MouseDevice> devices;
    std::vector<ScopeApplication> applications;
    SimAlertPresenter alertPresenter;
    SimDesktopCommands desktop; // what this session's desktop offers
    std::optional<QString> smoothScrollUnavailable;
    bool permissionsGranted = true;
    QString accessMissing;
    std::optional<QString> shortcutsUnavailable;
    std::optional<QString> pointerSpeedUnavailable;
    std::vector<ApplicationChoice> applicationChoices;
    std::optional<QString> exportPath;
    std::optional<QString> importPath;
    QString suggestedName;
    QStringList shortcutNames;
    int pointerSpeedApplied = 0;
    int reloads = 0;
    QTemporaryDir settingsDir;
    // These three fields depend on their order: the directory must exist before the path is taken
    // from it, and the store is built on the defaults. Destruction runs in reverse, so the
    // directory is removed last.
    UserDefaults userDefaults{settingsDir.filePath(QStringLiteral("defaults.json"))};
    SettingsStore settingsStore{userDefaults};
    std::map<QString, bool> scrollSwitches;
    bool refuseScrollWrites = false;
    std::vector<std::pair<QString, std::int64_t>> dpiIntents;
    InputEventBus<MouseTestEvent> monitorTestBus{QStringLiteral("test.monitor")};
    // The monitor's side of the gesture test: its bus, its subscribers, its starts.
    struct TestMonitor final : GestureTestMonitor {
        FakeMousePageServices& owner;
        // Must do no more than keep the reference: the subscriber set and the start counter are
        // declared further down and do not exist yet when this runs.
        explicit TestMonitor(FakeMousePageServices& o) : owner(o) {}
        InputEventBus<MouseTestEvent>& testEventBus() override { return owner.monitorTestBus; }
        void addTestEventSubscriber(const QUuid& token) override {
            // A set, so a token added twice is held once, and removing an unknown token does
            // nothing.
            owner.monitorTestSubscribers.insert(token);
        }
        void removeTestEventSubscriber(const QUuid& token) override {
            owner.monitorTestSubscribers.erase(token);
        }
        void start() override { ++owner.monitorStarts; }
    } testMonitor{*this};
    InputEventBus<MouseTestEvent> smoothScrollTestBus{QStringLiteral("test.smoothScroll")};
    std::set<QUuid> monitorTestSubscribers;
    int monitorStarts = 0;
    std::map<QString, QString> manualBindings; // logical id -> model
    QStringList clearedBindings;
    ManualClock manualClock;
    // Built on `manualClock`, so it must stay declared after it.
    ManualScheduler manualScheduler{manualClock};
    MouseDatabaseRoot database;
    QPointF pointer{-1000, -1000};
    IdentificationHooks hooks;
    int hookChanges = 0;

private:
    StoreContext& context_;
    ActionDispatcher& dispatcher_;
    AppGestureOverrideStore& overrides_;
};

// A mouse without profile whose detected buttons give the slots L, R, M, S1 and S2.
inline MouseDevice pageMouse(const QString& id = QStringLiteral("runtime:1"),
                             const QString& logical = QStringLiteral("mouse:1")) {
    MouseDevice device;
    // The two ids differ on purpose in the defaults, so code that mixes them up finds no match. A
    // test with several mice passes its own pair for each.
    device.id = id;
    device.logicalDeviceID = logical;
    device.vendorID = 1133;
    device.productID = 49291;
    device.deviceName = QStringLiteral("Desk Mouse");
    device.detectedButtons = std::vector<std::int64_t>{0, 1, 2, 3, 4};
    return device;
}

class MousePageFixture : public test::DispatcherFixture {
protected:
    MousePageFixture() {
        // Set on the shared theme object, so it reaches beyond this fixture and its page.
        SettingsTheme::shared().setForcedReduceMotion(true);
        services.devices = {pageMouse()};
        // The base fixture has its own list of mice. This is a copy, so a test that later changes
        // `services.devices` must change `connected` too if both should agree.
        connected = services.devices;
    }
    // The page works on `services` and `drafts` and must go before them. The order of the fields
    // below gives the same result; the reset keeps it explicit.
    ~MousePageFixture() override { page.reset(); }

    MouseView& openPage() {
        // A second call builds the new page before the old one is destroyed, so both exist for a
        // moment on the same services. Widget pointers taken from the old page are dead
        // afterwards; call `page.reset()` first where the overlap matters.
        page = std::make_unique<MouseView>(services, drafts);
        page->resize(1000, 620);
        page->show();
        QCoreApplication::processEvents();
        return *page;
    }
    template <class T = QWidget> T* find(const QString& name) const {
        QCoreApplication::processEvents(); // replaced columns go on a later turn
        for (T* widget : page->findChildren<T*>(name))
            if (widget->isVisibleTo(page.get())) return widget;
        return nullptr;
    }
    void click(QAbstractButton* button) {
        // A null button, as `find` returns for a missing name, fails the test but leaves just this
        // helper; the caller's next lines still run.
        ASSERT_TRUE(button);
        button->click();
        QCoreApplication::processEvents();
    }
    // Runs the entry of a menu (submenus searched too) with exactly this text.
    static bool trigger(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            // Submenus are searched before the entry's own text is compared, so a match inside
            // wins over a submenu title of the same text.
            if (action->menu() && trigger(action->menu(), text)) return true;
            if (action->text() == text) {
                action->trigger();
                QCoreApplication::processEvents();
                // Returns without touching the menu again, since the action may have led to its
                // deletion. True means the entry was found, not that it had an effect.
                return true;
            }
        }
        return false;
    }
    // The preview window of the file the Import button chose: it opens on a turn after the preview.
    MouseImportPreviewView* openedImportPreview() {
        // Keeps the event loop running while it waits, up to ten seconds, and gives null if no
        // preview came.
        if (!QTest::qWaitFor([this] { return page->importPreview() != nullptr; }, 10'000)) return nullptr;
        return page->importPreview();
    }
    // Whether the import a preview's button started has ended, its outcome shown, within a deadline.
    bool importEnded() {
        // Also true at once when no import is running, so call it after the click that starts one.
        return QTest::qWaitFor([this] { return !page->isImporting(); }, 10'000);
    }
    // "S1" looks for the object name "slot-S1". Choose a slot before opening a gesture row, which
    // belongs to the chosen button.
    void chooseSlot(const QString& slot) { click(find<QAbstractButton>(QStringLiteral("slot-") + slot)); }
    void openGestureRow(GestureType gesture) {
        click(find<QAbstractButton>(QStringLiteral("gestureRow-") + rawValue(gesture)));
    }
    ButtonConfigPanel* panel() const { return page->editorPanel(); }
    std::vector<ActionMapping> storedMouseMappings() {
        // Read afresh from the store, so it shows what the page has saved rather than what its
        // editor displays.
        return context.fetch<ActionMapping>(StoreQuery().where("triggerType", "mouse"));
    }

    // Initialised after the base class, whose constructor must already have created the dispatcher
    // dereferenced here.
    FakeMousePageServices services{context, *dispatcher, overrides};
    SettingsDraftCoordinator drafts;
    std::unique_ptr<MouseView> page;
};

} // namespace velmora::mousepagetest
