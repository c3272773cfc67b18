#include "app/AssistantModule.h"
#include "assistant/APIService.h"
#include "assistant_module/AssistantWiring.h"
#include "assistant_module/SecretServiceKeychain.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/SettingsStore.h"
#include "core/UserDefaults.h"
#include "platform/Platform.h"
#include "ui/assistant/HomeView.h"
#include "ui/settings/SettingsServices.h"

namespace velmora {

namespace {

class ProgramAssistantModule final : public AssistantModule {
public:
    // Only the assistant reads and writes secrets: the keychain comes with it, unless the platform
    // already has one.
    ProgramAssistantModule() {
        Platform& platform = Platform::current();
        if (!platform.keychain) platform.keychain = std::make_unique<SecretServiceKeychain>();
    }

    // The assistant needs the desktop's accessibility, input monitor, browser scripting and clipboard;
    // a platform without one of them runs without it.
    std::unique_ptr<RunningAssistant> startAssistant() override {
        Platform& platform = Platform::current();
        if (!platform.accessibility || !platform.globalInputMonitor || !platform.browserScripting ||
            !platform.clipboard || !platform.workspace) {
            logInfo(QStringLiteral(
                "qyro-selection: the writing assistant's selection panel is not available here"));
            return nullptr;
        }
        return std::make_unique<AssistantWiring>(MasterSwitch::shared(), UserDefaults::standard());
    }

    QCoro::Task<QString> ensureAccount() override { co_return co_await APIService::shared().ensureAccount(); }
    QCoro::Task<void> registerDevice() override { co_await APIService::shared().registerDevice(); }
    QWidget* makeSettingsPage(SettingsServices& services, SettingsDraftCoordinator& drafts) override {
        return new HomeView(services, drafts, HomeEnvironment::program(services.settings().defaults()));
    }
};

} // namespace

} // namespace velmora

extern "C" __attribute__((visibility("default"))) velmora::AssistantModule* velmoraAssistantModule() {
    static velmora::ProgramAssistantModule module;
    return &module;
}
