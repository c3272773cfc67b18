// The automatic switch of InputSourceService: the rule lookups, the decision, and its statistics.
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"

#include <QPointer>

namespace velmora {

namespace {

// A rule without a source, whether null or empty, is treated as no rule by the lookups below.
bool counts(const std::optional<QString>& sourceID) {
    return sourceID && !sourceID->isEmpty();
}

QString orFallback(const std::optional<QString>& value, const QString& fallback) {
    return value && !value->isEmpty() ? *value : fallback;
}

} // namespace

// Connected in the constructor to the store's didSave and remoteChange signals. It frees the
// tables, so a pointer obtained from appRules or webRules must not be held across a save.
void InputSourceService::forgetRules() {
    appRules_.reset();
    webRules_.reset();
}

// The first row of each key, as a fetch with limit 1 would give it. A failed read is logged and not
// kept, so the next decision reads again.
const QHash<QString, AppInputMapping>* InputSourceService::appRules() {
    // The pointer leads into the member itself and stays good until forgetRules runs.
    if (appRules_) return &*appRules_;
    try {
        QHash<QString, AppInputMapping> rules;
        for (auto& row : deps_.viewContext.fetch<AppInputMapping>())
            if (row.bundleID && !rules.contains(*row.bundleID)) rules.insert(*row.bundleID, std::move(row));
        // Assigned after the whole fetch has succeeded, so an exception midway cannot leave a
        // partial table behind that would pass for the complete one.
        appRules_ = std::move(rules);
        return &*appRules_;
    } catch (const StoreError& error) {
        logError(QStringLiteral("failed to fetch app input mapping: ") + error.localizedDescription());
        return nullptr;
    }
}

// Works as appRules does, keyed by domain. Null here means the read failed, while an empty table
// means there are no rules.
const QHash<QString, WebInputMapping>* InputSourceService::webRules() {
    if (webRules_) return &*webRules_;
    try {
        QHash<QString, WebInputMapping> rules;
        for (auto& row : deps_.viewContext.fetch<WebInputMapping>())
            if (row.domain && !rules.contains(*row.domain)) rules.insert(*row.domain, std::move(row));
        webRules_ = std::move(rules);
        return &*webRules_;
    } catch (const StoreError& error) {
        logError(QStringLiteral("failed to fetch domain mapping: ") + error.localizedDescription());
        return nullptr;
    }
}

// Returns a copy, so the caller may edit the row, as seedFinderMapping does, without touching the
// cached table. A failed read and a missing rule look the same to the caller.
std::optional<AppInputMapping> InputSourceService::fetchAppMapping(const QString& bundleID) {
    const auto* rules = appRules();
    if (!rules) return std::nullopt;
    const auto it = rules->constFind(bundleID);
    if (it == rules->constEnd()) return std::nullopt;
    return *it;
}

// The most specific candidate that has a row decides; a failed read gives none at once.
std::optional<WebInputMapping> InputSourceService::fetchWebMapping(const QString& host) {
    // The candidates must come ordered from most to least specific, because the first one found in
    // the table wins. A host that yields no candidates does not cause a store read.
    const QStringList candidates = domainCandidates(host);
    if (candidates.isEmpty()) return std::nullopt;
    const auto* rules = webRules();
    if (!rules) return std::nullopt;
    for (const QString& candidate : candidates)
        if (const auto it = rules->constFind(candidate); it != rules->constEnd()) return *it;
    return std::nullopt;
}

void InputSourceService::applyAutomaticSwitch(const QString& bundleID, const QString& defaultSourceID,
                                              bool accessibilityGranted,
                                              const std::optional<BrowserContext>& browserContext) {
    // Counted before the exclusion test, so bringing an excluded application to the front also
    // cancels a retry still waiting in carryOut.
    ++activations_;
    if (deps_.configService.isExcluded(bundleID)) return;
    auto website = websitePair(bundleID, accessibilityGranted, browserContext);
    // The application rule is looked up when no website rule applies, so a browser showing a site
    // without a rule still gets the source set for the browser itself.
    auto application = website ? std::nullopt : applicationPair(bundleID);
    if (const auto decision = makeSwitchDecision(website, application, defaultSourceID)) carryOut(*decision);
}

std::optional<SourceRulePair> InputSourceService::websitePair(const QString& bundleID,
                                                              bool accessibilityGranted,
                                                              const std::optional<BrowserContext>& context) {
    // The context has to describe the application now in front. One left from another browser
    // would otherwise apply the wrong site's rule.
    if (!accessibilityGranted || !context || context->bundleID != bundleID) return std::nullopt;
    if (!deps_.isKnownBrowser || !deps_.isKnownBrowser(bundleID)) return std::nullopt;
    const auto row = fetchWebMapping(context->host);
    // fetchWebMapping stops at the most specific row, so if that row names no source, broader
    // domains are not tried and the application rule gets its turn.
    if (!row || !counts(row->sourceID)) return std::nullopt;
    // Hosts the user visits stay out of the info-level log, which the diagnostics export carries.
    logDebug(QStringLiteral("browser-context: matched host=") + context->host + QStringLiteral(" sourceID=") +
             *row->sourceID);
    return SourceRulePair{*row->sourceID, orFallback(row->domain, context->host)};
}

std::optional<SourceRulePair> InputSourceService::applicationPair(const QString& bundleID) {
    const auto row = fetchAppMapping(bundleID);
    if (!row || !counts(row->sourceID)) return std::nullopt;
    return SourceRulePair{*row->sourceID, orFallback(row->name, bundleID)};
}

// Selects the decided source when it is enabled; the bookkeeping runs once this call has returned.
void InputSourceService::carryOut(const InputSourceSwitchDecision& decision, bool retried) {
    // A decided source that is not listed or not enabled leaves the current one in place, and no
    // statistics are recorded.
    for (const auto& source : keyboardInputSources()) {
        if (!source.enabled || source.id != decision.sourceID) continue;
        // Read before the selection, so that recordAutomaticSwitch can tell a real change from
        // selecting the source already in use.
        const auto before = currentSourceID();
        if (const int status = deps_.selector.select(source.id); status != 0) {
            logError(QStringLiteral("switch next input source status: ") + QString::number(status));
            // A busy input-method daemon can miss its answer's bound: the switch is tried once more,
            // unless another application came to the front meanwhile.
            if (status == InputSourceSelector::statusCallFailed && !retried) {
                // The service may be destroyed before the scheduled call runs. The guarded pointer
                // then reads null and the call does nothing.
                QPointer<InputSourceService> self(this);
                // The activation number is captured by value. If it was 7 and another activation
                // has raised the counter to 8 by the time the delay ends, the retry is dropped.
                // Passing true for retried keeps a second failure from scheduling a third attempt.
                deps_.scheduler.schedule(switchRetryDelay, [self, decision, activation = activations_] {
                    if (self && self->activations_ == activation) self->carryOut(decision, true);
                });
            }
            return;
        }
        // Taken right after the selection and handed on, because the source may have changed again
        // by the time the bookkeeping runs.
        const auto after = currentSourceID();
        QPointer<InputSourceService> self(this);
        deps_.scheduler.schedule(0, [self, decision, before, after] {
            if (self) self->recordAutomaticSwitch(decision, before, after);
        });
        return;
    }
}

void InputSourceService::recordAutomaticSwitch(const InputSourceSwitchDecision& decision,
                                               const std::optional<QString>& before,
                                               const std::optional<QString>& after) {
    // The counters are updated for every successful selection, while the list of recent switches
    // has the stricter test below.
    updateSwitchStatistics(decision.sourceID);
    // An entry needs both readings, a change between them, and the decided source as the outcome.
    // Going from "xkb:us" to a decided "xkb:de" is listed; deciding "xkb:de" while it is already
    // active is not.
    if (!before || !after || *before == *after || *after != decision.sourceID) return;
    // Newest first, so the trim below drops the oldest entry once there are more than five.
    recent_.insert(recent_.begin(),
                   InputSourceSwitchActivity{QUuid::createUuid(), decision, deps_.clock.now()});
    if (recent_.size() > std::size_t(recentSwitchLimit)) recent_.resize(recentSwitchLimit);
    emit recentAutomaticSwitchesChanged();
}

void InputSourceService::updateSwitchStatistics(const QString& target) {
    const QDateTime now = deps_.clock.now();
    // Days are compared in local time, so the counters restart at the user's midnight and not at
    // that of UTC. The session counter is left alone.
    if (lastStatDate_.toLocalTime().date() != now.toLocalTime().date()) {
        setAutoCount(0);
        setTotalCount(0);
        lastStatDate_ = now;
    }
    const auto current = currentSourceID();
    if (!current) return;
    // Counts changes against the source seen at the previous update, so selecting the same one
    // repeatedly adds nothing. If the last was "xkb:us" and both current and target are "xkb:de",
    // the total and automatic counts each rise by one; if the current is some third source, the
    // total alone rises.
    if (lastInputSourceID_ == current) return;
    setTotalCount(totalCount_ + 1);
    if (*current == target) {
        setAutoCount(autoCount_ + 1);
        emit sessionAutoCountChanged(++sessionAutoCount_);
    }
    lastInputSourceID_ = current;
}

// Setting an equal value emits nothing, so resetting a counter that is already 0 does not disturb
// listeners.
void InputSourceService::setAutoCount(int count) {
    if (autoCount_ == count) return;
    autoCount_ = count;
    emit autoCountChanged(count);
}

void InputSourceService::setTotalCount(int count) {
    if (totalCount_ == count) return;
    totalCount_ = count;
    emit totalCountChanged(count);
}

void InputSourceService::seedFinderMapping(const QString& sourceID) {
    if (sourceID.isEmpty()) return;
    const QString finder = QString::fromLatin1(finderBundleID);
    auto row = fetchAppMapping(finder);
    // A rule that already names a source is the user's choice and must not be overwritten.
    if (row && counts(row->sourceID)) return;
    const auto applications = runningApplications();
    const auto listed = std::find_if(applications.begin(), applications.end(),
                                     [&](const auto& application) { return application.bundleID == finder; });
    // The rule takes its name from the running application, so nothing is written while Finder is
    // not listed.
    if (listed == applications.end()) return;
    // Starting from an existing row keeps its identity and creation time, so the branch below
    // updates that row and does not add a duplicate.
    AppInputMapping mapping = row.value_or(AppInputMapping{});
    const QDateTime now = deps_.clock.now();
    mapping.name = listed->name;
    mapping.bundleID = finder;
    mapping.sourceID = sourceID;
    if (!mapping.createdAt) mapping.createdAt = now;
    mapping.updatedAt = now;
    try {
        if (row)
            deps_.viewContext.update(mapping);
        else
            deps_.viewContext.insert(mapping);
        deps_.viewContext.save();
    } catch (const StoreError& error) {
        // Nothing may stay pending for a later, unrelated save to carry.
        deps_.viewContext.rollback();
        logError(QStringLiteral("failed to save the Finder input source rule: ") +
                 error.localizedDescription());
    }
}

} // namespace velmora
