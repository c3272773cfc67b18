#include "app/SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct SingleInstanceFixture : ::testing::Test {
    QTemporaryDir folder;
    QString socket = folder.path() + QStringLiteral("/velmora.sock");
    QString lock = folder.path() + QStringLiteral("/velmora.lock");
};

TEST_F(SingleInstanceFixture, ASecondInstanceAsksTheFirstToShowSettingsInsteadOfRunning) {
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);

    SingleInstance second(socket, lock);
    EXPECT_EQ(second.claimOrHandOver(), SingleInstance::Role::HandedOver);
    EXPECT_FALSE(second.isPrimary());
    ASSERT_TRUE(requests.wait(5000));
    EXPECT_EQ(requests.count(), 1);
}

TEST_F(SingleInstanceFixture, TheLockIsFreeAgainOnceTheFirstInstanceEnds) {
    {
        SingleInstance first(socket, lock);
        ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    }
    SingleInstance next(socket, lock);
    EXPECT_EQ(next.claimOrHandOver(), SingleInstance::Role::Primary);
}

TEST_F(SingleInstanceFixture, AnInstanceThatHoldsTheLockButDoesNotListenIsNotJoined) {
    QLockFile held(lock);
    ASSERT_TRUE(held.tryLock(0));
    SingleInstance second(socket, lock);
    EXPECT_EQ(second.claimOrHandOver(100), SingleInstance::Role::PrimaryUnreachable);
}

TEST_F(SingleInstanceFixture, UnknownAndOverlongRequestsAreIgnored) {
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);

    QLocalSocket peer;
    peer.connectToServer(socket);
    ASSERT_TRUE(peer.waitForConnected(2000));
    QSignalSpy closed(&peer, &QLocalSocket::disconnected);
    peer.write("rm -rf\n");
    peer.write(QByteArray(200, 'x'));
    ASSERT_TRUE(closed.wait(5000)); // the endless line is cut off
    EXPECT_EQ(requests.count(), 0);
}

} // namespace
