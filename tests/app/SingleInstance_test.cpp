/*
 * Checks how a launch either becomes the one running instance or hands its request to the one
 * already there, over a local socket guarded by a lock file. The first instance lives on the
 * test's thread and answers only while that thread runs its event loop, so the tests wait by
 * pumping events. A later launch runs on a thread of its own, because its claim blocks until it
 * has an answer or gives up. Other tests speak to the socket by hand to send what a proper launch
 * would not: malformed tokens, cut lines, endless lines and idle connections.
 */
#include "app/SingleInstance.h"
#include "app/VelmoraApplication.h"

#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The folder comes first because both paths are built from it. Googletest makes a new fixture for
// each test, so no test meets the socket or the lock of another.
struct SingleInstanceFixture : ::testing::Test {
    QTemporaryDir folder;
    QString socket = folder.path() + QStringLiteral("/velmora.sock");
    QString lock = folder.path() + QStringLiteral("/velmora.lock");
};

// Runs the event loop until the condition holds or five seconds pass.
bool singleInstanceEventually(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    // The condition is tested before any events are handled, so one that already holds returns at
    // once. It may be called many times and has to bear that: one that collects data must add to
    // what it has.
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition that came true in the last round still counts after the
    // deadline.
    return condition();
}

// Bytes the peer of this socket has not read yet.
int unreadByPeer(const QLocalSocket& socket) {
    int unread = 0;
    // A failed call gives -1, which is not 0, so a caller waiting for an empty queue runs into its
    // time limit instead of passing by mistake.
    return ::ioctl(int(socket.socketDescriptor()), SIOCOUTQ, &unread) == 0 ? unread : -1;
}

// A later launch as another process makes it: on a thread of its own, while this one's event loop
// serves the first instance. The role it ended with, once it is known.
class LaterLaunch {
public:
    // The lambda copies the strings, so the thread does not depend on the caller's arguments. The
    // SingleInstance is created inside the thread, which makes that thread the owner of its Qt
    // objects. The role is stored before `done_` is set, so whoever sees `done_` true may read the
    // role without a race.
    LaterLaunch(const QString& socket, const QString& lock, int connectTimeoutMs = 2000,
                int replyTimeoutMs = SingleInstance::replyTimeoutMs, const QString& activationToken = {})
        : thread_([=, this] {
              SingleInstance second(socket, lock);
              second.setActivationToken(activationToken);
              role_ = second.claimOrHandOver(connectTimeoutMs, replyTimeoutMs);
              done_ = true;
          }) {}
    // Joining blocks this thread without running its event loop, so a first instance living here
    // cannot answer meanwhile. Call role() before this object goes out of scope.
    ~LaterLaunch() { thread_.join(); }
    // Waiting here is also what lets the first instance accept and answer. If the launch has not
    // ended after five seconds the result is empty, which equals no role and so fails the
    // comparison in the test.
    std::optional<SingleInstance::Role> role() {
        if (!singleInstanceEventually([this] { return done_.load(); })) return std::nullopt;
        return role_;
    }

private:
    // `done_` and `role_` stand before the thread because members are initialized in this order:
    // declared after it, they could be initialized over what the running thread had already
    // stored.
    std::atomic<bool> done_ = false;
    SingleInstance::Role role_ = SingleInstance::Role::Primary;
    std::thread thread_;
};

TEST_F(SingleInstanceFixture, ASecondInstanceAsksTheFirstToShowSettingsInsteadOfRunning) {
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);

    LaterLaunch second(socket, lock);
    EXPECT_EQ(second.role(), SingleInstance::Role::HandedOver);
    EXPECT_EQ(requests.count(), 1);
}

