/*
 * Writes an export folder of JSON files, a merged text timeline and a README, packs it into a zip
 * beside it, then gives both their final names. The constructor fills each empty provider with a
 * default, so exportDiagnostics can call them all without a check. Data flows from the providers
 * through the static summary, filter and merge helpers into the two write methods, and
 * createArchive packs whatever the folder holds by then, so every file has to be written before
 * it. Failures travel as DiagnosticsExportError, whose text is ready to show to the user. The
 * libzip functions come from one table shared by all exports of the process.
 */
#include "diagnostics/DiagnosticsExportService.h"

#include "core/AppLog.h"
#include "core_kit/AtomicFileWrite.h"
#include "core_kit/LoadedLibrary.h"
#include "devices/CapabilityRegistry.h"
#include "diagnostics/OnboardingTemplate.h"
#include "platform/HostInfo.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace velmora {

namespace {
// The bare stem counts as the first try, so the last name tried ends in "-1000"; after that the
// export fails instead of looping on.
constexpr int exportMaxUniqueSuffix = 1000;
// What the folder and the archive are called until the export is complete.
const QString exportIncompleteSuffix = QStringLiteral(".incomplete");

// Joins a translated sentence and its cause, as in "Could not create /x: cause". One arg call
// fills both places, so a "%2" inside a path is not taken for a placeholder. It never returns, so
// callers need no path after it.
[[noreturn]] void exportWriteFailed(const QString& what, int error, const QString& fallback = {}) {
    throw DiagnosticsExportError(DiagnosticsExportError::Code::writeFailed,
                                 QCoreApplication::translate("velmora::DiagnosticsExportService", "%1: %2")
                                     .arg(what, DiagnosticsExportService::failureCause(error, fallback)));
}

// mkpath makes missing parents too and succeeds when the folder is there already, so this works
// for an existing root as well. errno is cleared first, or a failure that sets none would be
// reported with the reason of some older call.
void exportMakeFolder(const QString& path) {
    errno = 0;
    if (!QDir().mkpath(path))
        exportWriteFailed(
            QCoreApplication::translate("velmora::DiagnosticsExportService", "Could not create %1").arg(path),
            errno);
}

// One rename serves the folder and the archive alike. Both stay in the same directory, so only the
// name changes and no data is copied.
void exportRename(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        exportWriteFailed(
            QCoreApplication::translate("velmora::DiagnosticsExportService", "Could not name %1 %2")
                .arg(from, to),
            errno);
}

// libzip is loaded at the first export, not at start: it brings OpenSSL's libcrypto along, over a
// megabyte of memory nothing else in an idle program uses. Its own declarations type each function.
struct ExportZipLibrary {
    decltype(&zip_open) open = nullptr;
    decltype(&zip_dir_add) dirAdd = nullptr;
    decltype(&zip_source_file) sourceFile = nullptr;
    decltype(&zip_file_add) fileAdd = nullptr;
    decltype(&zip_source_free) sourceFree = nullptr;
    decltype(&zip_get_error) getError = nullptr;
    decltype(&zip_error_system_type) errorSystemType = nullptr;
    decltype(&zip_error_code_system) errorCodeSystem = nullptr;
    decltype(&zip_strerror) strerror = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_close) close = nullptr;
    QString problem; // why it could not be loaded; empty when it was

    // The function-local static loads the library on the first call, once even with several
    // threads, and keeps the result until the program ends. A failed load is kept too: later
    // exports meet the same problem text without another try.
    static const ExportZipLibrary& shared() {
        static const ExportZipLibrary library;
        return library;
    }

private:
    ExportZipLibrary() {
        library.take(open, "zip_open");
        library.take(dirAdd, "zip_dir_add");
        library.take(sourceFile, "zip_source_file");
        library.take(fileAdd, "zip_file_add");
        library.take(sourceFree, "zip_source_free");
        library.take(getError, "zip_get_error");
        library.take(errorSystemType, "zip_error_system_type");
        library.take(errorCodeSystem, "zip_error_code_system");
        library.take(strerror, "zip_strerror");
        library.take(discard, "zip_discard");
        library.take(close, "zip_close");
        // Read after the last take, so that it reflects the state after all the lookups.
        // createArchive checks it before it calls through any of the pointers.
        problem = library.problem();
    }
    // Held as a member so that it lives as long as the pointers taken from it. Its initializer
    // runs before the constructor's body, which already uses it.
    LoadedLibrary library{QStringLiteral("zip"), 4};
};

