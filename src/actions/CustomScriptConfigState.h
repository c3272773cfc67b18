#pragma once

#include "actions/ActionConfigState.h"
#include "actions/ScriptTemplate.h"

#include <QObject>

namespace velmora {

class ScriptExecutor;

// The script editor's state: the label and the script being edited.
class CustomScriptConfigState : public QObject, public ActionConfigState {
    Q_OBJECT
public:
    // Null executor: the shared one.
    explicit CustomScriptConfigState(ScriptExecutor* executor = nullptr, QObject* parent = nullptr);

    QString scriptName() const { return scriptName_; }
    void setScriptName(const QString& value);
    QString scriptContent() const { return scriptContent_; }
    void setScriptContent(const QString& value);

    bool isValid() const override { return !scriptName_.isEmpty() && !scriptContent_.isEmpty(); }
    // Always an action, even when not valid.
    std::shared_ptr<ActionExecutable> buildAction() const override;
    // Runs the current script; its error is passed on.
    QCoro::Task<void> runAction() override;
    void reset() override;
    // Replaces both fields with the template's name and script.
    void apply(ScriptTemplate scriptTemplate);

signals:
    void scriptNameChanged();
    void scriptContentChanged();

private:
    ScriptExecutor* executor_;
    QString scriptName_;
    QString scriptContent_;
};

} // namespace velmora
