#include "platform/linux/IBusInputSourceSelector.h"

#include "core/AppLog.h"
#include "core/StartupFile.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/DBusChangeNotice.h"
#include "platform/linux/LinuxHostInfo.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusVariant>

#include <atomic>
#include <csignal>

namespace velmora {

namespace {

const QString kIBusPath = QStringLiteral("/org/freedesktop/IBus");
const QString kIBusInterface = QStringLiteral("org.freedesktop.IBus");
const QString kIBusPrefix = QStringLiteral("ibus:");
const QString kIBusLayoutPrefix = QStringLiteral("xkb:");
constexpr int ibusCallFailed = InputSourceSelector::statusCallFailed;
constexpr int ibusNotFound = -2;

struct IBusEngine {
    QString name, longName, language, layout;
};

QDBusMessage ibusCall(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {}) {
    return callInputSourceService(bus, QString::fromLatin1(IBusInputSourceSelector::service), kIBusPath,
                                  kIBusInterface, method, arguments);
}

// A property's value (variants unwrapped), when it has the expected D-Bus type; null `signature`: the
// caller checks the value.
std::optional<QVariant> ibusProperty(const QDBusConnection& bus, const QString& name, const char* signature) {
    const QDBusMessage reply = callInputSourceService(
        bus, QString::fromLatin1(IBusInputSourceSelector::service), kIBusPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {kIBusInterface, name});
    const auto value = checkedDBusReply(reply, "v", QStringLiteral("IBus ") + name);
    if (!value) return std::nullopt;
    if (!signature) return unwrapDBusVariants(*value);
    return checkedDBusValue(*value, signature, QStringLiteral("IBus ") + name);
}

// An IBusEngineDesc: a structure of its type name, its attachments and then, in order, name, long name,
// description, language, license, author, icon and layout (later fields are not needed here). Only a
// structure that starts with exactly these types is read.
const QLatin1String kEngineSignatureStart("(sa{sv}ssssssss");

std::optional<IBusEngine> decodeEngine(const QVariant& wrapped, const QString& what) {
    const QVariant value = unwrapDBusVariants(wrapped);
    const QString signature = dbusSignatureOf(value);
    if (!signature.startsWith(kEngineSignatureStart)) {
        reportUnexpectedDBusTypes(what, kEngineSignatureStart + QStringLiteral("...)"), signature);
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    argument.beginStructure();
    QString typeName;
    argument >> typeName;
    argument.beginMap();
    while (!argument.atEnd()) {
        argument.beginMapEntry();
        QString key;
        QDBusVariant attachment;
        argument >> key >> attachment;
        argument.endMapEntry();
    }
    argument.endMap();
    IBusEngine read;
    QString description, license, author, icon;
    argument >> read.name >> read.longName >> description >> read.language >> license >> author >> icon >>
        read.layout;
    while (!argument.atEnd())
        argument.asVariant(); // the rest of the structure
    argument.endStructure();
    if (typeName != QLatin1String("IBusEngineDesc") || read.name.isEmpty()) return std::nullopt;
    return read;
}

// The engine descriptions of a list; `undecodable` counts the items that are none.
std::vector<IBusEngine> decodeEngines(const QVariant& list, const QString& what, int* undecodable = nullptr) {
    std::vector<IBusEngine> engines;
    const auto checked = checkedDBusValue(list, "av", what);
    if (!checked) return engines;
    const auto argument = checked->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant item;
        argument >> item;
        if (auto engine = decodeEngine(item.variant(), what))
            engines.push_back(*engine);
        else if (undecodable)
            ++*undecodable;
    }
    argument.endArray();
    return engines;
}

const QString kSettingsSchema = QStringLiteral("org.freedesktop.ibus.general");
const QString kPreloadKey = QStringLiteral("preload-engines");

// The names IBus keeps in its settings; nothing when they cannot be read (no gsettings tool, no IBus
// schema installed, an unreadable value).
std::optional<QStringList> preloadEngineNames(const DesktopTool& tool) {
    QString why;
    const auto printed =
        tool(QStringLiteral("gsettings"), {QStringLiteral("get"), kSettingsSchema, kPreloadKey}, &why);
    if (!printed) {
        logError(QStringLiteral("IBus: cannot read %1 %2: %3").arg(kSettingsSchema, kPreloadKey, why));
        return std::nullopt;
    }
    const auto names = IBusInputSourceSelector::parseSettingsStrings(*printed);
    if (!names) logError(QStringLiteral("IBus: %1 is not a list of names").arg(kPreloadKey));
    return names;
}

// The engines the user set up, in the user's order: the names in IBus's settings described by the
// daemon, else the daemon's active engines (empty on 1.5.27, even with its panel running).
std::optional<std::vector<IBusEngine>> userEngines(const QDBusConnection& bus, const DesktopTool& tool) {
    if (const auto names = preloadEngineNames(tool); names && !names->isEmpty()) {
        const QDBusMessage reply = ibusCall(bus, QStringLiteral("GetEnginesByNames"), {*names});
        const QString what = QStringLiteral("IBus GetEnginesByNames");
        if (const auto list = checkedDBusReply(reply, "av", what)) {
            auto engines = decodeEngines(*list, what);
            if (!engines.empty()) return engines;
        }
    }
    if (const auto active = ibusProperty(bus, QStringLiteral("ActiveEngines"), "av")) {
        auto engines = decodeEngines(*active, QStringLiteral("IBus ActiveEngines"));
        if (!engines.empty()) return engines;
    }
    return std::nullopt;
}

std::optional<QString> globalEngineName(const QDBusConnection& bus) {
    std::optional<IBusEngine> engine;
    const QString property = QStringLiteral("IBus GlobalEngine");
    if (const auto value = ibusProperty(bus, QStringLiteral("GlobalEngine"), nullptr))
        engine = decodeEngine(*value, property);
    if (!engine) {
        const QDBusMessage reply = ibusCall(bus, QStringLiteral("GetGlobalEngine"));
        const QString what = QStringLiteral("IBus GetGlobalEngine");
        if (const auto value = checkedDBusReply(reply, "v", what)) engine = decodeEngine(*value, what);
    }
    if (!engine) return std::nullopt;
    return engine->name;
}

QString engineName(const QString& id) {
    if (id.startsWith(kIBusLayoutPrefix)) return id;
    if (id.startsWith(kIBusPrefix)) return id.mid(kIBusPrefix.size());
    return {};
}

bool ibusDaemonRuns(const QString& pidText) {
    bool ok = false;
    const qint64 pid = pidText.toLongLong(&ok);
    return ok && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

IBusInputSourceSelector::IBusInputSourceSelector(QDBusConnection bus, DesktopTool settingsTool)
    : bus_(std::move(bus)), settingsTool_(std::move(settingsTool)) {}

std::optional<QStringList> IBusInputSourceSelector::parseSettingsStrings(const QByteArray& printed) {
    QString text = QString::fromUtf8(printed).trimmed();
    if (text.startsWith(QLatin1String("@as "))) text = text.mid(4).trimmed();
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']'))) return std::nullopt;
    QStringList names;
    qsizetype i = 1;
    const qsizetype end = text.size() - 1;
    auto skipSpaces = [&] {
        while (i < end && text.at(i).isSpace())
            ++i;
    };
    skipSpaces();
    while (i < end) {
        const QChar quote = text.at(i);
        if (quote != QLatin1Char('\'') && quote != QLatin1Char('"')) return std::nullopt;
        QString name;
        for (++i; i < end && text.at(i) != quote; ++i) {
            if (text.at(i) == QLatin1Char('\\') && i + 1 < end) ++i; // \' \" \\ as the character itself
            name += text.at(i);
        }
        if (i >= end) return std::nullopt; // no closing quote
        ++i;
        names << name;
        skipSpaces();
        if (i < end) {
            if (text.at(i) != QLatin1Char(',')) return std::nullopt;
            ++i;
            skipSpaces();
            if (i >= end) return std::nullopt; // a comma before the end
        }
    }
    return names;
}

