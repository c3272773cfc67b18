#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <mutex>
#include <optional>

namespace velmora {

// Typed key-value settings kept in one JSON file, written atomically on every change (derived values
// while their writes are held excepted: see setDerived).
// Reads see the current value; a file that can't be parsed is moved aside, never overwritten.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(QString filePath, QObject* parent = nullptr);

    // $XDG_CONFIG_HOME/velmora/defaults.json
    static UserDefaults& standard();
    static QString standardFilePath();

    bool contains(const QString& key) const;
    std::optional<QJsonValue> value(const QString& key) const;
    // Typed reads: nothing when the key is absent or holds another type.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QJsonObject> dictionaryValue(const QString& key) const;
    std::optional<QJsonArray> arrayValue(const QString& key) const;

    void set(const QString& key, const QJsonValue& value);
    void remove(const QString& key);

    // A value the program works out again when it is missing (a suggested default, an id made from a
    // device's fingerprint): set at once, but while derived writes are held (a launch before ready) the
    // file gets it with the next write or at release, so a start does not wait on the disk for it.
    void setDerived(const QString& key, const QJsonValue& value);
    void holdDerivedWrites();
    void releaseDerivedWrites();

    const QString& filePath() const { return filePath_; }

signals:
    // Emitted on the writing thread after the value changed.
    void valueChanged(const QString& key);

private:
    void load();
    void moveAside(const QString& reason);
    void persistLocked();

    QString filePath_;
    mutable std::mutex mutex_;
    QJsonObject values_;
    bool writable_ = true;
    bool holdingDerived_ = false;
    bool derivedUnwritten_ = false; // a held value is still to be written
};

} // namespace velmora