// The system's reason of a failed libzip call, when it has one.
int exportZipErrno(const ExportZipLibrary& lib, zip_t* zip) {
    // The second code of a libzip error is an errno only for the type ZIP_ET_SYS; for a zlib error
    // it is zlib's own number and would give a wrong reason. 0 makes failureCause use the fallback
    // text. The error belongs to the open archive, so call this before discard.
    zip_error_t* error = lib.getError(zip);
    return lib.errorSystemType(error) == ZIP_ET_SYS ? lib.errorCodeSystem(error) : 0;
}

// Converted to UTC first, because the quoted Z is plain text in the format and would be wrong
// after a local time. The milliseconds are cut off, not rounded.
QString exportIsoDate(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
}

// The same stamp with three digits of milliseconds. Its fixed width lets mergeTimelineLines order
// lines by comparing the stamps as text.
QString exportIsoDateMs(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz'Z'"));
}

// "name" capped, then "name-2", "name-3", ... until nothing of that name exists.
QString exportUniquePath(const QString& directory, const QString& stem, const QString& extension,
                         const QStringList& alsoFree = {}) {
    // A name counts as free only when the path itself and each ending in alsoFree are free, so
    // files that belong together get the same number. With stem "a", extension ".json" and a.json
    // present, n = 2 gives a-2.json. Only the disk is asked and nothing is reserved: the caller
    // has to create the file before it asks for the next name.
    for (int n = 1; n <= exportMaxUniqueSuffix; ++n) {
        const QString name = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        const QString path = directory + QLatin1Char('/') + name + extension;
        bool taken = QFileInfo::exists(path);
        for (const QString& other : alsoFree)
            taken = taken || QFileInfo::exists(directory + QLatin1Char('/') + name + other);
        if (!taken) return path;
    }
    throw DiagnosticsExportError(
        DiagnosticsExportError::Code::writeFailed,
        QCoreApplication::translate("velmora::DiagnosticsExportService", "No free file name for %1")
            .arg(stem));
}

// Cuts as many characters as the extension has without comparing them, so fileName must end in it.
// A stem of 70 characters becomes its first 59 plus its last 5, 64 in all. The "-2" of
// exportUniquePath is added after this cap and may make the name longer.
QString exportCappedStem(const QString& fileName, const QString& extension) {
    QString stem = fileName.left(fileName.size() - extension.size());
    if (stem.size() > DiagnosticsExportService::maxNameStemLength) {
        // Keep the product id at the end; cut the name before it.
        const QString tail = stem.right(5); // "-XXXX"
        stem = stem.left(DiagnosticsExportService::maxNameStemLength - tail.size()) + tail;
    }
    return stem;
}
} // namespace

DiagnosticsExportError::DiagnosticsExportError(Code code, QString detail)
    : code_(code), detail_(std::move(detail)) {}

// For archiveFailed the detail is only the cause and gets its sentence here; for writeFailed it is
// already the whole translated sentence from exportWriteFailed or exportUniquePath, so it is
// returned as it is.
QString DiagnosticsExportError::localizedDescription() const {
    switch (code_) {
    case Code::downloadsDirectoryUnavailable:
        return QCoreApplication::translate("velmora::DiagnosticsExportService",
                                           "Downloads directory is unavailable");
    case Code::archiveFailed:
        if (detail_.isEmpty())
            return QCoreApplication::translate("velmora::DiagnosticsExportService",
                                               "Failed to create diagnostics archive");
        return QCoreApplication::translate("velmora::DiagnosticsExportService",
                                           "Failed to create diagnostics archive: %1")
            .arg(detail_);
    case Code::writeFailed:
        return detail_;
    }
    // Reached only by a value outside the enum, since each named case returns above.
    return detail_;
}

QJsonObject DiagnosticsExportService::AppInfo::toJson() const {
    return {{"appVersion", appVersion},
            {"buildNumber", buildNumber},
            {"osVersion", macOSVersion},
            {"macOSVersion", macOSVersion},
            {"accessibilityEnabled", accessibilityEnabled},
            {"inputMonitoringEnabled", inputMonitoringEnabled},
            {"inputAccessMissing", inputAccessMissing},
            {"hotKeyService", hotKeyService},
            {"featuresEnabled", featuresEnabled}};
}

