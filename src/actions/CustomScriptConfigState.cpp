/*
 * Keeps the label and script under edit, builds an action from them and runs the script for a
 * trial. Every change goes through the two setters, so reset() and apply() emit a signal only for
 * a field whose value really differs.
 */
#include "actions/CustomScriptConfigState.h"

#include "actions/CustomScriptAction.h"
#include "actions/ScriptExecutor.h"

namespace velmora {

CustomScriptConfigState::CustomScriptConfigState(ScriptExecutor* executor, QObject* parent)
    : QObject(parent), executor_(executor) {}

void CustomScriptConfigState::setScriptName(const QString& value) {
    if (scriptName_ == value) return;
    scriptName_ = value;
    emit scriptNameChanged();
}

void CustomScriptConfigState::setScriptContent(const QString& value) {
    if (scriptContent_ == value) return;
    scriptContent_ = value;
    emit scriptContentChanged();
}

std::shared_ptr<ActionExecutable> CustomScriptConfigState::buildAction() const {
    return std::make_shared<CustomScriptAction>(scriptName_, scriptContent_);
}

QCoro::Task<void> CustomScriptConfigState::runAction() {
    // The shared executor is looked up at each run, not in the constructor. The script runs even
    // if the name is empty, since isValid() is not asked.
    auto& executor = executor_ ? *executor_ : ScriptExecutor::shared();
    co_await executor.run(scriptContent_);
}

void CustomScriptConfigState::reset() {
    setScriptName(QString());
    setScriptContent(QString());
}

void CustomScriptConfigState::apply(ScriptTemplate scriptTemplate) {
    setScriptName(displayName(scriptTemplate));
    // A template without a script text empties the field, which makes isValid() false.
    setScriptContent(scriptText(scriptTemplate, ScriptTemplateSession::current()).value_or(QString()));
}

} // namespace velmora
