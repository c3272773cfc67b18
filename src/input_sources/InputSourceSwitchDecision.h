#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <variant>

namespace velmora {

// What to select and why.
struct InputSourceSwitchDecision {
    struct Website {
        QString domain; // the rule's domain, or the browser's host when the rule has none
        bool operator==(const Website&) const = default;
    };
    struct Application {
        QString name; // the rule's name, or the bundle id when the rule has none
        bool operator==(const Application&) const = default;
    };
    struct DefaultSource {
        bool operator==(const DefaultSource&) const = default;
    };
    using Reason = std::variant<Website, Application, DefaultSource>;

    QString sourceID;
    Reason reason;
    bool operator==(const InputSourceSwitchDecision&) const = default;
};

// One automatic switch that changed the input source.
struct InputSourceSwitchActivity {
    QUuid id;
    InputSourceSwitchDecision decision;
    QDateTime date;
    bool operator==(const InputSourceSwitchActivity&) const = default;
};

struct SourceRulePair {
    QString sourceID;
    QString label; // the website's domain or the application's name
};

// Website pair first, then application pair, then a non-empty default source; else no decision.
std::optional<InputSourceSwitchDecision> makeSwitchDecision(const std::optional<SourceRulePair>& website,
                                                            const std::optional<SourceRulePair>& application,
                                                            const QString& defaultSourceID);

// The hosts a website rule may be stored under, longest first: "a.b.c.d" gives a.b.c.d, b.c.d, c.d.
// Trimmed and lower-cased; an empty label anywhere gives none.
QStringList domainCandidates(const QString& host);

} // namespace velmora