// The desktop's activation token of the later launch reaches the first instance, which needs it to bring
// its window forward; a token that could not be one is not passed on, and the request still counts.
TEST_F(SingleInstanceFixture, TheLaterLaunchsActivationTokenReachesTheFirstInstance) {
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    // Exactly the allowed length; the last case adds one character, so the table holds both sides
    // of the limit.
    const QString longest(SingleInstance::maxActivationTokenLength, u'k');
    const struct {
        QString sent;
        QString received;
    } cases[] = {
        {QStringLiteral("kwin-4f1c2a_TIME123"), QStringLiteral("kwin-4f1c2a_TIME123")},
        {longest, longest},
        {QString(), QString()},
        {QStringLiteral("two words"), QString()},
        {QStringLiteral("tab\there"), QString()},
        {longest + u'k', QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.left(40).toStdString());
        // A new spy for each case counts from zero, although the same first instance serves them
        // all.
        QSignalSpy requests(&first, &SingleInstance::settingsRequested);
        LaterLaunch second(socket, lock, 2000, SingleInstance::replyTimeoutMs, c.sent);
        EXPECT_EQ(second.role(), SingleInstance::Role::HandedOver);
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests.at(0).at(0).toString(), c.received);
    }
}

// Sent by hand, a malformed token is dropped with a warning and the request is still taken.
// The token a launch hands over is the launcher's, whichever name it gave it: GNOME's dash sets only
// DESKTOP_STARTUP_ID.
TEST(LaunchActivationToken, IsXdgActivationTokenElseDesktopStartupId) {
    // An empty string here means that the variable is not set at all.
    struct Case {
        const char* xdg;
        const char* startup;
        const char* token;
    };
    const QByteArray savedXdg = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray savedStartup = qgetenv("DESKTOP_STARTUP_ID");
    for (const Case c : {Case{"xdg-1", "", "xdg-1"},
                         Case{"", "gnome-shell/velmora/1-2-3_TIME42", "gnome-shell/velmora/1-2-3_TIME42"},
                         Case{"xdg-2", "startup-2", "xdg-2"}, Case{"", "", ""}}) {
        SCOPED_TRACE(std::string(c.xdg) + " / " + c.startup);
        for (const auto& [name, value] :
             {std::pair{"XDG_ACTIVATION_TOKEN", c.xdg}, std::pair{"DESKTOP_STARTUP_ID", c.startup}}) {
            // Removes the variable for an empty value instead of setting it to nothing, so the
            // fallback is tested with the name really missing.
            if (*value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
        EXPECT_EQ(launchActivationToken(), QString::fromLatin1(c.token));
    }
    // The environment belongs to the whole process, so the old values go back for the tests that
    // follow. qgetenv() gives an empty array for an unset variable, hence the removal below. The
    // loop uses EXPECT, which does not leave the function; an ASSERT there could skip this
    // restoring.
    qputenv("XDG_ACTIVATION_TOKEN", savedXdg);
    qputenv("DESKTOP_STARTUP_ID", savedStartup);
    if (savedXdg.isEmpty()) qunsetenv("XDG_ACTIVATION_TOKEN");
    if (savedStartup.isEmpty()) qunsetenv("DESKTOP_STARTUP_ID");
}

TEST_F(SingleInstanceFixture, AMalformedTokenFromAPeerIsDroppedAndTheRequestTaken) {
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);
    QLocalSocket peer;
    peer.connectToServer(socket);
    ASSERT_TRUE(peer.waitForConnected(2000));
    // Written straight to the socket, so it is the receiving side that has to drop the token. The
    // escape ends after "01" because "t" is no hexadecimal digit, which leaves a control character
    // in the middle of the token.
    peer.write(QByteArray(SingleInstance::showSettingsMessage) + " bad\x01token\n");
    ASSERT_TRUE(singleInstanceEventually([&] { return requests.count() == 1; }));
    EXPECT_EQ(requests.at(0).at(0).toString(), QString());
    EXPECT_TRUE(singleInstanceEventually([&] { return peer.canReadLine(); }));
    EXPECT_EQ(peer.readLine().trimmed(), QByteArray(SingleInstance::takenReply));
}

// A first instance at its connection cap drops the request: the later launch must not report it taken.
TEST_F(SingleInstanceFixture, ARequestTheFirstInstanceRefusesIsReportedAsNotTaken) {
    ManualClock clock;
    ManualScheduler scheduler(clock); // held connections never time out here
    SingleInstance first(socket, lock, nullptr, &scheduler);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);
    // Owns the connections and so keeps them open for the rest of the test; letting one go would
    // free a slot.
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (std::size_t i = 0; i < SingleInstance::maxConnections; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(socket);
        ASSERT_TRUE(held.back()->waitForConnected(2000));
    }
    // A client can count as connected while it still waits in the listening queue. The cap is
    // reached only once the first instance has accepted them all, so its own count is what must be
    // awaited.
    ASSERT_TRUE(singleInstanceEventually(
        [&] { return first.openConnectionCount() == SingleInstance::maxConnections; }));

    LaterLaunch second(socket, lock);
    EXPECT_EQ(second.role(), SingleInstance::Role::PrimaryUnreachable);
    EXPECT_EQ(requests.count(), 0);
}

