#include "app/AssistantModuleLoader.h"

#include "core/AppLog.h"

#include <QCoreApplication>
#include <qcoro/qcorosignal.h>

#include <dlfcn.h>

namespace velmora {

AssistantModuleLoader& AssistantModuleLoader::shared() {
    static AssistantModuleLoader loader;
    return loader;
}

QString AssistantModuleLoader::modulePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" VELMORA_ASSISTANT_MODULE_PATH);
}

AssistantModule* AssistantModuleLoader::load() {
    if (attempted_) return module_;
    attempted_ = true;
    const QByteArray path = modulePath().toLocal8Bit();
    // Every symbol resolved now: a module that does not match this program fails here, not at a call.
    // It is never unloaded; its objects and types live as long as the program.
    if (void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL)) {
        if (auto entry = reinterpret_cast<AssistantModuleEntry>(dlsym(handle, assistantModuleEntryName)))
            module_ = entry();
        else
            failure_ = QString::fromLocal8Bit(dlerror());
    } else {
        failure_ = QString::fromLocal8Bit(dlerror());
    }
    if (module_)
        logInfo(QStringLiteral("The writing assistant's module is loaded"));
    else
        logError(QStringLiteral("The writing assistant's module could not be loaded: ") + failure_);
    emit attemptMade();
    return module_;
}

QCoro::Task<AssistantModule*> AssistantModuleLoader::loaded() {
    if (!attempted_) co_await qCoro(this, &AssistantModuleLoader::attemptMade);
    co_return module_;
}

} // namespace velmora
