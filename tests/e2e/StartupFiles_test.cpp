/*
 * Starts the program on settings paths that are no ordinary file of normal size and checks that it
 * still comes up. A first run with nothing planted gives the peak memory to compare with; then
 * each entry of a table puts its own obstacle in place before a fresh process starts. Both peaks
 * are read while the process runs, since its /proc entry goes away with it.
 */
#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>

#include <functional>

#include "E2eSupport.h"

#include <sys/stat.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// The peak resident memory of a running process, in kB, from /proc.
qint64 startupPeakMemoryKB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // From "VmHWM:   51200 kB" the six-character label is cut, the rest trimmed to "51200 kB" and
    // split at the space, giving 51200.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

struct StartupSettingsKind {
    const char* name;
    std::function<bool(const QString& path)> make;
};

bool startupFileOfSize(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

const StartupSettingsKind startupSettingsKinds[] = {
    {"link to /dev/zero", [](const QString& path) { return QFile::link("/dev/zero", path); }},
    {"FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    {"50 MB file", [](const QString& path) { return startupFileOfSize(path, 50LL * 1024 * 1024); }},
};

// The program over a settings file it must not read: it becomes ready as on a clean start, sets the
// file aside and stays near its usual memory.
TEST(StartupFiles, AnUnreadableSettingsPathIsSetAsideAndStartUpGoesOn) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();

    qint64 usualPeak = 0;
    {
        VelmoraProcess clean;
        ASSERT_TRUE(clean.start());
        ASSERT_TRUE(clean.waitForLog("Loaded 0 keyboard mappings")) << clean.log().toStdString();
        usualPeak = startupPeakMemoryKB(clean.processId());
    }
    ASSERT_GT(usualPeak, 0);

    for (const auto& kind : startupSettingsKinds) {
        SCOPED_TRACE(kind.name);
        VelmoraProcess program;
        const QString folder = program.folder() + "/config/velmora";
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).absoluteFilePath("defaults.json");
        ASSERT_TRUE(kind.make(path));
        ASSERT_TRUE(program.start());
        EXPECT_TRUE(program.waitForLog("Loaded 0 keyboard mappings")) << "never ready:\n"
                                                                      << program.log().toStdString();
        EXPECT_TRUE(program.log().contains("[Defaults] " + path + " could not be used (not read: "))
            << program.log().toStdString();
        // QDir::System makes the listing include a FIFO and a link to a device, which are neither
        // regular files nor folders.
        EXPECT_EQ(QDir(folder).entryList({"defaults.json.corrupt-*"}, QDir::AllEntries | QDir::System).size(),
                  1);
        // The margin is 30720 kB, below the 51200 kB of the 50 MB file, so holding that whole file
        // on top of the usual memory breaks the limit.
        const qint64 peak = startupPeakMemoryKB(program.processId());
        EXPECT_LT(peak, usualPeak + 30 * 1024) << "peak " << peak << " kB, usual " << usualPeak << " kB";
        program.stop();
    }
}

} // namespace