// Takes over what the caller gave and fills the gaps, so that no std::function member is empty
// afterwards; calling an empty one would throw std::bad_function_call in the middle of an export.
DiagnosticsExportService::DiagnosticsExportService(std::optional<QString> exportRootDirectory,
                                                   std::function<QDateTime()> now, Providers providers)
    : root_(std::move(exportRootDirectory)), now_(std::move(now)), providers_(std::move(providers)) {
    if (!now_) now_ = [] { return QDateTime::currentDateTimeUtc(); };
    // With no Downloads folder root_ stays empty and construction still succeeds;
    // exportDiagnostics reports it, while the other methods work without a root.
    if (!root_) {
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        if (!downloads.isEmpty()) root_ = downloads;
    }
    auto& p = providers_;
    // The default keeps the shape of a report, with zero counts and an empty event list, so
    // overview.json has these keys either way.
    if (!p.lifecycleRecoveryReport)
        p.lifecycleRecoveryReport = [] {
            return QJsonObject{
                {"snapshot",
                 QJsonObject{{"isSleeping", false}, {"sleepPrepareCount", 0}, {"wakeRecoveryCount", 0}}},
                {"recentEvents", QJsonArray()}};
        };
    if (!p.deviceSnapshot) p.deviceSnapshot = [] { return std::vector<MouseDevice>{}; };
    // An empty answer from this provider or the next makes buildDevicesPayload leave the matching
    // keys out instead of writing zeros.
    if (!p.resolvedMouseProductID) p.resolvedMouseProductID = [](const QString&) { return std::nullopt; };
    if (!p.receiverReadiness) p.receiverReadiness = [](const QString&) { return std::nullopt; };
    if (!p.capabilityNames)
        p.capabilityNames = [](const QString& logicalDeviceID) {
            std::set<QString> names;
            for (const DeviceCapability capability :
                 CapabilityRegistry::shared().capabilities(logicalDeviceID))
                names.insert(deviceCapabilityName(capability));
            return names;
        };
    if (!p.bleHIDPPSnapshots) p.bleHIDPPSnapshots = [] { return std::vector<BLEHIDPPSnapshot>{}; };
    // The filter runs in this default and not in exportDiagnostics, which writes the lines as it
    // gets them. A provider passed in for the log or the input timeline therefore has to return
    // lines already filtered.
    if (!p.logLines) p.logLines = [] { return filterLogLines(DiagnosticLogStore::shared().lines(2000)); };
    if (!p.inputTimelineLines)
        p.inputTimelineLines = [] {
            return filterTimelineLines(
                traceAndRealtimeTimelineLines(InputTraceStore::shared().timelineLines(3000),
                                              RealtimeEventStore::shared().timelineLines(400)));
        };
    // The system description is read here, on the thread that constructs the service, and kept in
    // the lambda; the application version is read only when the export asks. With no version set,
    // "Unknown" stays, as do the other defaults of AppInfo.
    if (!p.appInfo)
        p.appInfo = [system = Platform::current().hostInfo->systemDescription()] {
            AppInfo info;
            if (!QCoreApplication::applicationVersion().isEmpty())
                info.appVersion = QCoreApplication::applicationVersion();
            info.macOSVersion = system;
            return info;
        };
    if (!p.onboardingResults)
        p.onboardingResults = [] { return std::vector<MouseOnboardingScanner::OnboardingScanResult>{}; };
}

// Asks the clock at each call, so the exportedAt values of the files may differ from each other
// and from the second in the folder's name.
QString DiagnosticsExportService::now() const {
    return exportIsoDate(now_());
}

