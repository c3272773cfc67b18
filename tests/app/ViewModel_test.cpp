/*
 * Checks the model behind the settings window: its startup sequence, the tap gesture that turns on
 * verbose diagnostics, the launch-at-login switch and its change signal. The fixture supplies
 * simulated permissions and login item, a manual clock and hooks that record their calls in order,
 * so a test sets the conditions, builds a model and compares the record, the log or the state.
 * Account setup starts from the event loop and not from the constructor, so processEvents() must
 * run before its steps appear.
 */
#include "support/LogWatch.h"

#include "app/PermissionManager.h"
#include "app/ViewModel.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Error.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimLoginItem.h"
#include "platform/sim/SimPermissions.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::testing::LogWatch;

namespace {

// An error whose description the test chooses, so the exact text can be looked for in the log.
class AccountError final : public Error {
public:
    explicit AccountError(QString text) : text_(std::move(text)) {}
    QString localizedDescription() const override { return text_; }

private:
    QString text_;
};

// Members are declared in the order they depend on each other: defaults needs the directory,
// settings needs defaults, and permissions needs the three before it. The hooks capture the
// fixture, so a model must not outlive it.
struct ViewModelFixture : ::testing::Test {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    SettingsStore settings{defaults};
    SimPermissions simPermissions;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    PermissionManager permissions{simPermissions, clock, scheduler};
    SimLoginItem loginItem;
    QStringList calls;
    bool failEnsureAccount = false;
    bool failRegisterDevice = false;

    // The diagnostics switch is also readable through a static function, so it outlasts the
    // fixture and is reset on both sides of a test.
    ViewModelFixture() { settings.setSessionDiagnosticsEnabled(false); }
    ~ViewModelFixture() override { settings.setSessionDiagnosticsEnabled(false); }

