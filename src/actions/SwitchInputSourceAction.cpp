/*
 * Turns a stored input source id into an action that selects that source. The display name, the
 * validity check and the run each go back to the shared catalog by id, so they follow what is
 * installed at that moment. JSON carries just the id.
 */
#include "actions/SwitchInputSourceAction.h"

#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "actions/InputSourceCatalog.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {
// Takes the id by value so the coroutine frame owns its copy. An ActionError from switchTo is kept
// in the task and surfaces when the task is awaited, not from execute() itself.
QCoro::Task<void> run(QString sourceID) {
    SwitchInputSourceAction::switchTo(sourceID, InputSourceCatalog::shared());
    co_return;
}
} // namespace

QString SwitchInputSourceAction::sourceName(const QString& sourceID, const InputSourceCatalog& catalog) {
    for (const auto& source : catalog.installedSources())
        if (source.id == sourceID) return source.name;
    return QCoreApplication::translate("velmora::SwitchInputSourceAction", "Unknown input source");
}

void SwitchInputSourceAction::switchTo(const QString& sourceID, InputSourceCatalog& catalog) {
    if (!catalog.switchToSource(sourceID)) throw ActionError::inputSourceNotFound();
}

// With an id that is not installed, this reads "Switch to Unknown input source" in the
// untranslated text.
QString SwitchInputSourceAction::displayName() const {
    return QCoreApplication::translate("velmora::SwitchInputSourceAction", "Switch to %1")
        .arg(sourceName(sourceID, InputSourceCatalog::shared()));
}

QCoro::Task<void> SwitchInputSourceAction::execute() const {
    return run(sourceID);
}

bool SwitchInputSourceAction::isValid() const {
    const auto sources = InputSourceCatalog::shared().installedSources();
    return std::any_of(sources.begin(), sources.end(),
                       [&](const auto& source) { return source.id == sourceID; });
}

QString SwitchInputSourceAction::toJSONString() const {
    return actionJsonText(QJsonObject{{"sourceID", sourceID}});
}

std::shared_ptr<SwitchInputSourceAction> SwitchInputSourceAction::fromJSONString(const QString& json) {
    const auto object = parseActionObject(json);
    // Malformed JSON or a missing id ends in a null action. An id that is not installed still
    // builds one; isValid() tells the two apart.
    const auto id = object ? stringMember(*object, "sourceID") : std::nullopt;
    return id ? std::make_shared<SwitchInputSourceAction>(*id) : nullptr;
}

} // namespace velmora
