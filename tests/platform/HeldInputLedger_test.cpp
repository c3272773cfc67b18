#include "platform/linux/RuntimeFileHeldInputLedger.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const HeldInput heldShift{HeldInput::Kind::key, 50};
const HeldInput heldMiddle{HeldInput::Kind::button, 2};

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
    EXPECT_EQ(heldLedgerText(path), "key 50\nbutton 2\n");
    EXPECT_EQ(QFileInfo(path).permissions() &
                  ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));

    ledger.notePosted(heldShift, false);
    EXPECT_EQ(heldLedgerText(path), "button 2\n");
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
    EXPECT_EQ(next.takeLeftovers(), std::vector<HeldInput>{heldShift});
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(next.takeLeftovers().empty());
    EXPECT_TRUE(next.held().empty());
}

TEST(HeldInputLedger, UnreadableEntriesAndHostileFilesAreSkipped) {
    EXPECT_EQ(
        RuntimeFileHeldInputLedger::parse("key 50\nbutton x\nkey -1\nkey 99999999\nmouse 3\n\nbutton 3"),
        (std::vector<HeldInput>{heldShift, {HeldInput::Kind::button, 3}}));

    QTemporaryDir dir;
    const QString path = dir.filePath("velmora-held-x11-_0");
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    RuntimeFileHeldInputLedger ledger(path);
    EXPECT_TRUE(ledger.takeLeftovers().empty());
}

} // namespace
