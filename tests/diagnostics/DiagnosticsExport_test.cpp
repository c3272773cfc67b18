/*
 * Checks the diagnostics export from the data it is given to the bytes in the finished zip.
 * Providers feed devices, log lines, scan results and link states into the service, which writes a
 * folder and an archive beside it; the tests then read the archive back and compare names and
 * contents. A temporary root and a fixed time make the bundle names predictable. Other tests cover
 * private data, name collisions, failed writes and the text helpers. The last one goes through the
 * runner, whose callbacks take effect only when the test runs the work posted to it.
 */
#include "diagnostics/DiagnosticsExportRunner.h"
#include "diagnostics/DiagnosticsExportService.h"
#include "platform/HostInfo.h"
#include "platform/Platform.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "devices/CapabilityRegistry.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/sim/SimHIDPPNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <zip.h>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <mutex>

#include <cerrno>
#include <sys/resource.h>

using namespace velmora;

namespace {

// The bundle name contains this time in seconds, so a fixed value lets the tests work out the name
// and also forces two exports into the same second.
const QDateTime exportTestNow(QDate(2024, 5, 1), QTime(8, 0, 0), Qt::UTC);

// Every entry of a zip file with its bytes.
std::map<QString, QByteArray> exportTestReadZip(const QString& path) {
    // An archive that cannot be opened gives an empty map, which is why the tests use empty() to
    // ask whether an archive is readable. The map also sorts the names, so expected lists follow
    // that order and not the order in the zip.
    std::map<QString, QByteArray> entries;
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip) return entries;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
        QByteArray bytes;
        // An entry that cannot be opened is still listed, with no bytes, so a name in the map does
        // not prove that its content was read.
        if (zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0)) {
            bytes.resize(static_cast<qsizetype>(stat.size));
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
        entries[QString::fromUtf8(stat.name)] = bytes;
    }
    zip_close(zip);
    return entries;
}

MouseDevice exportTestMouse() {
    MouseDevice mouse;
    mouse.id = QStringLiteral("attach-1");
    mouse.logicalDeviceID = QStringLiteral("L1");
    mouse.vendorID = 0x046D;
    mouse.productID = 0xC548;
    mouse.deviceName = QStringLiteral("MX Anywhere");
    mouse.transportTypeRaw = QStringLiteral("usbReceiver");
    // Out of order and with 9 twice on purpose: the export has to sort and merge these into
    // "1-3,9".
    mouse.detectedButtons = std::vector<std::int64_t>{9, 1, 2, 3, 9};
    mouse.batteryLevel = 80;
    return mouse;
}

class ExportFixture : public ::testing::Test {
protected:
    // Builds a new service on each call, over the same folder and time. Nothing is carried over in
    // memory between two calls, so what a second export knows of the first must come from the
    // disk.
    DiagnosticsExportService service(DiagnosticsExportService::Providers providers = {}) {
        return DiagnosticsExportService(
            root.path(), [] { return exportTestNow; }, std::move(providers));
    }
    // A missing entry gives an empty object instead of an exception, so the checks on its fields
    // fail one by one with readable values.
    static QJsonObject json(const std::map<QString, QByteArray>& zip, const QString& name) {
        const auto it = zip.find(name);
        return it == zip.end() ? QJsonObject() : QJsonDocument::fromJson(it->second).object();
    }

    QTemporaryDir root;
};

