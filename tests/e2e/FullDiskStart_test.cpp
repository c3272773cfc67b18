/*
 * Fills the disk under the program's folder and then starts the real binary against it, to see
 * what still works when nothing can be written. The fixture prepares the folders, the
 * accessibility session and the pointer; the test stores one mapping and a defaults file, records
 * their bytes, fills the disk, and drives the window and the mouse. Whatever must survive has to
 * be written before the fill, and the bytes are compared only after the program has stopped.
 */
#include "core/PersistenceController.h"

#include <QDir>
#include <QJsonObject>

#include "AccessibilitySession.h"
#include "E2eSupport.h"
#include "SettingsWindowFixture.h"
#include "support/FullDisk.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

// The program started when the disk that holds its settings and its store is full: it runs the mappings
// it has, says in its window that changes cannot be kept now and why, and leaves its files as they were.
class FullDiskStart : public SettingsWindowFixture {
protected:
    FullDiskStart() : SettingsWindowFixture(QStringLiteral("full-disk-start-e2e")) {}

    void SetUp() override {
        SettingsWindowFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so its failure is
        // checked here before the lines below rely on what it set up.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
        // The disk was set up on program.folder() during construction, so the folders are made
        // after it, and before fill() takes the room they need.
        for (const char* folder : {"data", "config", "home"})
            ASSERT_TRUE(QDir(program.folder()).mkpath(QString::fromLatin1(folder)));
        const QString problem = desktop.start();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        // The virtual pointer dressed as a USB mouse 0x1234:0x5678: the program admits it as "4660:22136:".
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";
    }

    // Initialised after the base class, whose program supplies the folder, and destroyed before
    // it.
    FullDisk disk{program.folder(), 2048};
    AccessibilitySession desktop;
};

TEST_F(FullDiskStart, TheMappingsRunAndTheWindowSaysChangesCannotBeKeptBecauseTheDiskIsFull) {
    {
        ActionMapping row = shortcutMapping("mouse", clickTrigger(2));
        row.deviceID = QStringLiteral("4660:22136:");
        // The inner scope closes this controller before the program opens the same store.
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
    }
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}}); // straight to the settings
    const QString defaultsPath = program.folder() + "/config/velmora/defaults.json";
    const QByteArray defaults = fileBytes(defaultsPath);
    const QByteArray store = fileBytes(program.storePath());
    // An empty snapshot would let the comparison at the end pass without proving that anything was
    // kept.
    ASSERT_FALSE(defaults.isEmpty());
    ASSERT_TRUE(disk.fill());

    program.setQtPlatform(QStringLiteral("xcb"));
    program.setSessionBus(desktop.address());
    program.setEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    ASSERT_TRUE(program.start());
    EXPECT_TRUE(
        program.waitForLog("CoreData store is read-only; its data is loaded and changes are not kept"));
    ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
    const Window window = waitForSettingsWindow();
    ASSERT_NE(window, 0u) << "the settings window was not shown";
    const QString notice =
        QStringLiteral("Changes can't be kept now: the disk is full. Your mappings keep working as saved.");
    QStringList names;
    EXPECT_TRUE(waitUntil(
        [&] {
            names = desktop.names();
            return names.contains(notice);
        },
        30s))
        << "the window says: " << names.join(" | ").toStdString();

    // Closed, the window's frame is not kept either: the disk refuses it, and the file stays whole.
    requestClose(client->display(), window);
    ASSERT_TRUE(waitUntil([&] { return shownWindow(client->display(), "Velmora") == 0; }, 5000ms))
        << "the window did not close";
    EXPECT_TRUE(program.waitForLog("[Defaults] cannot write " + defaultsPath));

    client->focus();
    xdotool({"mousemove", "50", "50"});
    ASSERT_TRUE(waitForButtonGrab(client->display(), 2)) << "the middle button was never grabbed";
    int typed = 0;
    // Each click waits until the total of c presses reaches its own number. If click 4 typed
    // nothing, the total would stay one short, clicks 5 to 10 would time out too, and typed would
    // end at 3.
    for (int click = 1; click <= 10; ++click) {
        xdotool({"click", "2"});
        if (waitUntil(
                [&] {
                    client->drain(0ms);
                    return countKey(*client, KeyPress, XK_c) >= click;
                },
                3000ms))
            ++typed;
    }
    settle(*client, 300ms);
    EXPECT_EQ(typed, 10) << "mapped clicks that ran on a full disk";
    // typed cannot exceed 10, so this count is the one that shows a click that ran its mapping
    // twice.
    EXPECT_EQ(countKey(*client, KeyPress, XK_c), 10);
    EXPECT_EQ(countButton(*client, ButtonPress, 2), 0) << "a mapped press reached the window";

    program.stop();
    EXPECT_EQ(fileBytes(defaultsPath), defaults) << "the settings file changed on a full disk";
    EXPECT_EQ(fileBytes(program.storePath()), store) << "the store changed on a full disk";
    disk.empty();
    PersistenceController persistence(program.storePath());
    EXPECT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
    EXPECT_EQ(persistence.viewContext().fetch<ActionMapping>(StoreQuery()).size(), 1u);
}

} // namespace
