#pragma once

#include "app/AssistantModule.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace velmora {

// Loads the writing assistant's module once: after ready, or sooner where its settings page is opened
// first. A module that cannot be loaded leaves the program running without the assistant, with the
// reason logged and shown on its page.
class AssistantModuleLoader final : public QObject {
    Q_OBJECT
public:
    static AssistantModuleLoader& shared();

    // Loads the module now if no attempt was made yet; null when it could not be loaded.
    AssistantModule* load();
    // The module once an attempt was made, without making one.
    QCoro::Task<AssistantModule*> loaded();
    const QString& failure() const { return failure_; }

signals:
    void attemptMade();

private:
    // Where the program looks for it: relative to its own folder, as installed and as built.
    static QString modulePath();

    bool attempted_ = false;
    AssistantModule* module_ = nullptr;
    QString failure_;
};

} // namespace velmora
