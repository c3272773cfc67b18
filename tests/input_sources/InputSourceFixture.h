/*
 * Gives input-source tests a complete service whose surroundings they control: scripted sources, a
 * store in a temporary directory, a manual clock and a manual scheduler. Tests change the
 * selector, the running applications or the language and then call the service, which reaches them
 * by reference or through callbacks. Rules are written with appRule and webRule before a switch is
 * tried. Work the service defers runs only when the scheduler is told to, which activate does
 * after each switch.
 */
#pragma once

#include "core/PersistenceController.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"
#include "input_sources/KnownBrowsers.h"
#include "platform/sim/SimInputSourceSelector.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::testing {

inline InputSourceInfo layout(const QString& id, const QString& name, bool enabled = true) {
    return {id, keyboardLayoutType, name, QStringLiteral("xkb"), enabled, true};
}

// A service over scripted sources and a store of its own, on virtual time.
class InputSourceFixture : public ::testing::Test {
protected:
    // The service comes last because it refers to the members above it; they are built before it
    // and destroyed after it.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    StoreContext& context = persistence.viewContext();
    SimInputSourceSelector selector;
    ConfigurationService config;
    // One minute before local midnight, so a test reaches the next day by moving the clock a
    // single minute.
    ManualClock clock{QDateTime(QDate(2024, 5, 1), QTime(23, 59, 0), Qt::LocalTime)};
    ManualScheduler scheduler{clock};
    std::vector<AppProperty> running;
    QString language = "en";
    InputSourceService service{InputSourceService::Dependencies{
        selector, context, config, clock, scheduler,
        [](const QString& bundleID) { return KnownBrowsers::familyOf(bundleID).has_value(); },
        [this] { return running; }, [this] { return language; }}};

    // Runs after the service is built; this works because the service holds the selector itself,
    // not a list taken at construction.
    void SetUp() override {
        // Deliberately not in name order, so that sorting shows; Russian is disabled and must not
        // be offered.
        selector.sources = {layout("xkb:us", "English (US)"), layout("xkb:de", "German"),
                            layout("xkb:fr", "French"), layout("xkb:ru", "Russian", false)};
        selector.current = "xkb:us";
    }

    // Saves at once, unlike a bare insert, so the rule is in the store when the call returns. A
    // missing sourceID makes a rule that names no source.
    AppInputMapping appRule(const QString& bundleID, std::optional<QString> sourceID,
                            std::optional<QString> name = std::nullopt) {
        AppInputMapping row;
        row.bundleID = bundleID;
        row.sourceID = std::move(sourceID);
        row.name = std::move(name);
        context.insert(row);
        context.save();
        return row;
    }

    WebInputMapping webRule(const QString& domain, std::optional<QString> sourceID,
                            std::optional<QString> name = std::nullopt) {
        WebInputMapping row;
        row.domain = domain;
        row.sourceID = std::move(sourceID);
        row.name = std::move(name);
        context.insert(row);
        context.save();
        return row;
    }

    // One automatic switch with its bookkeeping run.
    void activate(const QString& bundleID, const QString& defaultSourceID = {}, bool accessibility = true,
                  std::optional<BrowserContext> browser = std::nullopt) {
        service.applyAutomaticSwitch(bundleID, defaultSourceID, accessibility, browser);
        scheduler.runDue();
    }
};

} // namespace velmora::testing
