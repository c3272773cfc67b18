#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <mutex>
#include <optional>

namespace velmora {

// Typed key-value settings kept in one JSON file, written atomically on every change.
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

    const QString& filePath() const { return filePath_; }
    // Why the last write of the file failed, in a user's words; nothing once a write took again.
    std::optional<QString> writeProblem() const;

signals:
    // Emitted on the writing thread after the value changed.
    void valueChanged(const QString& key);
    // Emitted on the writing thread when a change could not be written (the file keeps what it held).
    void writeFailed(const QString& cause);

private:
    void load();
    void moveAside(const QString& reason);
    // False when the file could not be written; writeProblem_ says why.
    bool persistLocked();

    QString filePath_;
    mutable std::mutex mutex_;
    QJsonObject values_;
    bool writable_ = true;
    std::optional<QString> writeProblem_;
};

} // namespace velmora
