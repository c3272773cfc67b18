#pragma once

#include "platform/MemoryPressure.h"
#include "ui/settings/PopupContentReleaser.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace velmora {

class Scheduler;
class SettingsDraftCoordinator;

// How a coordinator holds its window.
class SettingsWindowSurface {
public:
    virtual ~SettingsWindowSurface() = default;
    // Shows the window, raises it and gives it the keyboard.
    virtual void makeKeyAndOrderFront() = 0;
    virtual void close() = 0;
    // Called by the window whenever it closes, by the user or by close(); empty: nobody is told.
    virtual void setOnWillClose(std::function<void()> onWillClose) = 0;
};

// What the settings window's coordinator asks of the program around it.
class SettingsWindowHost {
public:
    virtual ~SettingsWindowHost() = default;
    virtual std::unique_ptr<SettingsWindowSurface> makeSettingsWindow() = 0;
    // Brings the program to the front before its window shows.
    virtual void activateApplication() = 0;
};

// Owns the one settings window: builds it on the first show, brings it to front on later ones, and
// drops it with its whole widget tree once it stayed hidden for the release delay, or at once on
// memory pressure while hidden. Main thread only.
class SettingsWindowCoordinator : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsWindowHost& host; // outlives the coordinator
        Scheduler& scheduler;
        SettingsDraftCoordinator& drafts;
        MemoryPressure* memoryPressure = nullptr; // none: no release on pressure
        double releaseDelay = PopupContentReleaser::defaultDelay;
    };

    explicit SettingsWindowCoordinator(Dependencies deps, QObject* parent = nullptr);
    ~SettingsWindowCoordinator() override;

    // Opens the window, building it if there is none; ends with the window key and in front.
    void show();
    // Clears the draft flags and closes the window if there is one.
    void close();

    bool hasWindow() const { return window_ != nullptr; }
    bool windowIsVisible() const { return windowIsVisible_; }
    SettingsWindowSurface* window() const { return window_.get(); }
    int buildCount() const { return buildCount_; }

    // The close report of the window; public for the window's close path.
    void windowWillClose();
    // The action of the delayed release and of memory pressure.
    void releaseWindowIfHidden();

private:
    PopupContentReleaser& releaser();
    void watchMemoryPressure();

    Dependencies deps_;
    std::unique_ptr<SettingsWindowSurface> window_;
    bool windowIsVisible_ = false;
    std::unique_ptr<PopupContentReleaser> releaser_;
    std::unique_ptr<MemoryPressureSubscription> pressureSubscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int buildCount_ = 0;
};

} // namespace velmora
