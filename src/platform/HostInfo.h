#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// Facts about this computer and the program's languages that the hosted service is told.
class HostInfo {
public:
    virtual ~HostInfo() = default;
    virtual QString hostName() const = 0;
    // "major.minor.patch", each a decimal integer.
    virtual QString osVersion() const = 0;
    // The system as a person names it, for support: the distribution and the kernel, e.g.
    // "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64".
    virtual QString systemDescription() const = 0;
    // The hardware model text; empty when it cannot be read.
    virtual QString hardwareModel() const = 0;
    // A stable identifier of this machine; nothing when the platform has none.
    virtual std::optional<QString> platformSerialNumber() const = 0;
    // Localizations of the program in the user's order of preference, e.g. "ja", "zh-Hans", "fr".
    virtual QStringList preferredLocalizations() const = 0;
};

} // namespace velmora
