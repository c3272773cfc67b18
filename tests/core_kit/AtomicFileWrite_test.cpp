/*
 * Checks writeFileAtomically by what is left on disk after success and after failure. A test
 * builds its own FullDisk and asserts ok() before using it; fill() then takes the remaining room,
 * so it has to come after the old file is written. Contents are compared through fileBytes and
 * folder listings through namesIn, which together show whether the target was replaced, kept or
 * never created. The returned failure holds an errno and a detail text, and fileWriteCause turns
 * it into the message for the user.
 */
#include "core_kit/AtomicFileWrite.h"

#include "support/FullDisk.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Nothing beside the files the test wrote: no temporary file of a failed write is left behind.
QStringList namesIn(const FullDisk& disk) {
    return QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AtomicFileWrite, WritesTheWholeFileAndReplacesAnOldOne) {
    FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    const QString path = disk.filePath("settings.json");
    const QByteArray large(300 * 1024, 'x'); // more than Qt's write buffer, less than the disk
    // The first pass creates the file, the second replaces 9 bytes with 300 KiB, and the third
    // replaces those with nothing, so bytes surviving from a longer old file would show.
    for (const QByteArray& bytes : {QByteArray("{\"a\": 1}\n"), large, QByteArray()}) {
        EXPECT_FALSE(writeFileAtomically(path, bytes).has_value());
        EXPECT_EQ(fileBytes(path), bytes);
    }
    EXPECT_EQ(namesIn(disk), QStringList{"settings.json"});
}

// A small write is what Qt 6.4's buffered QSaveFile lost: its flush failed at commit() and an empty
// file took the old one's place, reported as written.
TEST(AtomicFileWrite, OnAFullDiskTheOldFileStaysWholeAndTheFailureSaysTheDiskIsFull) {
    struct Case {
        const char* name;
        bool oldFile;
        qsizetype size;
    };
    for (const Case c : {Case{"replace, small", true, 600}, Case{"replace, large", true, 200 * 1024},
                         Case{"new name, small", false, 600}}) {
        SCOPED_TRACE(c.name);
        FullDisk disk;
        ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
        const QString path = disk.filePath("target");
        const QByteArray old = "the old file's bytes\n";
        if (c.oldFile) {
            ASSERT_TRUE(writeBytes(path, old));
        }
        ASSERT_TRUE(disk.fill());

        const auto failure = writeFileAtomically(path, QByteArray(c.size, 'n'));
        ASSERT_TRUE(failure.has_value()) << "a write on a full disk was reported as done";
        EXPECT_EQ(failure->error, ENOSPC) << failure->detail.toStdString();
        EXPECT_EQ(fileWriteCause(*failure), "the disk is full");
        if (c.oldFile) {
            EXPECT_EQ(fileBytes(path), old);
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
        // The filler still occupies the disk and is listed because namesIn includes hidden files.
        // Names come sorted, so ".filler" must precede "target".
        QStringList expected{".filler"};
        if (c.oldFile) expected << "target";
        EXPECT_EQ(namesIn(disk), expected);
    }
}

TEST(AtomicFileWrite, AFolderThatCannotHoldTheFileIsReportedAndNothingIsWritten) {
    FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.problem().toStdString();
    // Neither parent folder exists, and ENOENT shows that the write does not create them.
    const auto failure = writeFileAtomically(disk.filePath("missing/folder/file"), "x");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->error, ENOENT);
    EXPECT_FALSE(fileWriteCause(*failure).isEmpty());
}

TEST(AtomicFileWrite, TheCauseIsInTheUsersWords) {
    EXPECT_EQ(fileWriteCause(EDQUOT), "the disk is full");
    EXPECT_EQ(fileWriteCause(EROFS), "the disk is read-only");
    EXPECT_EQ(fileWriteCause(EIO), "the disk reported an input/output error");
    // With errno 0 the detail text decides: without one a fixed sentence is returned, otherwise
    // the detail passes through unchanged.
    EXPECT_EQ(fileWriteCause(0), "the system gave no reason");
    EXPECT_EQ(fileWriteCause(0, "Qt's words"), "Qt's words");
}

} // namespace
