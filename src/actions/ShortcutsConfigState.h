#pragma once

#include "actions/ActionConfigState.h"

#include <QObject>

namespace velmora {

class ShortcutsTool;

// The Shortcuts editor's state: the shortcut name typed or picked.
class ShortcutsConfigState : public QObject, public ActionConfigState {
    Q_OBJECT
public:
    // Null tool: the shared one.
    explicit ShortcutsConfigState(ShortcutsTool* tool = nullptr, QObject* parent = nullptr);

    QString shortcutName() const { return shortcutName_; }
    void setShortcutName(const QString& value);

    bool isValid() const override { return !shortcutName_.isEmpty(); }
    // Nothing while the name is empty.
    std::shared_ptr<ActionExecutable> buildAction() const override;
    // With no action it returns at once; otherwise the run's error is passed on.
    QCoro::Task<void> runAction() override;
    void reset() override { setShortcutName(QString()); }

signals:
    void shortcutNameChanged();

private:
    ShortcutsTool* tool_;
    QString shortcutName_;
};

} // namespace velmora
