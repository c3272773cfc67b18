#pragma once

#include "platform/HostInfo.h"

namespace velmora {

// Host facts on Linux: QSysInfo, the machine id as the serial number, DMI for the model.
class LinuxHostInfo final : public HostInfo {
public:
    QString hostName() const override;
    QString osVersion() const override;
    // /etc/os-release's PRETTY_NAME (as QSysInfo reads it) and uname's release.
    QString systemDescription() const override;
    QString hardwareModel() const override;
    std::optional<QString> platformSerialNumber() const override;
    QStringList preferredLocalizations() const override;

    // "12" -> "12.0.0", "22.04" -> "22.4.0", "6.1.0-18-amd64" -> "6.1.0"; nothing without a number.
    static std::optional<QString> threePartVersion(const QString& text);
    // A UI language as the program's localizations are named: the bare language ("ja-JP" -> "ja"),
    // Chinese by script ("zh-CN" -> "zh-Hans", "zh-TW" -> "zh-Hant") and Hong Kong kept ("zh-HK").
    static QString localizationFor(const QString& uiLanguage);
};

} // namespace velmora
