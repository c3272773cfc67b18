#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QApplication;

namespace velmora {

class AppBootstrapper;
class AppDelegate;
class RunningAssistant;
class FirstRunAndFeedback;
class GamingBluetoothWiring;
class HIDRawMonitor;
class LogitechDeviceRuntime;
class SingleInstance;
class InputSourcesPageServicesAdapter;
class KeyboardPageServicesAdapter;
class MousePageServicesAdapter;
class ProgramDelegateHost;
class ProgramRuntime;
class SettingsServicesAdapter;
class SettingsWindowCoordinator;

// The desktop's activation token this launch was given: XDG_ACTIVATION_TOKEN, else DESKTOP_STARTUP_ID
// (which GNOME's dash sets alone); empty when neither.
QString launchActivationToken();

// Assembles the running program: one instance per user, the store, the runtime hooks over the
// services that exist, the bootstrapper, the delegate with its status item, and the quit path.
class VelmoraApplication : public QObject {
    Q_OBJECT
public:
    // `completePlatform` makes the rest of the platform once this instance is the one that runs and its
    // store is open, before anything is made on it.
    explicit VelmoraApplication(QApplication& app, std::function<void()> completePlatform = {});
    ~VelmoraApplication() override;

    // Runs the event loop; returns the exit status. A second instance hands over and returns 0, or 1
    // when the running one did not take its request.
    int run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endForLostDisplay();
    void assemble();

    QApplication& app_;
    std::function<void()> completePlatform_;
    std::unique_ptr<SingleInstance> singleInstance_;
    std::unique_ptr<AppBootstrapper> bootstrapper_;
    std::unique_ptr<HIDRawMonitor> rawMonitor_;
    std::unique_ptr<LogitechDeviceRuntime> logitechRuntime_;
    std::unique_ptr<GamingBluetoothWiring> gamingBluetooth_; // uses the runtime: goes before it
    std::unique_ptr<ProgramRuntime> runtime_;                // uses both: goes before them
    std::unique_ptr<ProgramDelegateHost> delegateHost_;      // the delegate uses it: goes after it
    std::unique_ptr<AppDelegate> delegate_;
    std::unique_ptr<SettingsServicesAdapter> settingsServices_;
    std::unique_ptr<MousePageServicesAdapter> mousePageServices_;
    std::unique_ptr<InputSourcesPageServicesAdapter> inputSourcesPageServices_;
    std::unique_ptr<KeyboardPageServicesAdapter> keyboardPageServices_;
    std::unique_ptr<SettingsWindowCoordinator> settingsWindow_;
    std::unique_ptr<FirstRunAndFeedback> firstRun_;
    std::unique_ptr<RunningAssistant> assistant_; // uses the platform's services: goes first
    bool endingForLostDisplay_ = false;
};

} // namespace velmora
