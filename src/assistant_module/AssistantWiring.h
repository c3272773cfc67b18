#pragma once

#include "app/AssistantModule.h"

#include <QObject>

#include <memory>

namespace velmora {

class MasterSwitch;
class QyroSelectionMonitor;
class QyroSelectionPanel;
class UserDefaults;

// The writing assistant in the running program: the selection monitor over the desktop's
// accessibility (AT-SPI), primary selection and global input monitor, driving the floating panel with
// its own workspace model. The monitor runs while the master switch is on; its own switch
// ("qyro.selectionIconEnabled") installs and removes its hooks. It starts once the first run's
// onboarding is completed, never during it.
class AssistantWiring final : public QObject, public RunningAssistant {
    Q_OBJECT
public:
    AssistantWiring(MasterSwitch& masterSwitch, UserDefaults& defaults, QObject* parent = nullptr);
    ~AssistantWiring() override;

    // Another application came to the front.
    void applicationActivated() override;
    void stop() override;

    QyroSelectionMonitor& monitor();
    QyroSelectionPanel& panel();

private:
    void follow(bool on);

    struct Parts;
    std::unique_ptr<Parts> parts_;
    UserDefaults& defaults_;
};

} // namespace velmora
