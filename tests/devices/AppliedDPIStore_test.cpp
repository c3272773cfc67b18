/*
 * Checks the memory of which DPI a device really reached for a given request. An entry answers
 * only for its own device and the same requested value; otherwise the request itself comes back.
 * Entries live together in one JSON object under a single defaults key, by device id.
 */
#include "devices/AppliedDPIStore.h"

#include "core/UserDefaults.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

TEST(AppliedDPIStore, ALaunchAsksForTheValueTheDeviceReachedForTheSameRequest) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    AppliedDPIStore store(defaults);
    EXPECT_EQ(store.reachableDPI("m", 1050), 1050) << "nothing stored";
    store.set("m", 1050, 1000);
    store.set("other", 800, 800);
    struct Case {
        const char* id;
        int requested;
        int expected;
    };
    for (const Case c :
         {Case{"m", 1050, 1000}, Case{"m", 1200, 1200}, Case{"other", 800, 800}, Case{"x", 900, 900}})
        EXPECT_EQ(store.reachableDPI(c.id, c.requested), c.expected) << c.id << " " << c.requested;
    // Survives a new store over the same file (another launch).
    UserDefaults reopened(dir.filePath("defaults.json"));
    // The first UserDefaults is still open here, so the value must be in the file before that
    // object goes away.
    EXPECT_EQ(AppliedDPIStore(reopened).reachableDPI("m", 1050), 1000);
}

TEST(AppliedDPIStore, AMistypedEntryIsIgnoredAloneAndTheOthersSurviveAWrite) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    // Seeds the raw object directly, since the store's typed set() could not produce a requested
    // value that is a string.
    defaults.set(AppliedDPIStore::key,
                 QJsonObject{{"bad", QJsonObject{{"requested", "1050"}, {"applied", 1000}}},
                             {"zero", QJsonObject{{"requested", 1050}, {"applied", 0}}},
                             {"good", QJsonObject{{"requested", 1600}, {"applied", 1500}}}});
    AppliedDPIStore store(defaults);
    EXPECT_EQ(store.reachableDPI("bad", 1050), 1050);
    EXPECT_EQ(store.reachableDPI("zero", 1050), 1050) << "an applied 0 is never asked for";
    store.set("new", 400, 400);
    EXPECT_EQ(store.reachableDPI("good", 1600), 1500);
    EXPECT_EQ(store.reachableDPI("new", 400), 400);
}