// Writes runs of consecutive numbers as ranges: {5, 1, 2, 3, 2} becomes 1, 2, 3, 5 and then
// "1-3,5". An empty list gives an empty string.
QString DiagnosticsExportService::detectedButtonsSummary(const std::vector<std::int64_t>& buttons) {
    std::vector<std::int64_t> sorted = buttons;
    std::sort(sorted.begin(), sorted.end());
    // std::unique drops only neighbours, so the sort has to come first. A duplicate left in would
    // also end a run early, because 2 after 2 is not the next number.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList runs;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        // Moves j to the last number of the run that starts at i; the bound is tested first, so
        // the last element is never compared with one past the end.
        while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1)
            ++j;
        runs << (i == j ? QString::number(sorted[i])
                        : QString::number(sorted[i]) + QLatin1Char('-') + QString::number(sorted[j]));
        i = j + 1;
    }
    return runs.join(QLatin1Char(','));
}

// One token per button in the profile's order: the slot's name, else "#" and the id, else "?",
// with "*" added when it is configurable. A configurable button with slot "back" and one with only
// the id 5 give "back*,#5". An empty slot counts as none.
QString
DiagnosticsExportService::profileButtonsSummary(const std::vector<MouseProfile::MouseButton>& buttons) {
    QStringList tokens;
    for (const auto& button : buttons) {
        QString token;
        if (button.slot && !button.slot->isEmpty())
            token = *button.slot;
        else
            token = button.id ? QStringLiteral("#") + QString::number(*button.id) : QStringLiteral("?");
        if (button.configurable) token += QLatin1Char('*');
        tokens << token;
    }
    return tokens.join(QLatin1Char(','));
}

QStringList
DiagnosticsExportService::traceAndRealtimeTimelineLines(const std::vector<TimelineLine>& trace,
                                                        const std::vector<TimelineLine>& realtime) {
    std::vector<TimelineLine> all = trace;
    all.insert(all.end(), realtime.begin(), realtime.end());
    // Compares the dates alone. The trace was put in first and the sort is stable, so at equal
    // times trace lines come before realtime ones and each list keeps its own order.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList lines;
    for (const auto& [date, text] : all)
        lines << exportIsoDateMs(date) + QLatin1Char(' ') + text;
    return lines;
}

// Orders lines by the text before their first space, their time stamp. That is time order only if
// all lists use one stamp format: as text, "10:00:05.900Z" comes before "10:00:05Z", because "."
// sorts before "Z".
QStringList DiagnosticsExportService::mergeTimelineLines(const std::vector<QStringList>& lists) {
    struct Keyed {
        QString key;
        std::size_t list;
        qsizetype position;
        const QString* line;
    };
    // line points into the caller's lists, so these must not change until merged is filled; only
    // the keys are copied.
    std::vector<Keyed> all;
    for (std::size_t l = 0; l < lists.size(); ++l)
        for (qsizetype i = 0; i < lists[l].size(); ++i) {
            const QString& line = lists[l][i];
            const qsizetype space = line.indexOf(QLatin1Char(' '));
            // A line without a space is its own key, so it is kept and sorted by its whole text.
            all.push_back({space < 0 ? line : line.left(space), l, i, &line});
        }
    // At equal stamps the earlier list wins, then the earlier position, so lines of one moment
    // keep the order in which they were recorded.
    std::stable_sort(all.begin(), all.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.list != b.list) return a.list < b.list;
        return a.position < b.position;
    });
    QStringList merged;
    for (const auto& entry : all)
        merged << *entry.line;
    return merged;
}

// Looks for the tag with its spaces anywhere in the line, so a line of another level that quotes
// it in its message is dropped as well.
QStringList DiagnosticsExportService::filterLogLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (!line.contains(QLatin1String(" [DEBUG] "))) kept << line;
    return kept;
}

QStringList DiagnosticsExportService::filterTimelineLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        // The second search starts at the tag, so "Keyboard:0x" earlier in the line does not
        // count. It starts at the tag's beginning, not after it, because the space that ends "
        // [RAW_HID] " may be the very one that begins " Keyboard:0x"; starting behind the tag
        // would miss a value that follows directly.
        const qsizetype tag = line.indexOf(QLatin1String(" [RAW_HID] "));
        if (tag >= 0 && line.indexOf(QLatin1String(" Keyboard:0x"), tag) >= 0) continue;
        kept << line;
    }
    return kept;
}

