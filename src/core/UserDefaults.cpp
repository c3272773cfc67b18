/*
 * Loads a JSON object from one file into a map in memory, answers reads from that map and writes
 * the whole map back after a change. A mutex guards the map and the write flags, and change
 * signals go out after it is released. Writes run directly in the calling thread until a
 * background queue is created; from then on they are queued and merged. When the file can neither
 * be read nor moved out of the way, writing is switched off and changes live in memory only.
 */
#include "core/UserDefaults.h"

#include "core/AppLog.h"
#include "core/StartupFile.h"
#include "core_kit/AtomicFileWrite.h"
#include "core_kit/SerialQueue.h"
#include "core_kit/WholeNumber.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

namespace velmora {

UserDefaults::UserDefaults(QString filePath, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)) {
    load();
}

UserDefaults::~UserDefaults() {
    flush();
}

// Changes made before this call were written directly by the caller; a second call keeps the
// existing queue.
void UserDefaults::writeInBackground() {
    std::lock_guard lock(mutex_);
    if (!writer_)
        writer_ = std::make_unique<SerialQueue>(QStringLiteral("com.harbex.Velmora.defaults-write"));
}

void UserDefaults::flush() {
    SerialQueue* writer = nullptr;
    {
        std::lock_guard lock(mutex_);
        writer = writer_.get();
    }
    // Waits with the mutex released: the queued write locks it to copy the values, so waiting
    // while holding it would deadlock. Without a queue there is nothing to wait for, since writes
    // finish inside the call that made them.
    if (writer) writer->waitUntilIdle();
}

QString UserDefaults::standardFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable and an empty one both read as empty here, so both fall back to .config in
    // the home directory.
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/velmora/defaults.json");
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(standardFilePath());
    return defaults;
}

// Runs in the constructor, before another thread can hold this object, so it takes no lock. A
// missing or blank file leaves the map empty and writing enabled, so the next change writes the
// file.
void UserDefaults::load() {
    const StartupFile file = StartupFile::read(filePath_);
    switch (file.status) {
    case StartupFile::Status::missing:
        return;
    case StartupFile::Status::rejected:
        moveAside(QStringLiteral("not read: ") + file.problem);
        return;
    case StartupFile::Status::failed:
        // Keep the file as it is and work in memory: writing would replace settings we could not read.
        writable_ = false;
        logError(QStringLiteral("[Defaults] cannot read %1: %2; settings are kept in memory only")
                     .arg(filePath_, file.problem));
        return;
    case StartupFile::Status::read:
        break;
    }
    const QByteArray& bytes = file.bytes;
    if (bytes.trimmed().isEmpty()) return;
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        moveAside(error.errorString());
        return;
    }
    if (!document.isObject()) {
        moveAside(QStringLiteral("top level is not an object"));
        return;
    }
    values_ = document.object();
}

void UserDefaults::moveAside(const QString& reason) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString target = filePath_ + QStringLiteral(".corrupt-") + stamp;
    // The stamp goes down to the millisecond; if that name is taken, -1, -2 and so on are appended
    // until one is free, so an earlier copy is kept.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = filePath_ + QStringLiteral(".corrupt-") + stamp + QStringLiteral("-") + QString::number(n);
    if (QFile::rename(filePath_, target)) {
        logError(QStringLiteral("[Defaults] %1 could not be used (%2); moved aside to %3, starting empty")
                     .arg(filePath_, reason, target));
    } else {
        // The unusable file is still in place, so writing stops rather than replace it.
        writable_ = false;
        logError(QStringLiteral("[Defaults] %1 could not be used (%2) nor moved aside; settings are kept in "
                                "memory only")
                     .arg(filePath_, reason));
    }
}

// The caller must hold mutex_. With writing switched off it returns true, so a change kept only in
// memory raises no writeFailed.
bool UserDefaults::persistLocked() {
    if (!writable_) return true;
    if (writer_) {
        derivedUnwritten_ = false; // the queued write takes the whole map
        // Queues a write only if none is waiting: three changes made before the writer starts give
        // one write holding all three.
        if (!std::exchange(writeQueued_, true)) writer_->async([this] { writeQueued(); });
        return true;
    }
    writeProblem_ = write(values_);
    if (!writeProblem_) derivedUnwritten_ = false; // the whole map is written
    return !writeProblem_;
}

