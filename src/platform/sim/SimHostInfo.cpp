/*
 * Serves and replaces host facts under a single mutex, so a value can be changed on one thread
 * while another reads it. Each getter returns its own copy, which later setter calls do not alter.
 * Every call locks separately, so two getters in a row may straddle a change and return facts from
 * before and after it.
 */
#include "platform/sim/SimHostInfo.h"

namespace velmora {

QString SimHostInfo::hostName() const {
    // The returned copy is built before the guard is destroyed, so it cannot overlap a setter's
    // assignment.
    std::lock_guard lock(mutex_);
    return hostName_;
}

QString SimHostInfo::osVersion() const {
    std::lock_guard lock(mutex_);
    return osVersion_;
}

QString SimHostInfo::systemDescription() const {
    std::lock_guard lock(mutex_);
    return systemDescription_;
}

QString SimHostInfo::hardwareModel() const {
    std::lock_guard lock(mutex_);
    return hardwareModel_;
}

std::optional<QString> SimHostInfo::platformSerialNumber() const {
    std::lock_guard lock(mutex_);
    return serialNumber_;
}

QStringList SimHostInfo::preferredLocalizations() const {
    std::lock_guard lock(mutex_);
    return localizations_;
}

void SimHostInfo::setHostName(const QString& value) {
    std::lock_guard lock(mutex_);
    hostName_ = value;
}

void SimHostInfo::setOsVersion(const QString& value) {
    std::lock_guard lock(mutex_);
    osVersion_ = value;
}

void SimHostInfo::setSystemDescription(const QString& value) {
    std::lock_guard lock(mutex_);
    systemDescription_ = value;
}

void SimHostInfo::setHardwareModel(const QString& value) {
    std::lock_guard lock(mutex_);
    hardwareModel_ = value;
}

void SimHostInfo::setPlatformSerialNumber(const std::optional<QString>& value) {
    std::lock_guard lock(mutex_);
    // An empty optional is stored as given, and platformSerialNumber() then reports no serial
    // number.
    serialNumber_ = value;
}

void SimHostInfo::setPreferredLocalizations(const QStringList& value) {
    std::lock_guard lock(mutex_);
    localizations_ = value;
}

} // namespace velmora
