/*
 * Checks how the settings file is read at start-up when its path holds something unexpected, and
 * how UserDefaults copes with each result. One table of cases drives two tests: the first calls
 * StartupFile::read directly, the second opens UserDefaults over the rejected cases. A separate
 * test covers a file that exists but cannot be read, which has to give up root rights first. The
 * two outcomes differ on disk: a rejected entry is moved aside and replaced, while an unreadable
 * file stays untouched.
 */
#include "core/StartupFile.h"
#include "core/UserDefaults.h"
#include "support/ActAsNobody.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace velmora;

namespace {

// What sits at the settings path: made by the case in a private folder.
struct StartupFileCase {
    const char* name;
    // Returns false when the entry could not be created, so that a broken setup stops the test
    // instead of passing for a result.
    std::function<bool(const QString& path)> make;
    StartupFile::Status status;
};

bool writeStartupBytes(const QString& path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Written in pieces of 1 MiB so that the 50 MB case needs little memory. The last piece is cut
    // to what remains: a size of 10 gives one write of 10 bytes, and the limit plus one ends on
    // exactly the extra byte.
    const QByteArray chunk(1024 * 1024, ' ');
    for (qint64 written = 0; written < size; written += chunk.size())
        file.write(chunk.constData(), std::min<qint64>(chunk.size(), size - written));
    return true;
}

// Links are judged by what they point to, so one to a small file is read and one to /dev/zero is
// rejected. Reading /dev/zero would never reach an end, and opening a FIFO the ordinary way waits
// for a writer. The last two cases fix the limit as inclusive: exactly defaultSizeLimit bytes are
// read, one more is rejected.
const StartupFileCase startupFileCases[] = {
    {"missing", [](const QString&) { return true; }, StartupFile::Status::missing},
    {"small regular file", [](const QString& p) { return writeStartupBytes(p, 10); },
     StartupFile::Status::read},
    {"link to a small file",
     [](const QString& p) { return writeStartupBytes(p + ".real", 10) && QFile::link(p + ".real", p); },
     StartupFile::Status::read},
    {"link to /dev/zero", [](const QString& p) { return QFile::link("/dev/zero", p); },
     StartupFile::Status::rejected},
    {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
     StartupFile::Status::rejected},
    {"folder", [](const QString& p) { return QDir().mkpath(p); }, StartupFile::Status::rejected},
    {"50 MB file", [](const QString& p) { return writeStartupBytes(p, 50LL * 1024 * 1024); },
     StartupFile::Status::rejected},
    {"one byte over the limit",
     [](const QString& p) { return writeStartupBytes(p, StartupFile::defaultSizeLimit + 1); },
     StartupFile::Status::rejected},
    {"exactly the limit",
     [](const QString& p) { return writeStartupBytes(p, StartupFile::defaultSizeLimit); },
     StartupFile::Status::read},
};

TEST(StartupFile, OnlyARegularFileUnderTheLimitIsReadAndNothingBlocks) {
    for (const auto& c : startupFileCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        ASSERT_TRUE(c.make(path));
        const StartupFile file = StartupFile::read(path);
        EXPECT_EQ(file.status, c.status) << file.problem.toStdString();
        if (c.status == StartupFile::Status::rejected) {
            EXPECT_FALSE(file.problem.isEmpty());
        }
        if (c.status != StartupFile::Status::read) {
            EXPECT_TRUE(file.bytes.isEmpty());
        }
    }
}

TEST(StartupFile, AnUnreadableFileFailsWithItsReasonAndTheSettingsAreKeptInMemory) {
    QTemporaryDir dir;
    // QTemporaryDir makes a folder for its owner alone. Other users need read and search rights
    // here, or the later failure would come from the folder and not from the file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    const QString path = dir.filePath("defaults.json");
    ASSERT_TRUE(writeStartupBytes(path, 10));
    // All permissions go after the bytes are written and before the change of user, while this
    // process still owns the file.
    QFile::setPermissions(path, QFile::Permissions());
    velmora::testing::ActAsNobody nobody;
    // Root ignores permission bits, so without leaving it the file would be readable and the test
    // would prove nothing.
    if (!velmora::testing::ActAsNobody::permissionsBind()) GTEST_SKIP() << "cannot leave root";
    const StartupFile file = StartupFile::read(path);
    EXPECT_EQ(file.status, StartupFile::Status::failed);
    EXPECT_FALSE(file.problem.isEmpty());

    UserDefaults defaults(path);
    defaults.set("flag", true); // kept in memory: the file we could not read is not replaced
    EXPECT_EQ(defaults.boolValue("flag"), true);
    EXPECT_EQ(QFileInfo(path).size(), 10);
}

// The settings store over each kind of file: a rejected one is set aside, start-up goes on with
// defaults, and a later write lands in a new regular file.
TEST(StartupFile, TheSettingsStoreSetsARejectedFileAsideAndStartsWithDefaults) {
    for (const auto& c : startupFileCases) {
        if (c.status != StartupFile::Status::rejected) continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("defaults.json");
        ASSERT_TRUE(c.make(path));
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.contains("anything"));
        // QDir::System is needed for the listing to include a FIFO or a link to a device; the file
        // filters alone leave them out.
        EXPECT_EQ(
            QDir(dir.path()).entryList({"defaults.json.corrupt-*"}, QDir::AllEntries | QDir::System).size(),
            1);
        defaults.set("flag", true);
        // isFile() follows links, so the separate link check shows that the write replaced the
        // entry and did not go through a link.
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        EXPECT_EQ(UserDefaults(path).boolValue("flag"), true);
    }
}

} // namespace
