#include "core/UserDefaults.h"
#include "support/FullDisk.h"
#include "support/LogWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velmora;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(UserDefaults, TypedValuesRoundTripThroughTheFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/nested/defaults.json";
    {
        UserDefaults d(path);
        d.set("flag", true);
        d.set("gain", 2.7);
        d.set("name", "abc");
        d.set("map", QJsonObject{{"a", 1}});
        d.set("list", QJsonArray{1, "two"});
        d.set("gone", 1);
        d.remove("gone");
    }
    UserDefaults d(path);
    EXPECT_EQ(d.boolValue("flag"), true);
    EXPECT_EQ(d.doubleValue("gain"), 2.7);
    EXPECT_EQ(d.stringValue("name"), "abc");
    EXPECT_EQ(d.dictionaryValue("map"), (QJsonObject{{"a", 1}}));
    EXPECT_EQ(d.arrayValue("list"), (QJsonArray{1, "two"}));
    EXPECT_FALSE(d.contains("gone"));
    // Typed reads refuse other types.
    EXPECT_EQ(d.boolValue("name"), std::nullopt);
    EXPECT_EQ(d.doubleValue("flag"), std::nullopt);
    EXPECT_EQ(d.stringValue("missing"), std::nullopt);
}

// A launch holds the writes of values it works out again: readers see them at once, the file gets them
// with the next ordinary write or at release, and after release they are written as they are set.
TEST(UserDefaults, DerivedValuesHeldBeforeReadyReachTheFileAtTheNextWriteOrAtRelease) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/defaults.json";
    const auto onDisk = [&](const char* key) { return UserDefaults(path).value(key); };
    UserDefaults d(path);
    d.set("kept", 1);
    d.holdDerivedWrites();
    int changes = 0;
    QObject::connect(&d, &UserDefaults::valueChanged, [&] { ++changes; });
    d.setDerived("suggested", "xkb:us");
    EXPECT_EQ(d.stringValue("suggested"), "xkb:us");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(onDisk("suggested"), std::nullopt) << "a held value was written before release";
    EXPECT_EQ(onDisk("kept"), QJsonValue(1));

    d.set("chosen", true); // an ordinary write takes the held value along
    EXPECT_EQ(onDisk("suggested"), QJsonValue("xkb:us"));
    d.setDerived("id", "mouse:1:2:a");
    d.setDerived("id", "mouse:1:2:a");
    EXPECT_EQ(changes, 3) << "an unchanged value told again";
    EXPECT_EQ(onDisk("id"), std::nullopt);
    d.releaseDerivedWrites();
    EXPECT_EQ(onDisk("id"), QJsonValue("mouse:1:2:a"));

    d.setDerived("later", 2); // after release: at once
    EXPECT_EQ(onDisk("later"), QJsonValue(2));
}

// Nothing held unwritten: a release writes nothing (the file stays as another writer left it).
TEST(UserDefaults, AReleaseWithNothingHeldLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/defaults.json";
    UserDefaults d(path);
    d.set("a", 1);
    d.holdDerivedWrites();
    d.setDerived("a", 1); // unchanged
    QFile::remove(path);
    d.releaseDerivedWrites();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(UserDefaults, UnparsableFileIsMovedAsideAndKept) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    for (const auto& c : {Case{"garbage", "{\"a\": tru"}, Case{"array", "[1,2]"}}) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/defaults.json";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();

        UserDefaults d(path);
        EXPECT_FALSE(d.contains("a")) << c.name;
        d.set("fresh", 1);

        const auto aside = QDir(dir.path()).entryList({"defaults.json.corrupt-*"});
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_EQ(readAll(dir.path() + "/" + aside.first()), c.content) << c.name;
        EXPECT_EQ(UserDefaults(path).doubleValue("fresh"), 1.0) << c.name;
    }
}

TEST(UserDefaults, ChangeSignalCarriesTheKeyOnlyWhenSomethingChanged) {
    QTemporaryDir dir;
    UserDefaults d(dir.path() + "/defaults.json");
    QStringList keys;
    QObject::connect(&d, &UserDefaults::valueChanged, [&](const QString& k) { keys << k; });
    d.set("a", 1);
    d.remove("a");
    d.remove("a");
    EXPECT_EQ(keys, QStringList({"a", "a"}));
}