QString IBusInputSourceSelector::sourceID(const QString& engineName) {
    return engineName.startsWith(kIBusLayoutPrefix) ? engineName : kIBusPrefix + engineName;
}

std::optional<QString> IBusInputSourceSelector::daemonAddress(const QProcessEnvironment& environment,
                                                              const QString& machineID) {
    if (const QString address = environment.value(QStringLiteral("IBUS_ADDRESS")); !address.isEmpty())
        return address;
    QString path = environment.value(QStringLiteral("IBUS_ADDRESS_FILE"));
    if (path.isEmpty()) {
        if (machineID.isEmpty()) return std::nullopt;
        // The daemon names the file after the display it serves: Wayland's socket name, else the X
        // display's host ("unix" when local) and number.
        QString host = QStringLiteral("unix");
        QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty()) {
            const QString x = environment.value(QStringLiteral("DISPLAY"));
            const qsizetype colon = x.lastIndexOf(QLatin1Char(':'));
            if (colon < 0) {
                display = QStringLiteral("0");
            } else {
                if (colon > 0) host = x.left(colon);
                display = x.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
            }
        }
        QString config = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
        if (config.isEmpty()) config = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.config");
        path = QStringLiteral("%1/ibus/bus/%2-%3-%4").arg(config, machineID, host, display);
    }
    const StartupFile file = StartupFile::read(path, 64 * 1024);
    if (file.status != StartupFile::Status::read) return std::nullopt;
    QString address, pid;
    for (const QByteArray& raw : file.bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("IBUS_ADDRESS="))) address = line.mid(13);
        if (line.startsWith(QLatin1String("IBUS_DAEMON_PID="))) pid = line.mid(16);
    }
    // A daemon that crashed leaves its file behind.
    if (address.isEmpty() || !ibusDaemonRuns(pid)) return std::nullopt;
    return address;
}