// Tells the user what the export holds and what it leaves out, so a change to the files written by
// exportDiagnostics or to the two line filters needs a change here too.
QString DiagnosticsExportService::readmeText() {
    return QStringLiteral(
        "Velmora diagnostics export\n"
        "\n"
        "overview.json     the program's version, the system's version, the two permissions, the master\n"
        "                  switch, and the sleep and wake history\n"
        "devices.json      every connected mouse: ids, name, serial number, transport, matched profile,\n"
        "                  capabilities, buttons found, battery level, receiver readiness\n"
        "ble-hidpp.json    the state of the Bluetooth LE HID++ links\n"
        "timeline.log      the program's log (information, warnings and errors), the input trace (mouse\n"
        "                  buttons, gestures, HID++ traffic, actions run) and recent mouse and special-key\n"
        "                  events, merged by time\n"
        "mouse-onboarding/ one draft profile-database entry per scanned receiver mouse\n"
        "\n"
        "Never included: the text you type (keyboard key values are not recorded), debug-level log lines\n"
        "(they may name the web sites you visit), passwords and keys, files and documents.\n");
}

// One record per device, in the order given. Optional values that are not set leave their key out,
// so a reader can tell "unknown" from zero or empty.
QJsonObject DiagnosticsExportService::buildDevicesPayload(const std::vector<MouseDevice>& devices) const {
    QJsonArray records;
    for (const auto& device : devices) {
        QJsonObject record{{"stableID", device.logicalDeviceID},
                           {"logicalDeviceID", device.logicalDeviceID},
                           {"vendorID", static_cast<qint64>(device.vendorID)},
                           {"productID", static_cast<qint64>(device.productID)},
                           {"deviceName", device.deviceName},
                           {"serialNumber", device.serialNumber},
                           {"transport", device.transportTypeRaw},
                           {"isConnected", device.isConnected}};
        if (device.profile) {
            record.insert("profileModel", device.profile->model);
            record.insert("profileButtons", profileButtonsSummary(device.profile->buttons));
        }
        if (device.profileSource) record.insert("profileSource", *device.profileSource);
        if (device.lastHidppModelHint) record.insert("hidppLastModelHint", *device.lastHidppModelHint);
        // Asked by the logical id, while receiverReadiness below is asked by device.id. The cast
        // is needed because std::int64_t is long on 64-bit Linux, which QJsonValue cannot choose a
        // constructor for.
        if (auto pid = providers_.resolvedMouseProductID(device.logicalDeviceID))
            record.insert("resolvedMouseProductID", static_cast<qint64>(*pid));
        // Adds to the provider's names what the device record itself proves. The set drops names
        // that come from both and gives the list a sorted, repeatable order.
        std::set<QString> capabilities = providers_.capabilityNames(device.logicalDeviceID);
        if (device.batteryLevel) capabilities.insert(QStringLiteral("battery"));
        if (device.profile) capabilities.insert(QStringLiteral("profile"));
        if (device.detectedButtons && !device.detectedButtons->empty())
            capabilities.insert(QStringLiteral("detectedButtons"));
        QJsonArray capabilityList;
        for (const QString& name : capabilities)
            capabilityList.append(name);
        record.insert("capabilities", capabilityList);
        // Written even when the list is there but empty, as an empty string, though the capability
        // above then stays out: nothing found differs from no list at all.
        if (device.detectedButtons)
            record.insert("detectedButtons", detectedButtonsSummary(*device.detectedButtons));
        if (device.batteryLevel) record.insert("batteryLevel", static_cast<qint64>(*device.batteryLevel));
        if (auto readiness = providers_.receiverReadiness(device.id)) {
            if (readiness->receiverIndex) record.insert("receiverIndex", *readiness->receiverIndex);
            record.insert("identityProbeAttempts", readiness->identityAttempts);
            // Exhausted needs both at least 20 attempts and no index: 20 attempts with an index
            // give false, as do 19 without one.
            record.insert("identityProbeExhausted",
                          readiness->identityAttempts >= 20 && !readiness->receiverIndex);
        }
        records.append(record);
    }
    return {{"schemaVersion", 4}, {"exportedAt", now()}, {"devices", records}};
}

QString DiagnosticsExportService::failureCause(int error, const QString& fallback) {
    return fileWriteCause(error, fallback);
}

// The result is set when the write failed, so the true branch here is the error path.
void DiagnosticsExportService::writeTextFile(const QByteArray& bytes, const QString& path) const {
    if (const auto failure = writeFileAtomically(path, bytes))
        exportWriteFailed(
            QCoreApplication::translate("velmora::DiagnosticsExportService", "Could not write %1").arg(path),
            failure->error, failure->detail);
}