// The settings are set again at every start; writing an unchanged file each time would wait on the disk.
TEST(UserDefaults, AValueSetAgainUnchangedIsNotWrittenAgain) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/defaults.json";
    UserDefaults d(path);
    d.set("flag", true);
    d.set("gain", 2.5);
    // Each write replaces the file, so a new file means a new write.
    const auto fileId = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t written = fileId();
    ASSERT_NE(written, ino_t(0));
    d.set("flag", true);
    d.set("gain", 2.5);
    EXPECT_EQ(fileId(), written);
    d.set("gain", 3.0);
    EXPECT_NE(fileId(), written);
    EXPECT_EQ(UserDefaults(path).doubleValue("gain"), 3.0);
}

} // namespace

namespace {

// Closing the settings window writes its frame: on a full disk that write fails, and the settings
// written before stay whole for the next start.
TEST(UserDefaults, OnAFullDiskTheFileKeepsItsSettingsAndTheFailureIsLoggedAndSignalled) {
    velmora::testing::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    const QString path = disk.filePath("defaults.json");
    UserDefaults defaults(path);
    defaults.set("onboardingCompleted", true);
    const QByteArray before = velmora::testing::fileBytes(path);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(disk.fill());

    velmora::testing::LogWatch log;
    QStringList failures;
    QObject::connect(&defaults, &UserDefaults::writeFailed, [&](const QString& cause) { failures << cause; });
    defaults.set("VelmoraSettingsWindow", QString(400, 'f'));
    defaults.remove("onboardingCompleted");
    EXPECT_EQ(velmora::testing::fileBytes(path), before);
    EXPECT_EQ(failures, QStringList({"the disk is full", "the disk is full"}));
    EXPECT_EQ(defaults.writeProblem().value_or(QString()), "the disk is full");
    EXPECT_EQ(log.matching("[Defaults] cannot write " + path).size(), 2);
    EXPECT_EQ(UserDefaults(path).boolValue("onboardingCompleted"), true)
        << "the next start lost the settings";

    // With room again the next change writes what the program holds, and the problem is gone.
    disk.empty();
    defaults.set("after", 1);
    EXPECT_FALSE(defaults.writeProblem());
    UserDefaults reread(path);
    EXPECT_EQ(reread.stringValue("VelmoraSettingsWindow"), QString(400, 'f'));
    EXPECT_FALSE(reread.contains("onboardingCompleted"));
}

} // namespace

namespace {

// The program writes its settings on a thread of its own: what it set last is in the file once the
// writes are flushed or the object goes, and a write that fails on a full disk is signalled on the
// object's own thread, with the file left as it was.
TEST(UserDefaults, InTheBackgroundTheLatestValuesReachTheFileAndAFailureComesBackOnTheObjectsThread) {
    velmora::testing::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    const QString path = disk.filePath("defaults.json");
    {
        UserDefaults defaults(path);
        defaults.writeInBackground();
        for (int i = 0; i < 200; ++i)
            defaults.set("count", i); // a burst: the last value must win
        defaults.set("gone", true);
        defaults.remove("gone");
    } // going away writes what is still queued
    EXPECT_EQ(UserDefaults(path).doubleValue("count"), 199);
    EXPECT_FALSE(UserDefaults(path).contains("gone"));

    UserDefaults defaults(path);
    defaults.writeInBackground();
    const QByteArray before = velmora::testing::fileBytes(path);
    ASSERT_TRUE(disk.fill());
    velmora::testing::LogWatch log;
    QStringList failures;
    QList<QThread*> threads;
    QObject::connect(&defaults, &UserDefaults::writeFailed, [&](const QString& cause) {
        failures << cause;
        threads << QThread::currentThread();
    });
    defaults.set("VelmoraSettingsWindow", QString(400, 'f'));
    defaults.flush();
    EXPECT_EQ(velmora::testing::fileBytes(path), before);
    EXPECT_EQ(defaults.writeProblem().value_or(QString()), "the disk is full");
    EXPECT_EQ(log.matching("[Defaults] cannot write " + path).size(), 1);
    EXPECT_TRUE(failures.isEmpty()) << "signalled on the writer's thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(failures, QStringList{"the disk is full"});
    EXPECT_EQ(threads, QList<QThread*>{QThread::currentThread()});

    disk.empty();
    defaults.set("after", 1);
    defaults.flush();
    EXPECT_FALSE(defaults.writeProblem());
    EXPECT_EQ(UserDefaults(path).stringValue("VelmoraSettingsWindow"), QString(400, 'f'));
}

} // namespace