TEST_F(ExportFixture, TheArchiveHoldsTheFolderWithEveryFileAndTheReadme) {
    DiagnosticsExportService::Providers providers;
    providers.deviceSnapshot = [] { return std::vector<MouseDevice>{exportTestMouse()}; };
    providers.receiverReadiness =
        [](const QString& id) -> std::optional<DiagnosticsExportService::ReceiverReadiness> {
        // No slot and 20 attempts: the device entry must then leave out receiverIndex and report
        // the identity probe as exhausted. Another test uses slot 2 with 3 attempts for the
        // opposite result.
        if (id == QLatin1String("attach-1"))
            return DiagnosticsExportService::ReceiverReadiness{std::nullopt, 20};
        return std::nullopt;
    };
    providers.logLines = [] {
        return QStringList{QStringLiteral("2024-05-01T08:00:00.000Z [INFO] started")};
    };
    providers.inputTimelineLines = [] {
        return QStringList{QStringLiteral("2024-05-01T08:00:00.000Z [Monitor] down")};
    };
    MouseOnboardingScanner::OnboardingScanResult scan{
        0x046D, 0xC548, QStringLiteral("MX Anywhere"), 0x405E, {}, {}, {}};
    // The same scan twice makes two templates want one file name, so the second gets "-2".
    providers.onboardingResults = [scan] { return std::vector{scan, scan}; };
    auto exporter = service(providers);
    const auto result = exporter.exportDiagnostics();

    const QString base = QStringLiteral("velmora-diagnostics-%1").arg(exportTestNow.toSecsSinceEpoch());
    EXPECT_EQ(result.bundleDirectory, root.path() + "/" + base);
    EXPECT_EQ(result.archivePath, root.path() + "/" + base + ".zip");
    const auto zip = exportTestReadZip(result.archivePath);
    QStringList names;
    for (const auto& [name, bytes] : zip)
        names << name;
    // Folders have entries of their own, ending in a slash. Capitals sort before small letters,
    // which puts README.txt first, and "-" sorts before ".", which puts the "-2" template ahead of
    // the plain one.
    EXPECT_EQ(names,
              (QStringList{base + "/", base + "/README.txt", base + "/ble-hidpp.json", base + "/devices.json",
                           base + "/mouse-onboarding/", base + "/mouse-onboarding/MX-Anywhere-C548-2.json",
                           base + "/mouse-onboarding/MX-Anywhere-C548.json", base + "/overview.json",
                           base + "/timeline.log"}));

    const QJsonObject overview = json(zip, base + "/overview.json");
    EXPECT_EQ(overview["schemaVersion"].toInt(), 1);
    EXPECT_EQ(overview["exportedAt"].toString(), QStringLiteral("2024-05-01T08:00:00Z"));
    // The key readers know, holding the Linux system it ran on.
    EXPECT_EQ(overview["app"].toObject()["macOSVersion"].toString(),
              Platform::current().hostInfo->systemDescription());
    // Under its own name too, beside what the windows say of the mice and the hot keys.
    const QJsonObject app = overview["app"].toObject();
    EXPECT_EQ(app["osVersion"].toString(), app["macOSVersion"].toString());
    EXPECT_FALSE(app["inputMonitoringEnabled"].toBool());
    EXPECT_TRUE(app.contains("inputAccessMissing"));
    EXPECT_EQ(app["hotKeyService"].toString(), QStringLiteral("offered"));
    const QJsonObject device = json(zip, base + "/devices.json")["devices"].toArray()[0].toObject();
    EXPECT_EQ(device["stableID"].toString(), QStringLiteral("L1"));
    EXPECT_EQ(device["detectedButtons"].toString(), QStringLiteral("1-3,9"));
    // No readiness slot and nothing recorded for this mouse, so just the two capabilities that its
    // battery level and button list show are named.
    EXPECT_EQ(device["capabilities"].toArray(), (QJsonArray{"battery", "detectedButtons"}));
    EXPECT_TRUE(device["identityProbeExhausted"].toBool());
    EXPECT_FALSE(device.contains("profileModel"));
    EXPECT_FALSE(device.contains("receiverIndex"));
    EXPECT_EQ(json(zip, base + "/ble-hidpp.json")["connections"].toArray().size(), 0);
    // Both lines have the same time, so the log line stays ahead of the input line. Lines are
    // joined by a newline, with none after the last.
    EXPECT_EQ(zip.at(base + "/timeline.log"), QByteArray("2024-05-01T08:00:00.000Z [INFO] started\n"
                                                         "2024-05-01T08:00:00.000Z [Monitor] down"));
    EXPECT_TRUE(zip.at(base + "/README.txt").contains("Never included: the text you type"));
    const QJsonObject templ = json(zip, base + "/mouse-onboarding/MX-Anywhere-C548.json");
    EXPECT_EQ(templ["_rawData"].toObject()["rawWPID"].toString(), QStringLiteral("0x405E"));
}