bool IBusInputSourceSelector::isSessionInputMethod(const QProcessEnvironment& environment) {
    for (const char* name : {"GTK_IM_MODULE", "QT_IM_MODULE", "XMODIFIERS"})
        if (environment.value(QString::fromLatin1(name)).contains(QLatin1String("ibus"), Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<QDBusConnection> IBusInputSourceSelector::connectToDaemon() {
    // The daemon names its address file after the machine id, which the host's serial number is here.
    const QString machineID = LinuxHostInfo().platformSerialNumber().value_or(QString());
    const auto address = daemonAddress(QProcessEnvironment::systemEnvironment(), machineID);
    if (!address) return std::nullopt;
    // A name of its own each time: a daemon started again (with the session bus) is at a new address,
    // and the name of a connection that closed still leads to it.
    static std::atomic<int> generation{0};
    const QString name = QStringLiteral("velmora-ibus-%1").arg(++generation);
    QDBusConnection bus = QDBusConnection::connectToBus(*address, name);
    QDBusConnection::disconnectFromBus(name); // closed with its last user
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

// The active engines are readable, as engine descriptions, on every daemon (empty on 1.5.27), whether
// or not an engine was made current yet.
bool IBusInputSourceSelector::isAvailable() const {
    if (!bus_.isConnected()) return false;
    const auto active = ibusProperty(bus_, QStringLiteral("ActiveEngines"), "av");
    int undecodable = 0;
    if (active) decodeEngines(*active, QStringLiteral("IBus ActiveEngines"), &undecodable);
    return active && undecodable == 0;
}

std::vector<InputSourceInfo> IBusInputSourceSelector::keyboardInputSources() {
    std::vector<InputSourceInfo> sources;
    const auto engines = userEngines(bus_, settingsTool_);
    if (!engines) {
        logError(QStringLiteral("IBus: cannot read the engines the user set up"));
        listingProblem_ = QCoreApplication::translate(
            "velmora::IBusInputSourceSelector",
            "IBus runs, but it gives neither the engines set up in its settings nor its active engines.");
        return sources;
    }
    listingProblem_.reset();
    for (const IBusEngine& engine : *engines) {
        const bool isLayout = engine.name.startsWith(kIBusLayoutPrefix);
        sources.push_back({sourceID(engine.name), isLayout ? keyboardLayoutType : keyboardInputModeType,
                           engine.longName.isEmpty() ? engine.name : engine.longName,
                           QString::fromLatin1(service), true, true});
    }
    return sources;
}

int IBusInputSourceSelector::select(const QString& id) {
    const QString name = engineName(id);
    if (name.isEmpty()) return ibusNotFound;
    const auto engines = userEngines(bus_, settingsTool_);
    if (!engines) return ibusCallFailed;
    const bool known =
        std::any_of(engines->begin(), engines->end(), [&](const IBusEngine& e) { return e.name == name; });
    if (!known) return ibusNotFound;
    const QDBusMessage reply = ibusCall(bus_, QStringLiteral("SetGlobalEngine"), {name});
    return reply.type() == QDBusMessage::ReplyMessage ? 0 : ibusCallFailed;
}

std::optional<QString> IBusInputSourceSelector::currentSourceID() {
    const auto name = globalEngineName(bus_);
    if (!name) return std::nullopt;
    return sourceID(*name);
}

IBusInputSourceSelector::~IBusInputSourceSelector() = default;

// The daemon announces each engine switch; a changed engine list comes with a restarted daemon.
void IBusInputSourceSelector::observeSourcesChanged(std::function<void()> observer) {
    notice_.reset();
    if (!observer) return;
    notice_ = std::make_unique<DBusChangeNotice>(bus_, QString::fromLatin1(service), std::move(observer));
    notice_->listen(kIBusPath, kIBusInterface, QStringLiteral("GlobalEngineChanged"), "s");
}

} // namespace velmora
