/*
 * Null implementations of the gesture, dock, alert, script and display link services. They keep no
 * state and touch nothing; failure is told by the return value alone, as false, an empty value, a
 * null pointer or a status.
 */
#pragma once

#include "platform/AlertPresenter.h"
#include "platform/DisplayLink.h"
#include "platform/DockAndSpaces.h"
#include "platform/GestureEventPoster.h"
#include "platform/ScriptRunner.h"

namespace velmora {

// Services this desktop does not offer yet: each call reports failure so callers take their failure path.

class UnsupportedGestureEventPoster final : public GestureEventPoster {
public:
    bool postMagnify(GesturePhase, double) override { return false; }
    // Says which kind of event is used, not that it works: resolveDockSwipeFunctions() below
    // answers false.
    bool usesDockSwipeEvents() const override { return true; }
    bool resolveDockSwipeFunctions() override { return false; }
    DockSwipeResult postDockSwipe(GesturePhase, double, std::optional<double>) override {
        return DockSwipeResult::swipeEventCreateFailed;
    }
    bool postLegacySpaceSwipe(GesturePhase, double, double) override { return false; }
};

class UnsupportedDockAndSpaces final : public DockAndSpaces {
public:
    bool sendDockNotification(const QString&) override { return false; }
    bool synchronizeWindowManagerPreferences() override { return false; }
    QVariant windowManagerPreference(const QString&) override { return {}; }
    // Has no result to report failure with, so the value is silently dropped.
    void setWindowManagerPreference(const QString&, const QVariant&) override {}
};

class UnsupportedAlertPresenter final : public AlertPresenter {
public:
    // No value means the alert was not shown, which differs from any number an answer could have.
    std::optional<int> runModal(const AlertRequest&) override { return std::nullopt; }
};

class UnsupportedScriptRunner final : public ScriptRunner {
public:
    ScriptRunResult run(const QString&, const CancellationToken&) override {
        return {ScriptRunResult::Status::unsupported, std::nullopt, std::nullopt};
    }
};

class UnsupportedDisplayLinkProvider final : public DisplayLinkProvider {
public:
    // Callers must test for null before using the link.
    std::unique_ptr<DisplayLink> makeForActiveDisplays() override { return nullptr; }
};

} // namespace velmora
