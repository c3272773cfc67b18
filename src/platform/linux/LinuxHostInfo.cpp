/*
 * Answers questions about the host from QSysInfo, small system files and the locale settings,
 * reading them afresh on each call. Most answers have a fallback, so a missing file or an unusual
 * distribution still gives a usable value. Versions and languages pass through two static helpers
 * that bring them into one fixed form.
 */
#include "platform/linux/LinuxHostInfo.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

namespace velmora {

namespace {

// A file that is missing or unreadable gives the same empty string as a blank first line, and
// callers take either as "try the next source". At most 4096 bytes are read.
QString firstLineOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

} // namespace

QString LinuxHostInfo::hostName() const {
    return QSysInfo::machineHostName();
}

QString LinuxHostInfo::osVersion() const {
    // A distribution version without a leading number falls through to the kernel's, and "0.0.0"
    // remains if that has none either.
    if (auto version = threePartVersion(QSysInfo::productVersion())) return *version;
    return threePartVersion(QSysInfo::kernelVersion()).value_or(QStringLiteral("0.0.0"));
}

QString LinuxHostInfo::systemDescription() const {
    QString kernel = QSysInfo::kernelType();
    if (!kernel.isEmpty()) kernel[0] = kernel[0].toUpper(); // "linux" -> "Linux"
    kernel = (kernel + QLatin1Char(' ') + QSysInfo::kernelVersion()).trimmed();
    const QString distribution = QSysInfo::prettyProductName();
    if (distribution.isEmpty() || distribution.startsWith(QSysInfo::kernelType(), Qt::CaseInsensitive))
        return kernel; // no os-release: Qt names the kernel alone
    return distribution + QStringLiteral(", ") + kernel;
}

QString LinuxHostInfo::hardwareModel() const {
    const QString product = firstLineOf(QStringLiteral("/sys/class/dmi/id/product_name"));
    return product.isEmpty() ? QSysInfo::currentCpuArchitecture() : product;
}

std::optional<QString> LinuxHostInfo::platformSerialNumber() const {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const QString id = firstLineOf(QString::fromLatin1(path));
        if (!id.isEmpty()) return id;
    }
    return std::nullopt;
}

QStringList LinuxHostInfo::preferredLocalizations() const {
    QStringList localizations;
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QString localization = localizationFor(language);
        // Different tags can map to one name: "en-US" and "en-GB" both give "en". The first is
        // kept, so the user's order of preference stands.
        if (!localization.isEmpty() && !localizations.contains(localization)) localizations << localization;
    }
    return localizations;
}

std::optional<QString> LinuxHostInfo::threePartVersion(const QString& text) {
    // Anchored at the start, so digits later in the text do not count. The second and third parts
    // are optional.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    QStringList parts;
    // An unmatched group is empty and converts to 0, which pads "12" to "12.0.0"; the conversion
    // also drops leading zeros, so "04" becomes "4".
    for (int group = 1; group <= 3; ++group)
        parts << QString::number(match.captured(group).toULongLong());
    return parts.join(QLatin1Char('.'));
}

QString LinuxHostInfo::localizationFor(const QString& uiLanguage) {
    const QLocale locale(uiLanguage);
    // QLocale falls back to the C locale for a tag it does not know, so such tags are dropped
    // here.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return {};
    const QString language = QLocale::languageToCode(locale.language());
    if (locale.language() != QLocale::Chinese) return language;
    // Must come before the script test: Hong Kong's script is traditional as well and would give
    // "zh-Hant".
    if (locale.territory() == QLocale::HongKong) return QStringLiteral("zh-HK");
    return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh-Hant")
                                                                : QStringLiteral("zh-Hans");
}

} // namespace velmora
