#include "core/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