// On the writer's thread: the values as they are now, so a burst of changes costs one write.
void UserDefaults::writeQueued() {
    QJsonObject values;
    {
        std::lock_guard lock(mutex_);
        // Cleared under the same lock as the copy, before the slow write. A change arriving during
        // the write then queues another one; clearing the flag afterwards would leave that change
        // unwritten.
        writeQueued_ = false;
        values = values_;
    }
    const std::optional<QString> problem = write(values);
    {
        std::lock_guard lock(mutex_);
        writeProblem_ = problem;
    }
    // Posts the signal to this object's own thread, as this code runs on the writer's.
    if (problem)
        QMetaObject::invokeMethod(
            this, [this, cause = *problem] { emit writeFailed(cause); }, Qt::QueuedConnection);
}

// What went wrong, in a user's words; nothing when the file took the values.
std::optional<QString> UserDefaults::write(const QJsonObject& values) {
    // Creates the directory if needed, as on a first start.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    const auto failure =
        writeFileAtomically(filePath_, QJsonDocument(values).toJson(QJsonDocument::Indented));
    if (!failure) return std::nullopt;
    // The file keeps the settings it held; the change holds in memory until a later write takes.
    logError(QStringLiteral("[Defaults] cannot write %1: %2").arg(filePath_, failure->detail));
    return fileWriteCause(*failure);
}

std::optional<QString> UserDefaults::writeProblem() const {
    std::lock_guard lock(mutex_);
    return writeProblem_;
}

bool UserDefaults::contains(const QString& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

// A stored JSON null comes back as a value, so only an absent key gives nothing.
std::optional<QJsonValue> UserDefaults::value(const QString& key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.constFind(key);
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const {
    const auto v = value(key);
    if (!v || !v->isBool()) return std::nullopt;
    return v->toBool();
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const {
    const auto v = value(key);
    if (!v) return std::nullopt;
    return jsonFiniteNumber(*v);
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const {
    const auto v = value(key);
    if (!v || !v->isString()) return std::nullopt;
    return v->toString();
}

std::optional<QJsonObject> UserDefaults::dictionaryValue(const QString& key) const {
    const auto v = value(key);
    if (!v || !v->isObject()) return std::nullopt;
    return v->toObject();
}

std::optional<QJsonArray> UserDefaults::arrayValue(const QString& key) const {
    const auto v = value(key);
    if (!v || !v->isArray()) return std::nullopt;
    return v->toArray();
}

void UserDefaults::set(const QString& key, const QJsonValue& value) {
    // JSON has no undefined, so setting it removes the key.
    if (value.isUndefined()) return remove(key);
    std::optional<QString> failure;
    {
        std::lock_guard lock(mutex_);
        // Settings are set again at every start: an unchanged value is not written again.
        const auto stored = values_.constFind(key);
        if (stored == values_.constEnd() || *stored != value) {
            values_.insert(key, value);
            failure = persistLocked() ? std::nullopt : writeProblem_;
        }
    }
    // Emitted after the lock is released, because a slot may call value() and the mutex is not
    // recursive. It is emitted even when the value was unchanged and not written.
    emit valueChanged(key);
    if (failure) emit writeFailed(*failure);
}

// While writes are held, a new value goes into the map and is only marked as unwritten; an equal
// one returns without a signal. Undefined values, and calls made when nothing is held, go through
// set().
void UserDefaults::setDerived(const QString& key, const QJsonValue& value) {
    bool held = false;
    {
        std::lock_guard lock(mutex_);
        if (holdingDerived_ && !value.isUndefined()) {
            const auto stored = values_.constFind(key);
            if (stored != values_.constEnd() && *stored == value) return;
            values_.insert(key, value);
            derivedUnwritten_ = held = true;
        }
    }
    if (!held) return set(key, value);
    emit valueChanged(key);
}

void UserDefaults::holdDerivedWrites() {
    std::lock_guard lock(mutex_);
    holdingDerived_ = true;
}

void UserDefaults::releaseDerivedWrites() {
    std::lock_guard lock(mutex_);
    holdingDerived_ = false;
    // Writes only if a held value is still waiting. If derived A was held and an ordinary set of B
    // then wrote the whole map, A went with it and nothing is written here.
    if (derivedUnwritten_) persistLocked();
}

void UserDefaults::remove(const QString& key) {
    std::optional<QString> failure;
    {
        std::lock_guard lock(mutex_);
        // Removing an absent key neither writes nor signals.
        if (!values_.contains(key)) return;
        values_.remove(key);
        if (!persistLocked()) failure = writeProblem_;
    }
    emit valueChanged(key);
    if (failure) emit writeFailed(*failure);
}

} // namespace velmora
