/*
 * Empties real trash folders built in a temporary directory and checks what is gone and what
 * survived. The fixture fills a home trash with files, folders of restricted modes and links
 * leading outside; the tests then run FreedesktopTrash on it directly or through
 * LinuxDesktopCommands, and compare the counts with what is left on disk. They cover links, the
 * choice of trash folders on volumes, and entries that cannot be deleted. The last test needs no
 * files and parses mountinfo text.
 */
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/LinuxDesktopCommands.h"

#include "support/ActAsNobody.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Makes the parent folders first, so a test can name a deep path in one call; false when the file
// cannot be opened or not all bytes were written.
bool trashWrite(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool trashLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// Hidden and System are included so that leftovers such as dot files and broken links show up. A
// missing folder gives an empty list too, so an empty result does not prove that the folder
// exists.
QStringList trashEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A trash holding a file, a nested folder with a read-only part, and links to files and folders
// outside the trash that must outlive it.
class TrashFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        home = root.filePath("data/Trash");
        outside = root.filePath("outside");
        ASSERT_TRUE(trashWrite(outside + "/keep.txt", "precious"));
        ASSERT_TRUE(trashWrite(outside + "/folder/inner.txt", "precious too"));
        fill(home);
    }
    void fill(const QString& trash) {
        ASSERT_TRUE(trashWrite(trash + "/files/report.pdf"));
        ASSERT_TRUE(trashWrite(trash + "/files/project/src/main.c"));
        ASSERT_TRUE(trashWrite(trash + "/files/project/locked/notes.txt"));
        // The mode is changed after the file is written, since a user other than root could not
        // create it in a 0555 folder. Deleting notes.txt needs write permission on this folder, so
        // emptying has to cope with the missing bit.
        ASSERT_EQ(::chmod(QFile::encodeName(trash + "/files/project/locked").constData(), 0555), 0);
        ASSERT_TRUE(trashWrite(trash + "/files/project/sealed/secret.txt"));
        // Mode 0 is stricter still: without read and search permission the owner cannot even list
        // the folder.
        ASSERT_EQ(::chmod(QFile::encodeName(trash + "/files/project/sealed").constData(), 0), 0);
        ASSERT_TRUE(trashLink(outside + "/keep.txt", trash + "/files/link-to-file"));
        ASSERT_TRUE(trashLink(outside + "/folder", trash + "/files/link-to-folder"));
        // A link below the top level, so that the descent into project is tested for following
        // links too.
        ASSERT_TRUE(trashLink(outside + "/folder", trash + "/files/project/nested-link"));
        for (const char* name : {"report.pdf", "project", "link-to-file", "link-to-folder"})
            ASSERT_TRUE(trashWrite(trash + "/info/" + name + ".trashinfo", "[Trash Info]\n"));
        ASSERT_TRUE(trashWrite(trash + "/directorysizes", "4096 0 project\n"));
    }
    void expectOutsideIntact() {
        QFile keep(outside + "/keep.txt");
        ASSERT_TRUE(keep.open(QIODevice::ReadOnly)) << "a link's target was deleted";
        EXPECT_EQ(keep.readAll(), "precious");
        EXPECT_TRUE(QFile::exists(outside + "/folder/inner.txt")) << "emptying followed a link to a folder";
    }

    QTemporaryDir root;
    QString home;
    QString outside;
};

TEST_F(TrashFixture, EmptyingRemovesEverythingInTheTrashButNothingLinksPointTo) {
    const FreedesktopTrash trash(home, {}, ::geteuid());
    const FreedesktopTrash::Outcome outcome = trash.empty();
    EXPECT_EQ(outcome.failed, 0) << outcome.problems.join("\n").toStdString();
    // Eight matches the four top-level entries in files plus their four .trashinfo files; project
    // then counts once, whatever it holds, and directorysizes is not counted.
    EXPECT_EQ(outcome.removed, 8);
    EXPECT_TRUE(trashEntries(home + "/files").isEmpty())
        << trashEntries(home + "/files").join(",").toStdString();
    EXPECT_TRUE(trashEntries(home + "/info").isEmpty());
    EXPECT_FALSE(QFile::exists(home + "/directorysizes"));
    EXPECT_TRUE(QFileInfo(home + "/files").isDir()) << "the trash itself must stay";
    expectOutsideIntact();
    EXPECT_EQ(trash.empty().removed, 0) << "an empty trash empties again without trouble";
}

