/*
 * Checks the file that records which keys and buttons a run is holding down, so that a later run
 * can learn what a killed one left pressed. Each noted press or release updates the file, and it
 * disappears with the last held input. At startup a run takes the leftovers, which depends on
 * whether the process named in the first line is another one still alive.
 */
#include "platform/linux/RuntimeFileHeldInputLedger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const HeldInput heldShift{HeldInput::Kind::key, 50};
const HeldInput heldMiddle{HeldInput::Kind::button, 2};

// A file that cannot be opened reads as empty, so tests that need to know whether it is gone ask
// for its existence separately.
QByteArray heldLedgerText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(HeldInputLedger, TheFileSaysWhatIsHeldWhileHeldOwnerOnlyAndGoesWhenNothingIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath("velmora-held-x11-_0");
    RuntimeFileHeldInputLedger ledger(path);
    EXPECT_TRUE(ledger.takeLeftovers().empty());

    ledger.notePosted(heldShift, true);
    ledger.notePosted(heldMiddle, true);
    const QByteArray pid = "pid " + QByteArray::number(QCoreApplication::applicationPid()) + "\n";
    EXPECT_EQ(heldLedgerText(path), pid + "key 50\nbutton 2\n");
    // The owner's read and write bits are masked out under both names Qt has for them; a bit that
    // remains would give access to the group or to others, or allow execution.
    EXPECT_EQ(QFileInfo(path).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));

    ledger.notePosted(heldShift, false);
    EXPECT_EQ(heldLedgerText(path), pid + "button 2\n");
    ledger.notePosted(heldShift, false); // a release of what is not held changes nothing
    ledger.notePosted(heldMiddle, false);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(HeldInputLedger, ANewRunTakesWhatAKilledRunLeftOnceAndStartsClean) {
    QTemporaryDir dir;
    const QString path = dir.filePath("velmora-held-x11-_0");
    {
        RuntimeFileHeldInputLedger killed(path);
        killed.takeLeftovers();
        killed.notePosted(heldShift, true);
        // No release: the run ends here as a kill would end it (the file stays).
    }
    RuntimeFileHeldInputLedger next(path);
    // The record names this very test process, which is alive, and is still taken: a record under
    // the ledger's own pid counts as left over.
    EXPECT_EQ(next.takeLeftovers(), std::vector<HeldInput>{heldShift});
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(next.takeLeftovers().empty());
    EXPECT_TRUE(next.held().empty());
}

bool writeHeldLedgerText(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A second launch finds the record of the run it hands over to: that run holds its keys on purpose.
TEST(HeldInputLedger, TheRecordOfARunStillAliveIsLeftAloneAndADeadRunsIsTaken) {
    QTemporaryDir dir;
    const QString path = dir.filePath("velmora-held-x11-_0");
    QProcess alive;
    alive.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(alive.waitForStarted(5000));

    const QByteArray aliveRecord = "pid " + QByteArray::number(alive.processId()) + "\nkey 50\n";
    ASSERT_TRUE(writeHeldLedgerText(path, aliveRecord));
    EXPECT_TRUE(RuntimeFileHeldInputLedger(path).takeLeftovers().empty());
    EXPECT_EQ(heldLedgerText(path), aliveRecord);
    alive.kill();
    // Waiting also reaps the child. Until then its pid would still exist as a zombie.
    alive.waitForFinished(5000);

    // Its process gone (and reaped), the same record is a crash's: taken.
    EXPECT_EQ(RuntimeFileHeldInputLedger(path).takeLeftovers(), std::vector<HeldInput>{heldShift});
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(HeldInputLedger, UnreadableEntriesAndHostileFilesAreSkipped) {
    // Skipped are a value that is no number, a negative one, one out of range, an unknown kind and
    // a blank line. The last entry counts even without a newline.
    EXPECT_EQ(
        RuntimeFileHeldInputLedger::parse("key 50\nbutton x\nkey -1\nkey 99999999\nmouse 3\n\nbutton 3"),
        (std::vector<HeldInput>{heldShift, {HeldInput::Kind::button, 3}}));

    QTemporaryDir dir;
    const QString path = dir.filePath("velmora-held-x11-_0");
    // /dev/zero has no end, so following the link and reading everything would not return.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    RuntimeFileHeldInputLedger ledger(path);
    EXPECT_TRUE(ledger.takeLeftovers().empty());
}

} // namespace