TEST_F(ExportFixture, TypedKeysAndBrowsedHostsInTheRingsNeverReachTheArchive) {
    // Two of the four entries written here must be dropped: the debug line, which names a host,
    // and the keyboard event, which tells a key. The information line and the mouse button event
    // must stay, or an empty timeline would pass as well.
    logDebug(QStringLiteral("browser-context: commit host=private.example reason=tab"));
    logInfo(QStringLiteral("export-test: ordinary information"));
    // These events carry the real time while the export's clock stands in 2024, so the export must
    // not drop entries for being later than its own time.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    RealtimeEventStore::shared().append(
        {now, RealtimeEventCategory::RawHID, QStringLiteral("Kbd Keyboard:0x0004 value=1")});
    RealtimeEventStore::shared().append(
        {now, RealtimeEventCategory::RawHID, QStringLiteral("MX Button:0x0004 value=1")});
    // No providers are given, so the service reads the program's own log and event store, which
    // were filled just above.
    auto exporter = service();
    const auto result = exporter.exportDiagnostics();
    const auto zip = exportTestReadZip(result.archivePath);
    const QString base = QFileInfo(result.bundleDirectory).fileName();
    const QByteArray timeline = zip.at(base + "/timeline.log");
    EXPECT_TRUE(timeline.contains("export-test: ordinary information"));
    EXPECT_TRUE(timeline.contains("[RAW_HID] MX Button:0x0004 value=1"));
    EXPECT_FALSE(timeline.contains("private.example"));
    EXPECT_FALSE(timeline.contains("Keyboard:0x0004"));
    EXPECT_FALSE(timeline.contains("[DEBUG]"));
}

TEST_F(ExportFixture, ASecondExportInTheSameSecondGetsItsOwnNames) {
    auto first = service().exportDiagnostics();
    // The first bundle already holds the plain name, so both the folder and the archive of this
    // one must move to another, leaving the first archive readable.
    auto second = service().exportDiagnostics();
    EXPECT_NE(first.bundleDirectory, second.bundleDirectory);
    EXPECT_NE(first.archivePath, second.archivePath);
    EXPECT_TRUE(second.archivePath.endsWith(QStringLiteral("-2.zip")));
    EXPECT_TRUE(QFile::exists(first.archivePath));
    EXPECT_FALSE(exportTestReadZip(first.archivePath).empty());
}

TEST_F(ExportFixture, LongDeviceNamesAreCappedAndCollisionsNumbered) {
    DiagnosticsExportService::Providers providers;
    // 200 characters are far beyond the cap, and three equal results force numbered names on top
    // of the cut.
    MouseOnboardingScanner::OnboardingScanResult scan{0x046D, 0xC548, QString(200, QLatin1Char('m')), {}, {},
                                                      {},     {}};
    providers.onboardingResults = [scan] { return std::vector{scan, scan, scan}; };
    const auto result = service(providers).exportDiagnostics();
    const QStringList files =
        QDir(result.bundleDirectory + "/mouse-onboarding").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3);
    for (const QString& file : files) {
        // The 7 is room for a number such as "-2" (2 characters) and ".json" (5) after a stem of
        // full length. The next check makes sure that the cut falls on the long name and not on
        // the product id.
        EXPECT_LE(file.size(), DiagnosticsExportService::maxNameStemLength + 7) << file.toStdString();
        EXPECT_TRUE(file.contains(QStringLiteral("C548"))) << file.toStdString();
    }
}

