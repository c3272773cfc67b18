#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

// Typed key-value settings kept in one JSON file, written atomically on every change (derived values
// while their writes are held excepted: see setDerived). The program writes it on a thread of its own
// (writeInBackground), so a busy disk never holds up the window.
// Reads see the current value; a file that can't be parsed is moved aside, never overwritten.
class SerialQueue;

class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(QString filePath, QObject* parent = nullptr);
    ~UserDefaults() override; // writes what is still to be written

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

    // From now on a change is written on a thread of its own, the latest values at a time; set() returns
    // at once. writeFailed then comes on this object's thread, after the write.
    void writeInBackground();
    // Waits until every change made so far is written (or its write failed): at quit.
    void flush();

    const QString& filePath() const { return filePath_; }
    // Why the last write of the file failed, in a user's words; nothing once a write took again.
    std::optional<QString> writeProblem() const;

signals:
    // Emitted on the writing thread after the value changed.
    void valueChanged(const QString& key);
    // Emitted when a change could not be written (the file keeps what it held): on the writing thread,
    // or on this object's thread once writes are in the background.
    void writeFailed(const QString& cause);

private:
    void load();
    void moveAside(const QString& reason);
    // False when the file could not be written; writeProblem_ says why. In the background the write is
    // queued instead, and this says true.
    bool persistLocked();
    std::optional<QString> write(const QJsonObject& values);
    void writeQueued();

    QString filePath_;
    mutable std::mutex mutex_;
    QJsonObject values_;
    bool writable_ = true;
    bool holdingDerived_ = false;
    bool derivedUnwritten_ = false; // a held value is still to be written
    std::optional<QString> writeProblem_;
    std::unique_ptr<SerialQueue> writer_; // set once writes go to the background
    bool writeQueued_ = false;            // a background write will take the latest values
};

} // namespace velmora