void DiagnosticsExportService::writeJSONFile(const QJsonObject& payload, const QString& path) const {
    // QJsonObject keeps its keys sorted, so the file's keys come out in ascending order.
    writeTextFile(QJsonDocument(payload).toJson(QJsonDocument::Indented), path);
}

// Adds the folder's content to a new zip. libzip reads the added files and writes the archive only
// in close, so the folder must keep its name and its files until this method returns.
void DiagnosticsExportService::createArchive(const QString& folder, const QString& top,
                                             const QString& archive) const {
    const ExportZipLibrary& lib = ExportZipLibrary::shared();
    if (!lib.problem.isEmpty()) {
        logError(QStringLiteral("Diagnostics export: cannot load libzip: ") + lib.problem);
        throw DiagnosticsExportError(DiagnosticsExportError::Code::archiveFailed,
                                     failureCause(0, lib.problem));
    }
    int error = 0;
    // Cleared before the call and copied before logError, so that the reported cause comes from
    // this open and not from an earlier or a later call. ZIP_EXCL makes an existing file an error
    // instead of adding to it.
    errno = 0;
    zip_t* zip = lib.open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!zip) {
        const int cause = errno;
        logError(QStringLiteral("Diagnostics export: cannot create archive (libzip error %1)").arg(error));
        throw DiagnosticsExportError(DiagnosticsExportError::Code::archiveFailed, failureCause(cause));
    }
    bool ok = lib.dirAdd(zip, top.toUtf8().constData(), ZIP_FL_ENC_UTF_8) >= 0;
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order. Sorting makes the entries repeatable and puts a directory
    // before its content, as its path is the shorter prefix.
    files.sort();
    const QDir base(folder);
    for (const QString& path : files) {
        if (!ok) break;
        // The entry's path starts with top, not with the folder's name on disk, which still ends
        // in ".incomplete": mouse-onboarding/a.json becomes top/mouse-onboarding/a.json.
        const QByteArray entry = (top + QLatin1Char('/') + base.relativeFilePath(path)).toUtf8();
        if (QFileInfo(path).isDir()) {
            ok = lib.dirAdd(zip, entry.constData(), ZIP_FL_ENC_UTF_8) >= 0;
            continue;
        }
        // Start 0 and length -1 stand for the whole file.
        zip_source_t* source = lib.sourceFile(zip, QFile::encodeName(path).constData(), 0, -1);
        ok = source && lib.fileAdd(zip, entry.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0;
        // A successful fileAdd hands the source over to the archive, which frees it later; only
        // after a failed one is it still ours to free. Freeing it in both cases would free it
        // twice.
        if (source && !ok) lib.sourceFree(source);
    }
    if (!ok) {
        // The cause is built before discard, which frees the archive together with its error and
        // text.
        const QString cause = failureCause(exportZipErrno(lib, zip), QString::fromUtf8(lib.strerror(zip)));
        logError(QStringLiteral("Diagnostics export: archive entry failed: ") + cause);
        lib.discard(zip);
        throw DiagnosticsExportError(DiagnosticsExportError::Code::archiveFailed, cause);
    }
    if (lib.close(zip) != 0) {
        const QString cause = failureCause(exportZipErrno(lib, zip), QString::fromUtf8(lib.strerror(zip)));
        logError(QStringLiteral("Diagnostics export: archive not written: ") + cause);
        // A failed close leaves the archive object allocated, so it still has to be discarded; a
        // successful one has freed it already.
        lib.discard(zip);
        QFile::remove(archive);
        throw DiagnosticsExportError(DiagnosticsExportError::Code::archiveFailed, cause);
    }
}

