#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>

class QWidget;

namespace velmora {

class SettingsDraftCoordinator;
class SettingsServices;

// The writing assistant and the account service are built as a module the program loads once it is
// ready: they alone use Qt Network, whose libraries (with Kerberos and the proxy resolver) would
// otherwise be loaded and relocated at every start.

// The assistant while it runs.
class RunningAssistant {
public:
    virtual ~RunningAssistant() = default;
    // Another application came to the front.
    virtual void applicationActivated() = 0;
    virtual void stop() = 0;
};

class AssistantModule {
public:
    virtual ~AssistantModule() = default;
    // Null where the platform lacks a service the assistant needs (said in the log).
    virtual std::unique_ptr<RunningAssistant> startAssistant() = 0;
    // The anonymous account and this device's registration with it.
    virtual QCoro::Task<QString> ensureAccount() = 0;
    virtual QCoro::Task<void> registerDevice() = 0;
    // The assistant's page of the settings window.
    virtual QWidget* makeSettingsPage(SettingsServices& services, SettingsDraftCoordinator& drafts) = 0;
};

// The module's one exported function.
using AssistantModuleEntry = AssistantModule* (*)();
inline constexpr char assistantModuleEntryName[] = "velmoraAssistantModule";

} // namespace velmora
