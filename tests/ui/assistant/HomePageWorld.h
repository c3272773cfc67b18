#pragma once

#include "ui/settings/FakeSettingsServices.h"

#include "assistant/APIService.h"
#include "assistant/QyroActionLibrary.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "assistant/QyroServicing.h"
#include "core/PersistenceController.h"
#include "core/QyroAPIError.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/Platform.h"
#include "platform/sim/SimKeychain.h"
#include "ui/assistant/HomeView.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <memory>

namespace velmora::testing {

// Processes events until the condition holds; false after a generous bound, so a hang fails.
inline bool pumpUntil(const std::function<bool()>& condition, int boundMs = 20'000) {
    QDeadlineTimer deadline(boundMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// A hosted service that answers at once: a fixed status and a fixed polished text.
class CannedHostedService final : public QyroServicing {
public:
    QyroStatus answer{12'500, 2, 8, QStringLiteral("qyro-writer")};
    bool statusFails = false;

    QCoro::Task<QyroStatus> status(QString, QyroCancellation) override {
        if (statusFails) throw QyroAPIError::invalidResponse();
        QyroStatus reply = answer; // QCoro moves from what co_return names, so never name a member
        co_return reply;
    }
    QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                         QyroCancellation) override {
        const QString text = QStringLiteral("A few details **remain** to be finalized.");
        onDelta(text);
        QyroGeneration generation{request.requestID, text, 12, 9, 21, QyroConfirmationState::notRequired};
        co_return generation;
    }
};

// Everything the assistant page needs, private to one test: settings, keychain, action library,
// session, alerts and an application chooser the test scripts.
struct HomePageWorld {
    ManualClock manualClock;
    ManualScheduler manualScheduler{manualClock};
    FakeSettingsServices services{manualScheduler};
    UserDefaults& defaults = services.defaults;
    std::unique_ptr<PersistenceController> persistence =
        std::make_unique<PersistenceController>(services.dir.path() + "/Velmora.sqlite");
    QyroActionLibrary library{defaults, persistence->viewContext(), Clock::system(),
                              std::make_shared<QyroLanguageRecognizer>()};
    QNetworkAccessManager session;
    SettingsDraftCoordinator drafts;
    std::vector<ApplicationChoice> applications; // what the application chooser offers

    // The hosted service has an address, as in an installation that ships one.
    HomePageWorld() {
        keychain().clear();
        defaults.set(QString::fromLatin1(APIService::baseURLKey),
                     QStringLiteral("https://service.example.com"));
    }

    SimKeychain& keychain() { return static_cast<SimKeychain&>(*Platform::current().keychain); }
    SimAlertPresenter& alerts() { return services.alertPresenter; }

    HomeEnvironment environment() {
        HomeEnvironment environment{defaults,          keychain(), library, session, Clock::system(),
                                    Scheduler::main(), {},         {},      false};
        environment.applications = [this] { return applications; };
        return environment;
    }

    std::unique_ptr<HomeView> makeView(QyroCategory category = QyroCategory::overview,
                                       QyroWorkspaceModel* workspace = nullptr) {
        return std::make_unique<HomeView>(services, drafts, environment(), category, workspace);
    }
};

} // namespace velmora::testing