// Picks the names, writes all files, zips them and renames last. Any step may throw: up to the
// renames that leaves the folder under its ".incomplete" name, and a failed createArchive leaves
// no archive of its own.
DiagnosticsExportService::ExportResult DiagnosticsExportService::exportDiagnostics() {
    if (!root_) throw DiagnosticsExportError(DiagnosticsExportError::Code::downloadsDirectoryUnavailable);
    const qint64 secs = now_().toSecsSinceEpoch();
    // The root may not exist yet, so it is made before names are looked for in it.
    exportMakeFolder(*root_);
    // A second export in the same second gets its own names instead of reusing the first one's.
    const QString finalFolder = exportUniquePath(
        *root_, QStringLiteral("velmora-diagnostics-%1").arg(secs), QString(),
        {QStringLiteral(".zip"), exportIncompleteSuffix, QStringLiteral(".zip") + exportIncompleteSuffix});
    const QString finalArchive = finalFolder + QStringLiteral(".zip");
    // Written under names that say so; only a complete export takes the final names, so a failure
    // leaves nothing that looks like a finished export.
    const QString folder = finalFolder + exportIncompleteSuffix;
    // exportUniquePath checked this name and the folder's as well, so leftovers of a failed export
    // in the same second are not written into; the new one takes "-2".
    const QString archive = finalArchive + exportIncompleteSuffix;
    exportMakeFolder(folder);

    writeJSONFile({{"schemaVersion", 1},
                   {"exportedAt", now()},
                   {"app", providers_.appInfo().toJson()},
                   {"lifecycle", providers_.lifecycleRecoveryReport()}},
                  folder + QStringLiteral("/overview.json"));
    writeJSONFile(buildDevicesPayload(providers_.deviceSnapshot()), folder + QStringLiteral("/devices.json"));

    QJsonArray connections;
    for (const auto& snapshot : providers_.bleHIDPPSnapshots()) {
        QJsonObject record{{"deviceKey", snapshot.deviceKey},
                           {"phase", snapshot.phaseName},
                           {"hasLease", snapshot.hasLease},
                           {"displayAwake", snapshot.displayAwake},
                           {"centralPoweredOn", snapshot.centralPoweredOn},
                           {"managerEpoch", static_cast<qint64>(snapshot.managerEpoch)},
                           {"desiredOnline", snapshot.desiredOnline},
                           {"consecutiveRequestFailures", snapshot.consecutiveRequestFailures}};
        if (snapshot.generation) record.insert("generation", static_cast<qint64>(*snapshot.generation));
        if (snapshot.lastFailure) record.insert("lastFailure", *snapshot.lastFailure);
        connections.append(record);
    }
    writeJSONFile({{"schemaVersion", 1}, {"exportedAt", now()}, {"connections", connections}},
                  folder + QStringLiteral("/ble-hidpp.json"));

    // The log is the first list, so at equal stamps its lines come before those of the input
    // timeline.
    const QStringList timeline = mergeTimelineLines({providers_.logLines(), providers_.inputTimelineLines()});
    writeTextFile(timeline.join(QLatin1Char('\n')).toUtf8(), folder + QStringLiteral("/timeline.log"));

    const auto results = providers_.onboardingResults();
    // Without scan results the mouse-onboarding folder is not made at all.
    if (!results.empty()) {
        const QString onboarding = folder + QStringLiteral("/mouse-onboarding");
        exportMakeFolder(onboarding);
        for (const auto& result : results) {
            const QString name = onboardingTemplateBaseName(result.deviceName, result.productID);
            // Two mice with the same name and product id would share a file name, so the second
            // gets "-2". This works because each file is written before the next name is looked
            // up.
            const QString path =
                exportUniquePath(onboarding, exportCappedStem(name, ".json"), QStringLiteral(".json"));
            writeJSONFile(MouseOnboardingScanner::buildPayload(result), path);
        }
    }
    writeTextFile(readmeText().toUtf8(), folder + QStringLiteral("/README.txt"));

    // Given the final name as top, so the unpacked folder is called like the finished one.
    createArchive(folder, QFileInfo(finalFolder).fileName(), archive);
    exportRename(folder, finalFolder);
    // The folder has its final name by now. If the archive cannot get its own, the folder is named
    // back and the archive removed, so that no half of the pair looks finished.
    try {
        exportRename(archive, finalArchive);
    } catch (const DiagnosticsExportError&) {
        // Calls std::rename directly, since exportRename would throw and replace the error that is
        // passed on below.
        std::rename(QFile::encodeName(finalFolder).constData(), QFile::encodeName(folder).constData());
        QFile::remove(archive);
        throw;
    }
    return {finalFolder, finalArchive};
}

} // namespace velmora