TEST_F(TrashFixture, VolumeTrashesCountOnlyWhenTheyAreTheUsersRealDirectories) {
    const uid_t uid = ::geteuid();
    const QString volume = root.filePath("volume");
    const QString uidText = QString::number(uid);
    fill(volume + "/.Trash-" + uidText);
    // A shared .Trash without the sticky bit is not trusted; with it, the user's folder inside is.
    const QString sticky = root.filePath("sticky");
    fill(sticky + "/.Trash/" + uidText);
    ASSERT_EQ(::chmod(QFile::encodeName(sticky + "/.Trash").constData(), 01777), 0);
    const QString plain = root.filePath("plain");
    // The same layout as sticky but without the chmod, so the missing sticky bit is the one
    // difference that rules it out.
    fill(plain + "/.Trash/" + uidText);
    // A .Trash that is a link could point anywhere: never emptied.
    const QString linked = root.filePath("linked");
    const QString elsewhere = root.filePath("elsewhere");
    fill(elsewhere + "/" + uidText);
    // Given the mode that sticky has, so that being reached through a link is what rules this
    // folder out.
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 01777), 0);
    QDir().mkpath(linked);
    ASSERT_TRUE(trashLink(elsewhere, linked + "/.Trash"));
    // Another user's trash on a volume.
    const QString foreign = root.filePath("foreign");
    fill(foreign + "/.Trash-" + uidText);
    // Giving a folder to another user takes root. Without root, the foreign trash still belongs to
    // the current user, and is then expected among the emptied ones.
    const bool canChown = ::geteuid() == 0;
    if (canChown) {
        ASSERT_EQ(::lchown(QFile::encodeName(foreign + "/.Trash-" + uidText).constData(), 4321, 4321), 0);
    }

    // The trailing slash on sticky must not show up in the resulting path, and the volume "none",
    // which does not exist, must be passed over quietly.
    const FreedesktopTrash trash(home, {volume, sticky + "/", plain, linked, foreign, root.filePath("none")},
                                 uid);
    // Order matters in the comparison: the home trash first, then the volumes as they were given.
    QStringList expected{home, volume + "/.Trash-" + uidText, sticky + "/.Trash/" + uidText};
    if (!canChown) expected << foreign + "/.Trash-" + uidText;
    EXPECT_EQ(trash.directories(), expected);
    EXPECT_EQ(trash.empty().failed, 0);
    for (const QString& emptied : expected)
        EXPECT_TRUE(trashEntries(emptied + "/files").isEmpty()) << emptied.toStdString();
    // The trashes that were turned down must still have their contents; leaving them out of
    // directories() would not prove that alone.
    EXPECT_FALSE(trashEntries(plain + "/.Trash/" + uidText + "/files").isEmpty());
    EXPECT_FALSE(trashEntries(elsewhere + "/" + uidText + "/files").isEmpty());
    if (canChown) {
        EXPECT_FALSE(trashEntries(foreign + "/.Trash-" + uidText + "/files").isEmpty());
    }
    expectOutsideIntact();
}

TEST_F(TrashFixture, EntriesThatCannotBeDeletedFailTheCommandWithTheirCount) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand the trash to another user";
    // The trash belongs to "nobody", except one folder inside that nobody may not change.
    const QString trashRoot = root.filePath("data");
    // Written as root and left out of the list below, so nobody can neither remove kept.txt from
    // not-mine nor, with the folder not empty, remove not-mine itself.
    ASSERT_TRUE(trashWrite(home + "/files/not-mine/kept.txt"));
    // The temporary root is handed over as well, since its private mode would keep nobody from
    // reaching the trash. The links can stay with root: removing one needs write permission on its
    // folder, not on the link.
    for (const QString& path :
         {root.path(), trashRoot, home, home + "/files", home + "/info", home + "/files/report.pdf",
          home + "/files/project", home + "/files/project/src", home + "/files/project/src/main.c",
          home + "/files/project/locked", home + "/files/project/locked/notes.txt",
          home + "/files/project/sealed", home + "/files/project/sealed/secret.txt"})
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), ActAsNobody::nobody, ActAsNobody::nobody), 0);
    for (const QString& info : trashEntries(home + "/info"))
        ASSERT_EQ(::chown(QFile::encodeName(home + "/info/" + info).constData(), ActAsNobody::nobody,
                          ActAsNobody::nobody),
                  0);
    LinuxDesktopSession session;
    // The uid given here matches the new owner of the home trash, not the root user the test runs
    // as.
    session.trash = [this] { return FreedesktopTrash(home, {}, ActAsNobody::nobody); };
    LinuxDesktopCommands commands(session);
    DesktopCommandResult result;
    {
        ActAsNobody nobody;
        // If permissions did not bind, not-mine would be deleted like the rest and the test would
        // show nothing.
        ASSERT_TRUE(ActAsNobody::permissionsBind());
        result = commands.run(DesktopCommand::emptyTrash);
    }
    EXPECT_EQ(result.status, DesktopCommandResult::Status::failed);
    EXPECT_TRUE(result.reason.contains("1")) << result.reason.toStdString();
    // One entry remains, matching the 1 in the reason. It was made without a .trashinfo file, so
    // the info folder must still end up empty.
    EXPECT_EQ(trashEntries(home + "/files"), QStringList{"not-mine"});
    EXPECT_TRUE(trashEntries(home + "/info").isEmpty());
    expectOutsideIntact();
}

TEST(FreedesktopTrash, MountPointsComeFromMountinfoWithoutPseudoFileSystems) {
    // Covers an escaped space (\040 is octal for 32), two pseudo file systems to drop, /home
    // mounted twice but wanted once, and malformed and blank lines to skip. The number of optional
    // fields before the lone dash varies from none to two, so the file system type has no fixed
    // column.
    const QByteArray mountinfo =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "23 22 0:5 / /proc rw - proc proc rw\n"
        "24 22 8:2 / /media/usb\\040stick rw,nosuid shared:7 master:1 - vfat /dev/sdb1 rw\n"
        "25 22 0:40 / /mnt/auto rw - autofs systemd-1 rw\n"
        "26 22 8:1 /home /home rw - ext4 /dev/sda1 rw\n"
        "27 22 8:1 /home /home rw - ext4 /dev/sda1 rw\n"
        "garbage line\n\n";
    EXPECT_EQ(trashMountPoints(mountinfo), (QStringList{"/", "/media/usb stick", "/home"}));
}

} // namespace
