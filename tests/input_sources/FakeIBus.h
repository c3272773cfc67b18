#pragma once

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace velmora::testing {

// An engine description as the IBus daemon serialises it.
struct IBusEngineDescription {
    QString typeName = QStringLiteral("IBusEngineDesc");
    QString name, longName, description, language, license, author, icon, layout;
    uint rank = 0;
    QString hotkeys, symbol, setup, layoutVariant, layoutOption, version, textDomain, iconPropKey;
};

inline QDBusArgument& operator<<(QDBusArgument& a, const IBusEngineDescription& d) {
    a.beginStructure();
    a << d.typeName << QVariantMap{{QStringLiteral("ignored"), 1}} << d.name << d.longName << d.description
      << d.language << d.license << d.author << d.icon << d.layout << d.rank << d.hotkeys << d.symbol
      << d.setup << d.layoutVariant << d.layoutOption << d.version << d.textDomain << d.iconPropKey;
    a.endStructure();
    return a;
}
inline const QDBusArgument& operator>>(const QDBusArgument& a, IBusEngineDescription& d) {
    QVariantMap attachments;
    a.beginStructure();
    a >> d.typeName >> attachments >> d.name >> d.longName >> d.description >> d.language >> d.license >>
        d.author >> d.icon >> d.layout >> d.rank >> d.hotkeys >> d.symbol >> d.setup >> d.layoutVariant >>
        d.layoutOption >> d.version >> d.textDomain >> d.iconPropKey;
    a.endStructure();
    return a;
}

inline IBusEngineDescription ibusEngine(const QString& name, const QString& longName,
                                        const QString& language) {
    IBusEngineDescription d;
    d.name = name;
    d.longName = longName;
    d.language = language;
    d.layout = QStringLiteral("default");
    return d;
}

} // namespace velmora::testing

Q_DECLARE_METATYPE(velmora::testing::IBusEngineDescription)

namespace velmora::testing {

// The IBus daemon's bus object, as far as the selector uses it.
class FakeIBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.IBus")
    Q_PROPERTY(QStringList PreloadEngines READ preloadEngines)
    Q_PROPERTY(QVariantList ActiveEngines READ activeEngines)
    Q_PROPERTY(QDBusVariant GlobalEngine READ globalEngine)
public:
    explicit FakeIBus(QList<IBusEngineDescription> engines, QStringList preload = {})
        : engines_(std::move(engines)), preload_(std::move(preload)), global_(engines_.value(0).name) {
        qDBusRegisterMetaType<IBusEngineDescription>();
    }
    QStringList preloadEngines() const { return preload_; }
    QVariantList activeEngines() const {
        QVariantList list;
        for (const auto& engine : engines_)
            list << QVariant::fromValue(engine);
        return list;
    }
    QDBusVariant globalEngine() {
        QMutexLocker lock(&mutex_);
        if (brokenGlobalEngine) return QDBusVariant(QStringLiteral("not a description"));
        for (const auto& engine : engines_)
            if (engine.name == global_) return QDBusVariant(QVariant::fromValue(engine));
        return QDBusVariant(QVariant::fromValue(IBusEngineDescription{}));
    }
    QString global() {
        QMutexLocker lock(&mutex_);
        return global_;
    }
    int setCalls() {
        QMutexLocker lock(&mutex_);
        return setCalls_;
    }
    bool brokenGlobalEngine = false;

public slots:
    QVariantList GetEnginesByNames(const QStringList& names) {
        QVariantList list;
        for (const QString& name : names)
            for (const auto& engine : engines_)
                if (engine.name == name) list << QVariant::fromValue(engine);
        return list;
    }
    void SetGlobalEngine(const QString& name) {
        {
            QMutexLocker lock(&mutex_);
            ++setCalls_;
            global_ = name;
        }
        emit GlobalEngineChanged(name);
    }

signals:
    void GlobalEngineChanged(const QString& name);

private:
    QMutex mutex_;
    QList<IBusEngineDescription> engines_;
    QStringList preload_;
    QString global_;
    int setCalls_ = 0;
};

} // namespace velmora::testing