    ViewModel::Hooks hooks() {
        ViewModel::Hooks h;
        h.account.ensureAccount = [this]() -> QCoro::Task<QString> {
            calls << "ensureAccount";
            // Thrown inside a coroutine, the error is kept in the task and comes out where the
            // task is awaited.
            if (failEnsureAccount) throw AccountError("The network connection was lost.");
            co_return QStringLiteral("token");
        };
        h.account.registerDevice = [this]() -> QCoro::Task<void> {
            calls << "registerDevice";
            if (failRegisterDevice) throw AccountError("Server error 500");
            co_return;
        };
        h.startBootstrapper = [this] { calls << "startBootstrapper"; };
        h.seedFinderMapping = [this](const QString& source) { calls << "seedFinderMapping:" + source; };
        return h;
    }
    std::unique_ptr<ViewModel> makeModel() {
        return std::make_unique<ViewModel>(settings, permissions, loginItem, clock, hooks());
    }
};

TEST_F(ViewModelFixture, CreationRunsBootstrapSeedingAndThenTheAccountSetupInOrder) {
    LogWatch log;
    auto model = makeModel();
    EXPECT_EQ(calls, (QStringList{"startBootstrapper", "seedFinderMapping:"})); // empty source is passed on
    EXPECT_EQ(model->selectedSettingsPage(), "mouse");
    QCoreApplication::processEvents();
    EXPECT_EQ(calls,
              (QStringList{"startBootstrapper", "seedFinderMapping:", "ensureAccount", "registerDevice"}));
    EXPECT_TRUE(log.matching("API setup failed").isEmpty());
}

TEST_F(ViewModelFixture, AFailedAccountStepIsLoggedOnceAndEndsTheSetup) {
    const struct {
        const char* name;
        bool failFirst, failSecond;
        QStringList steps;
        const char* line;
    } cases[] = {
        {"first step throws",
         true,
         false,
         {"ensureAccount"},
         "[ViewModel] API setup failed: The network connection was lost."},
        {"second step throws",
         false,
         true,
         {"ensureAccount", "registerDevice"},
         "[ViewModel] API setup failed: Server error 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogWatch log;
        failEnsureAccount = c.failFirst;
        failRegisterDevice = c.failSecond;
        auto model = makeModel();
        // Drops the bootstrap and seeding entries from construction; the account steps have not
        // started yet.
        calls.clear();
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, c.steps);
        EXPECT_EQ(log.matching(c.line).size(), 1);
        EXPECT_TRUE(log.lines().filter(c.line).first().contains("[ERROR]"));
    }
}

TEST_F(ViewModelFixture, ThreeTapsWithinTwoSecondsSwitchVerboseDiagnosticsOn) {
    // A tap is answered true when it and two others lie within 2.0 seconds. In the expired case
    // the tap at 12.5 drops the one at 10, leaving 11 and 12.5; the tap at 12.9 is 1.9 seconds
    // after 11 and completes three. Once the switch is on, further taps answer false, as the last
    // row shows.
    const struct {
        const char* name;
        std::vector<double> taps;     // uptime of each tap
        std::vector<bool> switchedOn; // answer of each tap
    } cases[] = {
        {"three quick taps", {10, 11, 11.9}, {false, false, true}},
        {"the oldest exactly 2.0 s before still counts", {10, 11, 12}, {false, false, true}},
        {"two taps", {10, 10.5}, {false, false}},
        {"slow taps", {10, 12.1, 14.2, 16.3}, {false, false, false, false}},
        {"first expired, a fourth completes three", {10, 11, 12.5, 12.9}, {false, false, false, true}},
        {"taps after it is on",
         {10, 10.1, 10.2, 10.3, 10.4, 10.5},
         {false, false, true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have left the switch on, and then no tap would answer true.
        settings.setSessionDiagnosticsEnabled(false);
        auto model = makeModel();
        int changes = 0;
        QObject::connect(model.get(), &ViewModel::changed, model.get(), [&] { ++changes; });
        std::vector<bool> answers;
        for (const double tap : c.taps) {
            clock.setUptime(tap);
            answers.push_back(model->registerDiagnosticsTap());
        }
        EXPECT_EQ(answers, c.switchedOn);
        // Expected end state: on if some tap in the row was answered true.
        const bool on = std::find(c.switchedOn.begin(), c.switchedOn.end(), true) != c.switchedOn.end();
        EXPECT_EQ(settings.sessionDiagnosticsEnabled(), on);
        EXPECT_EQ(SettingsStore::isSessionDiagnosticsEnabled(), on); // the flag other threads read
        EXPECT_EQ(changes > 0, on);
    }
}

TEST_F(ViewModelFixture, LaunchAtLoginShowsWhatTheSystemHolds) {
    // The rows cover both directions, with and without a refusal by the system. After a refusal
    // shownAfter equals initially.
    const struct {
        const char* name;
        bool initially, write, failEnable, failDisable;
        bool shownAfter;
        const char* line; // nullptr: no error line
    } cases[] = {
        {"enable", false, true, false, false, true, nullptr},
        {"enable fails: stays off", false, true, true, false, false,
         "Failed to enable launch at login: The login item could not be registered."},
        {"disable", true, false, false, false, false, nullptr},
        {"disable fails: stays on", true, false, false, true, true,
         "Failed to disable launch at login: The login item could not be removed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogWatch log;
        // Assigned in place, which also clears the requests recorded by the row before.
        loginItem = SimLoginItem{};
        loginItem.enabled = c.initially;
        loginItem.failEnable = c.failEnable;
        loginItem.failDisable = c.failDisable;
        auto model = makeModel();
        EXPECT_EQ(model->isLaunchAtLogin(), c.initially);
        model->setProperty("isLaunchAtLogin", c.write); // the binding's write
        // One request per write, also when the system refuses it.
        EXPECT_EQ(loginItem.requests, std::vector<bool>{c.write});
        EXPECT_EQ(model->isLaunchAtLogin(), c.shownAfter);
        // The wide search term also catches an unexpected error line on success.
        EXPECT_EQ(log.matching("launch at login").size(), c.line ? 1 : 0);
        if (c.line) {
            EXPECT_EQ(log.matching(c.line).size(), 1);
        }
    }
}

// The window shows why a change of the login item did not take: the item's own words come back.
TEST_F(ViewModelFixture, AFailedLoginItemChangeGivesItsReasonToTheWindow) {
    loginItem.failEnable = true;
    auto model = makeModel();
    // If no reason came back, value_or gives an empty string and the comparison fails.
    EXPECT_EQ(model->setLaunchAtLogin(true).value_or(QString()), "The login item could not be registered.");
    loginItem.failEnable = false;
    EXPECT_FALSE(model->setLaunchAtLogin(true).has_value());
    EXPECT_TRUE(model->isLaunchAtLogin());
}

TEST_F(ViewModelFixture, ForwardsChangesOfSettingsAndPermissions) {
    auto model = makeModel();
    int changes = 0;
    QObject::connect(model.get(), &ViewModel::changed, model.get(), [&] { ++changes; });
    settings.setScrollDuration(2.0);
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(model->scrollDuration(), 2.0);
    simPermissions.setAccessibility(true);
    // The grant and this refresh together give one signal.
    permissions.refreshAccessibility();
    EXPECT_EQ(changes, 2);
    permissions.refreshAccessibility(); // unchanged: nothing
    EXPECT_EQ(changes, 2);
    model->setSelectedSettingsPage("general");
    EXPECT_EQ(changes, 3);
}

} // namespace