// A plain file stands where the root folder should be, so no folder can be created below it
// whatever rights the test runs with.
TEST_F(ExportFixture, NoRootOrAnUnwritableRootFailsWithAClearDescription) {
    QFile blocker(root.path() + "/not-a-folder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DiagnosticsExportService blocked(root.path() + "/not-a-folder", [] { return exportTestNow; });
    try {
        blocked.exportDiagnostics();
        FAIL() << "an export into a file must fail";
    } catch (const DiagnosticsExportError& error) {
        EXPECT_FALSE(error.localizedDescription().isEmpty());
    }
    // Without a detail the description is the bare sentence; with one, the detail follows after a
    // colon, as ExportPieces checks.
    EXPECT_EQ(DiagnosticsExportError(DiagnosticsExportError::Code::downloadsDirectoryUnavailable)
                  .localizedDescription(),
              QStringLiteral("Downloads directory is unavailable"));
    EXPECT_EQ(DiagnosticsExportError(DiagnosticsExportError::Code::archiveFailed).localizedDescription(),
              QStringLiteral("Failed to create diagnostics archive"));
}

// The program's own capability snapshots, readiness entries and Bluetooth LE links reach the files.
TEST_F(ExportFixture, TheProgramsCapabilitiesReadinessAndBluetoothLinksAreExported) {
    MouseDevice mouse = exportTestMouse();
    // The registry is shared by the whole process, so this mouse gets a logical id of its own and
    // what is recorded here does not mix with the "L1" mouse of the other tests.
    mouse.logicalDeviceID = QStringLiteral("L-capable");
    CapabilityRegistry::shared().update(mouse, true);
    DiagnosticsExportService::Providers providers;
    providers.deviceSnapshot = [mouse] { return std::vector<MouseDevice>{mouse}; };
    providers.receiverReadiness = [](const QString&) {
        return std::optional(DiagnosticsExportService::ReceiverReadiness{2, 3});
    };
    providers.bleHIDPPSnapshots = [] {
        DiagnosticsExportService::BLEHIDPPSnapshot link;
        link.deviceKey = QStringLiteral("name:MX Master 3S");
        link.phaseName = QStringLiteral("ready");
        link.generation = 7;
        link.managerEpoch = 2;
        link.lastFailure = QStringLiteral("timeout");
        return std::vector{link};
    };
    const auto result = service(providers).exportDiagnostics();
    const QString base = QFileInfo(result.bundleDirectory).fileName();
    const auto zip = exportTestReadZip(result.archivePath);
    const QJsonObject device = json(zip, base + "/devices.json")["devices"].toArray()[0].toObject();
    // Three more than the same mouse shows in the first test, where the registry had no entry for
    // it and the readiness had no slot.
    EXPECT_EQ(device["capabilities"].toArray(), (QJsonArray{"battery", "batteryReadable", "detectedButtons",
                                                            "hidppBattery", "receiverIdentityResolved"}));
    EXPECT_EQ(device["receiverIndex"].toInt(), 2);
    EXPECT_EQ(device["identityProbeAttempts"].toInt(), 3);
    EXPECT_FALSE(device["identityProbeExhausted"].toBool());
    const QJsonObject link = json(zip, base + "/ble-hidpp.json")["connections"].toArray()[0].toObject();
    EXPECT_EQ(link["deviceKey"].toString(), QStringLiteral("name:MX Master 3S"));
    EXPECT_EQ(link["phase"].toString(), QStringLiteral("ready"));
    EXPECT_EQ(link["generation"].toInt(), 7);
    EXPECT_EQ(link["lastFailure"].toString(), QStringLiteral("timeout"));
}

// Files may not grow past a small size while the export runs: the timeline cannot be written.
class FileSizeLimit {
public:
    // Saves the old limit and the old handler before changing either. The signal has to be ignored
    // before the limit drops, because by default SIGXFSZ ends the process.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor can
        // raise the soft one again without special rights.
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the limit goes up first, so the low limit is never in force
    // with the default signal action.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(ExportFixture, AFailedExportLeavesNothingThatLooksComplete) {
    DiagnosticsExportService::Providers providers;
    providers.logLines = [] {
        // 200,000 characters against a limit of 64 * 1024 = 65,536 bytes: the timeline cannot fit,
        // while the small files can.
        return QStringList{QStringLiteral("2024-05-01T08:00:00.000Z ") + QString(200'000, 'x')};
    };
    try {
        // The limit holds for the whole process, so it is confined to the try block. It is already
        // lifted when the catch body runs, and the second export below writes without it.
        FileSizeLimit limit(64 * 1024);
        service(providers).exportDiagnostics();
        FAIL() << "the timeline could not be written";
    } catch (const DiagnosticsExportError& error) {
        EXPECT_TRUE(error.localizedDescription().contains("timeline.log"))
            << error.localizedDescription().toStdString();
        EXPECT_TRUE(error.localizedDescription().endsWith("the file is larger than this system allows"))
            << error.localizedDescription().toStdString();
    }
    const QString base = QStringLiteral("velmora-diagnostics-%1").arg(exportTestNow.toSecsSinceEpoch());
    // The folder stays behind under a name that marks it as unfinished, and there is no zip next
    // to it.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{base + ".incomplete"});
    // The next export is complete, under names of its own.
    const auto result = service().exportDiagnostics();
    // The leftover ".incomplete" folder still takes up the plain name, so the next export is
    // numbered "-2" although no finished bundle exists.
    EXPECT_EQ(QFileInfo(result.archivePath).fileName(), base + "-2.zip");
    EXPECT_FALSE(exportTestReadZip(result.archivePath).empty());
    EXPECT_TRUE(exportTestReadZip(result.archivePath).count(base + "-2/overview.json"));
}

TEST(ExportPieces, FailuresNameTheirCause) {
    struct Case {
        int error;
        const char* cause;
    };
    // Several codes share one wording, such as ENOSPC and EDQUOT. ENAMETOOLONG has no wording of
    // its own here and shows the system's text.
    for (const Case& c :
         {Case{ENOSPC, "the disk is full"}, Case{EDQUOT, "the disk is full"},
          Case{EACCES, "permission denied"}, Case{EPERM, "permission denied"},
          Case{EROFS, "the disk is read-only"}, Case{EIO, "the disk reported an input/output error"},
          Case{ENAMETOOLONG, "File name too long"}})
        EXPECT_EQ(DiagnosticsExportService::failureCause(c.error), QString::fromLatin1(c.cause)) << c.cause;
    // With error 0 the system has no cause to give, so the text passed in is used as it is.
    EXPECT_EQ(DiagnosticsExportService::failureCause(0, "Qt's words"), "Qt's words");
    EXPECT_EQ(DiagnosticsExportError(DiagnosticsExportError::Code::archiveFailed, "the disk is full")
                  .localizedDescription(),
              "Failed to create diagnostics archive: the disk is full");
}

TEST(ExportPieces, SummariesAndTimelineMerging) {
    using S = DiagnosticsExportService;
    // Neighbouring numbers become a range, even when there are just two: 0, 1, 2 gives "0-2" and
    // 7, 8 gives "7-8", while 5 stands alone. A duplicate does not start a new range.
    EXPECT_EQ(S::detectedButtonsSummary({0, 1, 2, 5, 7, 8}), QStringLiteral("0-2,5,7-8"));
    EXPECT_EQ(S::detectedButtonsSummary({3, 3}), QStringLiteral("3"));
    EXPECT_EQ(S::detectedButtonsSummary({}), QString());
    std::vector<MouseProfile::MouseButton> buttons(5);
    buttons[0].slot = QStringLiteral("L");
    buttons[0].configurable = true;
    buttons[1].slot = QStringLiteral("R");
    buttons[1].configurable = true;
    buttons[2].slot = QStringLiteral("M");
    buttons[2].configurable = true;
    buttons[3].id = 5;
    buttons[3].slot = QString();
    // A star marks a configurable button. The slot name is used first, then "#" with the id when
    // the slot is empty, as for button 5; the last button has neither and becomes "?".
    EXPECT_EQ(S::profileButtonsSummary(buttons), QStringLiteral("L*,R*,M*,#5,?"));

    // The second list is out of order itself, so joining the lists at their heads would not be
    // enough. Lines b and c have the same time and keep the order of their lists, b first.
    const QStringList merged = S::mergeTimelineLines(
        {{"2024-01-01T00:00:01.000Z [INFO] b", "2024-01-01T00:00:02.000Z [INFO] d"},
         {"2024-01-01T00:00:01.000Z [Monitor] c", "2024-01-01T00:00:00.500Z [Monitor] a"}});
    EXPECT_EQ(merged,
              (QStringList{"2024-01-01T00:00:00.500Z [Monitor] a", "2024-01-01T00:00:01.000Z [INFO] b",
                           "2024-01-01T00:00:01.000Z [Monitor] c", "2024-01-01T00:00:02.000Z [INFO] d"}));
    const QDateTime t(QDate(2024, 1, 1), QTime(0, 0, 1, 250), Qt::UTC);
    // One millisecond before 1.250 is 1.249, so y comes first. x and z share a time, and the trace
    // line goes ahead of the realtime one.
    EXPECT_EQ(S::traceAndRealtimeTimelineLines({{t, "[Monitor] x"}},
                                               {{t.addMSecs(-1), "[RAW_HID] y"}, {t, "[RAW_HID] z"}}),
              (QStringList{"2024-01-01T00:00:01.249Z [RAW_HID] y", "2024-01-01T00:00:01.250Z [Monitor] x",
                           "2024-01-01T00:00:01.250Z [RAW_HID] z"}));
}

// The runner with a receiver that never answers: the scan runs into the overall deadline and the
// export still completes with what it has, off the calling thread.
TEST(ExportRunner, ASlowDeviceHitsTheDeadlineAndTheExportStillCompletes) {
    QTemporaryDir root;
    ManualClock clock;
    // The waits run on the manual clock, so the budget of 8 seconds can be used up without the
    // test taking that long, and the clock shows afterwards how much was used.
    ManualHIDPPWaitClock wait(clock);
    SimHIDPPNodeDirectory directory;
    HIDPPNodeInfo info;
    info.path = QStringLiteral("DevSrvsID:7");
    info.vendorID = 0x046D;
    info.productID = 0xC548;
    info.primaryUsagePage = 0xFF00;
    auto receiver = SimHIDPPNode::makeReceiver(info);
    receiver->pair(1, std::make_shared<SimHIDPPDevice>());
    // The receiver is present and has a paired device, but a million lost replies are more than
    // the scan can ask for within its budget.
    receiver->loseNextReplies(1'000'000);
    directory.attach(receiver);

    // Work may be posted from the runner's own thread, so the list is guarded. The test keeps the
    // work and runs it later on its own thread, where stages and outcome can be written without a
    // lock.
    std::mutex lock;
    std::vector<std::function<void()>> posted;
    DiagnosticsExportRunner runner({&directory, &wait, [&](std::function<void()> work) {
                                        std::lock_guard guard(lock);
                                        posted.push_back(std::move(work));
                                    }});
    DiagnosticsExportRunner::Request request;
    request.devices = {exportTestMouse()};
    request.exportRoot = root.path();
    request.now = [] { return exportTestNow; };
    request.budgetSeconds = 8;
    std::vector<DiagnosticsExportRunner::Stage> stages;
    std::optional<DiagnosticsExportRunner::Outcome> outcome;
    ASSERT_TRUE(runner.start(
        request, [&](DiagnosticsExportRunner::Stage stage) { stages.push_back(stage); },
        [&](const DiagnosticsExportRunner::Outcome& o) { outcome = o; }));
    EXPECT_TRUE(runner.isRunning());
    // The refused start gets empty callbacks, as they are never called; the first export goes on
    // undisturbed.
    EXPECT_FALSE(runner.start(request, {}, {})) << "one export at a time";
    // Must come before the loop: after wait() no more work is posted, so the list can be read
    // without the lock. The outcome is still empty until the loop has run the posted work.
    runner.wait();
    for (auto& work : posted)
        work();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(runner.isRunning());
    // Running out of time is reported beside a result, not in place of one: the deadline ends the
    // scan, and the writing stage still follows.
    EXPECT_TRUE(outcome->deadlineReached);
    ASSERT_TRUE(outcome->result) << outcome->errorDescription.toStdString();
    EXPECT_EQ(stages, (std::vector{DiagnosticsExportRunner::Stage::scanning,
                                   DiagnosticsExportRunner::Stage::writing}));
    // The small margin allows for rounding when the waits are added up; the scan may not go past
    // its budget by a whole further wait.
    EXPECT_LE(clock.uptime(), 8.0 + 0.001);
    const auto zip = exportTestReadZip(outcome->result->archivePath);
    const QString base = QFileInfo(outcome->result->bundleDirectory).fileName();
    EXPECT_TRUE(zip.count(base + "/devices.json"));
    // The scan found the receiver but nothing in time: its template has the ids only.
    const QJsonObject templ =
        QJsonDocument::fromJson(zip.at(base + "/mouse-onboarding/MX-Anywhere-C548.json")).object();
    EXPECT_FALSE(templ["_rawData"].toObject().contains("rawWPID"));
}

} // namespace
