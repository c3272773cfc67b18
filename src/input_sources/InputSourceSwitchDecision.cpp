/*
 * Picks the input source to switch to and records why, and lists the domains under which a host's
 * website rule may be looked up. The decision is a plain fall-through: the first pair present
 * wins, even if its source id is empty; only the default is tested for emptiness.
 */
#include "input_sources/InputSourceSwitchDecision.h"

namespace velmora {

std::optional<InputSourceSwitchDecision> makeSwitchDecision(const std::optional<SourceRulePair>& website,
                                                            const std::optional<SourceRulePair>& application,
                                                            const QString& defaultSourceID) {
    if (website)
        return InputSourceSwitchDecision{website->sourceID,
                                         InputSourceSwitchDecision::Website{website->label}};
    if (application)
        return InputSourceSwitchDecision{application->sourceID,
                                         InputSourceSwitchDecision::Application{application->label}};
    if (!defaultSourceID.isEmpty())
        return InputSourceSwitchDecision{defaultSourceID, InputSourceSwitchDecision::DefaultSource{}};
    return std::nullopt;
}

QStringList domainCandidates(const QString& host) {
    const QString normalized = host.trimmed().toLower();
    if (normalized.isEmpty()) return {};
    // Empty parts are kept so that "example.com." or "a..b" shows an empty label and is rejected
    // below.
    const QStringList labels = normalized.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString& label : labels)
        if (label.isEmpty()) return {};
    // A host such as "localhost" has too few labels for the loop, which would return nothing.
    if (labels.size() < 3) return {normalized};
    QStringList candidates;
    // Stops at two labels, so a bare "com" is never a candidate.
    for (qsizetype first = 0; first + 2 <= labels.size(); ++first)
        candidates << labels.mid(first).join(QLatin1Char('.'));
    return candidates;
}

} // namespace velmora
