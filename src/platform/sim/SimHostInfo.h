/*
 * Holds a set of host facts that can be read through the platform interface and replaced one at a
 * time while the program runs. Readers and setters share one mutex, and the defaults apply until a
 * setter is called.
 */
#pragma once

#include "platform/HostInfo.h"

#include <mutex>

namespace velmora {

// Host facts with settable values; starts as a plausible fixed machine.
class SimHostInfo final : public HostInfo {
public:
    QString hostName() const override;
    QString osVersion() const override;
    QString systemDescription() const override;
    QString hardwareModel() const override;
    std::optional<QString> platformSerialNumber() const override;
    QStringList preferredLocalizations() const override;

    void setHostName(const QString& value);
    void setOsVersion(const QString& value);
    void setSystemDescription(const QString& value);
    void setHardwareModel(const QString& value);
    void setPlatformSerialNumber(const std::optional<QString>& value);
    void setPreferredLocalizations(const QStringList& value);

private:
    // Mutable because the const getters have to lock it too.
    mutable std::mutex mutex_;
    QString hostName_ = QStringLiteral("sim-host");
    QString osVersion_ = QStringLiteral("14.5.0");
    QString systemDescription_ = QStringLiteral("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-sim");
    QString hardwareModel_ = QStringLiteral("Mac14,2");
    // Present by default; the case of a host without a serial number has to be set explicitly.
    std::optional<QString> serialNumber_ = QStringLiteral("SIMSERIAL0001");
    QStringList localizations_ = {QStringLiteral("en")};
};

} // namespace velmora
