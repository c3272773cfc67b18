#pragma once

#include "core/entities/AppInputMapping.h"
#include "core/entities/WebInputMapping.h"
#include "input_sources/BrowserContext.h"
#include "input_sources/InputSourceSwitchDecision.h"
#include "platform/InputSourceSelector.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class Clock;
class ConfigurationService;
class Scheduler;
class StoreContext;

// An enabled, selectable keyboard source as the rest of the program lists it.
using SourceProperty = InputSourceInfo;

// A running application with a name, as the settings page lists them.
struct AppProperty {
    QString bundleID;
    QString name;
    bool operator==(const AppProperty&) const = default;
};

// The process-wide switching service: the catalogue of input sources, the automatic switch for the
// frontmost application or website, and its statistics. Main thread only.
class InputSourceService : public QObject {
    Q_OBJECT
public:
    static constexpr int recentSwitchLimit = 5;
    // Seconds before a switch whose service did not answer is tried again.
    static constexpr double switchRetryDelay = 0.5;
    static constexpr const char* finderBundleID = "com.apple.finder";

    struct Dependencies {
        InputSourceSelector& selector;
        StoreContext& viewContext;
        ConfigurationService& configService;
        const Clock& clock;
        Scheduler& scheduler; // runs the bookkeeping after the decision has returned
        std::function<bool(const QString& bundleID)> isKnownBrowser;
        std::function<std::vector<AppProperty>()> runningApplications; // empty: none listed
        std::function<QString()> languageCode; // of the current locale, "en" when it has none
    };

    explicit InputSourceService(Dependencies dependencies, QObject* parent = nullptr);
    static InputSourceService& shared(); // on the platform's selector and the store's view context

    // MARK: catalogue
    std::vector<InputSourceInfo> keyboardInputSources();
    std::vector<SourceProperty> installedSources(); // sorted by name, stable
    // Why the last listing read no sources although the desktop's service answered; nothing otherwise.
    std::optional<QString> sourcesUnavailableReason() const {
        return deps_.selector.sourcesUnavailableReason();
    }
    std::optional<QString> currentSourceID();
    // Selects the first enabled source with the id; failures are logged. Whether it was selected.
    bool switchToSource(const QString& id);
    // The source after the current one by name; the first when the current one is not listed.
    bool selectNextSource();
    QString suggestedDefaultSourceID();
    std::vector<AppProperty> runningApplications(); // sorted by name, stable

    // MARK: automatic switch
    void applyAutomaticSwitch(const QString& bundleID, const QString& defaultSourceID,
                              bool accessibilityGranted, const std::optional<BrowserContext>& browserContext);
    // Gives Finder's application rule the default source while it has none and Finder runs.
    void seedFinderMapping(const QString& sourceID);
    std::optional<AppInputMapping> fetchAppMapping(const QString& bundleID);
    std::optional<WebInputMapping> fetchWebMapping(const QString& host);

    // MARK: statistics (not stored; counters of the day and of the session)
    int autoCount() const { return autoCount_; }
    int sessionAutoCount() const { return sessionAutoCount_; }
    int totalCount() const { return totalCount_; }
    const std::vector<InputSourceSwitchActivity>& recentAutomaticSwitches() const { return recent_; }

signals:
    void autoCountChanged(int count);
    void sessionAutoCountChanged(int count);
    void totalCountChanged(int count);
    void recentAutomaticSwitchesChanged();

private:
    std::optional<SourceRulePair> websitePair(const QString& bundleID, bool accessibilityGranted,
                                              const std::optional<BrowserContext>& context);
    std::optional<SourceRulePair> applicationPair(const QString& bundleID);
    void carryOut(const InputSourceSwitchDecision& decision, bool retried = false);
    void recordAutomaticSwitch(const InputSourceSwitchDecision& decision,
                               const std::optional<QString>& before, const std::optional<QString>& after);
    void updateSwitchStatistics(const QString& target);
    void setAutoCount(int count);
    void setTotalCount(int count);

    // The rules by key, read once after every save or outside change of the store, so a decision costs
    // no store round trip while an edited rule still applies at the next decision.
    const QHash<QString, AppInputMapping>* appRules();
    const QHash<QString, WebInputMapping>* webRules();
    void forgetRules();

    Dependencies deps_;
    std::optional<QHash<QString, AppInputMapping>> appRules_;
    std::optional<QHash<QString, WebInputMapping>> webRules_;
    int autoCount_ = 0;
    int sessionAutoCount_ = 0;
    int totalCount_ = 0;
    std::vector<InputSourceSwitchActivity> recent_;
    QDateTime lastStatDate_;
    std::optional<QString> lastInputSourceID_;
    // Counts activations: a retried switch stands only while no newer one came.
    std::uint64_t activations_ = 0;
};

} // namespace velmora
