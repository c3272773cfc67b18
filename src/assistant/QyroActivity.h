#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace velmora {

// One finished writing-assistant run. Metadata only: there is no field for any text of the run.
struct QyroActivity {
    enum class Outcome { success, failed, cancelled, confirmationPending };

    QUuid id;
    QDateTime date;
    QString actionID;
    std::optional<qint64> points;
    double duration = 0; // seconds
    std::optional<int> errorCode;
    Outcome outcome = Outcome::success;

    bool operator==(const QyroActivity&) const = default;

    QJsonObject toJson() const;
    static std::optional<QyroActivity> fromJson(const QJsonValue& value);
};

QString toString(QyroActivity::Outcome outcome);
std::optional<QyroActivity::Outcome> activityOutcomeFromString(const QString& name);

} // namespace velmora