// Refused at first, taken on the retry once a connection came free during the pause.
TEST_F(SingleInstanceFixture, ARefusedRequestIsSentOnceMoreAfterAPause) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    SingleInstance first(socket, lock, nullptr, &scheduler);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (std::size_t i = 0; i < SingleInstance::maxConnections; ++i) {
        held.push_back(std::make_unique<QLocalSocket>());
        held.back()->connectToServer(socket);
        ASSERT_TRUE(held.back()->waitForConnected(2000));
    }
    ASSERT_TRUE(singleInstanceEventually(
        [&] { return first.openConnectionCount() == SingleInstance::maxConnections; }));
    // Runs on this thread, where the first instance lives, while role() below pumps events. `held`
    // is therefore never touched by the launching thread.
    QObject::connect(&first, &SingleInstance::connectionRefused, [&] {
        // Frees one slot after the first refusal; the retry takes it.
        held.front()->disconnectFromServer();
    });

    LaterLaunch second(socket, lock);
    EXPECT_EQ(second.role(), SingleInstance::Role::HandedOver);
    // The request went out twice but was taken once, so the user's one launch must give one
    // signal.
    EXPECT_EQ(requests.count(), 1);
}

// A request is a line however the writes cut it: none is taken before its newline, and each is answered.
TEST_F(SingleInstanceFixture, RequestsAreLinesWhateverPiecesTheyArriveIn) {
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    const QByteArray ask(SingleInstance::showSettingsMessage);
    const struct {
        const char* what;
        QList<QByteArray> pieces;
        QStringList tokens;
    } cases[] = {
        {"cut inside the message", {ask.left(5), ask.mid(5) + " tok\n"}, {QStringLiteral("tok")}},
        {"cut before the newline", {ask + " tok", "\n"}, {QStringLiteral("tok")}},
        {"two in one write", {ask + " a\n" + ask + " b\n"}, {QStringLiteral("a"), QStringLiteral("b")}},
        {"one and a half, then the rest",
         {ask + " a\n" + ask.left(5), ask.mid(5) + " b\n"},
         {QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy requests(&first, &SingleInstance::settingsRequested);
        QLocalSocket peer;
        peer.connectToServer(socket);
        ASSERT_TRUE(peer.waitForConnected(2000));
        // Counts the newlines sent so far, which is also the number of requests that must have
        // been taken. In the last case the first piece brings it to 1, with half a message left
        // waiting, and the second to 2.
        qsizetype linesSent = 0;
        for (const QByteArray& piece : c.pieces) {
            peer.write(piece);
            // Pushes the bytes out of Qt's own buffer into the socket. Without it the queue asked
            // about below could be empty just because nothing had been sent yet.
            peer.flush();
            linesSent += piece.count('\n');
            // Read by the first instance before the next piece goes: each arrives on its own.
            ASSERT_TRUE(singleInstanceEventually([&] { return unreadByPeer(peer) == 0; }));
            EXPECT_EQ(requests.count(), linesSent);
        }
        QStringList tokens;
        for (const auto& request : requests)
            tokens << request.at(0).toString();
        EXPECT_EQ(tokens, c.tokens);
        QByteArray answers;
        // Answers may arrive in several reads, so they are gathered until there is one line per
        // request. The exact comparison afterwards also catches an answer with the wrong text.
        EXPECT_TRUE(singleInstanceEventually([&] {
            answers += peer.readAll();
            return answers.count('\n') >= c.tokens.size();
        }));
        EXPECT_EQ(answers, QByteArray(SingleInstance::takenReply).append('\n').repeated(c.tokens.size()));
    }
}

// A crashed first instance leaves its socket behind: the next one replaces it, and only the user may use it.
TEST_F(SingleInstanceFixture, ALeftoverSocketIsReplacedByOneOnlyTheUserMayUse) {
    const QByteArray path = QFile::encodeName(socket);
    {
        // Binding creates the socket file and closing the descriptor does not remove it, which
        // leaves what a crash would: a path that exists with nobody listening. No lock is left, so
        // the next instance can become the first.
        const int leftover = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure is zeroed and the last byte is never written, so the path stays
        // terminated.
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(leftover, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(leftover);
    }
    SingleInstance first(socket, lock);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    EXPECT_TRUE(first.isPrimary());
    struct stat info {};
    ASSERT_EQ(::stat(path.constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask strips the file type bits, so only the permissions are compared: reading and
    // writing for the owner, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The right file alone is not enough: a later launch has to reach the new listener through it.
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);
    LaterLaunch second(socket, lock);
    EXPECT_EQ(second.role(), SingleInstance::Role::HandedOver);
    EXPECT_EQ(requests.count(), 1);
}

TEST_F(SingleInstanceFixture, TheLockIsFreeAgainOnceTheFirstInstanceEnds) {
    {
        // The inner scope ends the first instance before the next one claims; with both alive the
        // second claim would hand over instead.
        SingleInstance first(socket, lock);
        ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    }
    SingleInstance next(socket, lock);
    EXPECT_EQ(next.claimOrHandOver(), SingleInstance::Role::Primary);
}

TEST_F(SingleInstanceFixture, AnInstanceThatHoldsTheLockButDoesNotListenIsNotJoined) {
    // Holds the lock with nothing listening on the socket path. The claim must neither take over,
    // since the lock is not free, nor report a request as handed over. The short connect timeout
    // of 100 ms keeps the test from waiting long.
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
    // Set up before anything is written, so a disconnect cannot slip by unseen.
    QSignalSpy closed(&peer, &QLocalSocket::disconnected);
    peer.write("rm -rf\n");
    // Has no newline, so it never becomes a request that could be judged. The first line is
    // complete but unknown, and it must not count as a request either.
    peer.write(QByteArray(200, 'x'));
    ASSERT_TRUE(closed.wait(5000)); // the endless line is cut off
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(SingleInstanceFixture, IdleConnectionsAreCappedAndClosedWhenTheirTimeIsUp) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    SingleInstance first(socket, lock, nullptr, &scheduler);
    ASSERT_EQ(first.claimOrHandOver(), SingleInstance::Role::Primary);
    QSignalSpy requests(&first, &SingleInstance::settingsRequested);

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    // Forty has to stay above the cap, or no connection would be turned away and the wait below
    // could not succeed.
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socket);
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    // Counts from the clients' side. A refused peer connects first and is dropped afterwards, so
    // the number starts high and sinks to the cap as events are handled.
    const auto stillConnected = [&] {
        return std::count_if(idle.begin(), idle.end(),
                             [](const auto& peer) { return peer->state() == QLocalSocket::ConnectedState; });
    };
    ASSERT_TRUE(singleInstanceEventually([&] {
        return stillConnected() == long(SingleInstance::maxConnections);
    })) << stillConnected()
        << " idle peers are still connected";
    EXPECT_EQ(first.openConnectionCount(), SingleInstance::maxConnections);

    // Stops a tenth of a second short of the lifetime; the next step of 0.2 goes a tenth beyond
    // it. Together they show that connections close at their time and not merely at some point.
    scheduler.advance(SingleInstance::connectionLifetimeSeconds - 0.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(first.openConnectionCount(), SingleInstance::maxConnections) << "closed before its time";
    scheduler.advance(0.2);
    EXPECT_TRUE(singleInstanceEventually([&] { return stillConnected() == 0; }));
    EXPECT_EQ(first.openConnectionCount(), 0u);
    // No timer may be left over once its connection is closed.
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    // Room again: a later launch that says what it wants is heard.
    QLocalSocket late;
    late.connectToServer(socket);
    ASSERT_TRUE(late.waitForConnected(2000));
    // The bare message with no token is a complete request as well. That it is taken shows that
    // the expired connections gave their slots back.
    late.write(QByteArray(SingleInstance::showSettingsMessage) + '\n');
    late.flush();
    EXPECT_TRUE(singleInstanceEventually([&] { return requests.count() == 1; }));
}

} // namespace
