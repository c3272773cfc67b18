#include "platform/linux/X11Connection.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "support/X11TestClient.h"
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// This process's connections as the server counts them, from its audit log of clients coming and going.
class ServerClients {
public:
    explicit ServerClients(PrivateXServer& server) : server_(server) {}

    // Waits until the server counts `expected` connections of ours (it logs a close when it sees it),
    // then says how many it counts.
    std::size_t settleAt(std::size_t expected) {
        QDeadlineTimer bound(3000);
        do {
            read();
            if (open_.size() == expected) break;
            QThread::msleep(20);
        } while (!bound.hasExpired());
        return open_.size();
    }

private:
    void read() {
        static const QRegularExpression connected(
            QStringLiteral("client (\\d+) connected .* pid=(\\d+) \\)"));
        static const QRegularExpression disconnected(QStringLiteral("client (\\d+) disconnected"));
        for (const QString& line : server_.takeErrorOutput().split(QLatin1Char('\n'))) {
            if (const auto match = connected.match(line);
                match.hasMatch() && match.captured(2).toLongLong() == ::getpid())
                open_.insert(match.captured(1).toInt());
            else if (const auto gone = disconnected.match(line); gone.hasMatch())
                open_.erase(gone.captured(1).toInt());
        }
    }

    PrivateXServer& server_;
    std::set<int> open_;
};

} // namespace

// The start opens connections ahead while the application object connects: they are handed out before
// any new one, only for their display, and those nobody takes close when the start lets them go.
TEST(X11Connection, PreparedConnectionsAreHandedOutFirstAndTheRestClose) {
    PrivateXServer xvfb(QStringLiteral("640x480x24"), {QStringLiteral("-audit"), QStringLiteral("4")});
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
    ServerClients clients(xvfb);

    prepareX11Displays(2);
    EXPECT_EQ(clients.settleAt(2), 2u) << "both opened ahead";
    X11DisplayPtr first = openX11Display();
    X11DisplayPtr second = openX11Display();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(XNoOp(first.get()), 0);
    EXPECT_EQ(XSync(second.get(), False), 1) << "a handed-out connection answers";
    EXPECT_EQ(clients.settleAt(2), 2u) << "the two opened were the prepared ones";
    X11DisplayPtr third = openX11Display();
    ASSERT_TRUE(third);
    EXPECT_EQ(clients.settleAt(3), 3u) << "a new one once the prepared are taken";
    discardPreparedX11Displays(); // nothing left: nothing closes
    EXPECT_EQ(clients.settleAt(3), 3u);

    // Another display never gets one of them; the ones nobody took close.
    prepareX11Displays(2);
    EXPECT_EQ(clients.settleAt(5), 5u);
    EXPECT_EQ(openX11Display(QByteArrayLiteral(":65000")), nullptr) << "no server there";
    X11DisplayPtr fourth = openX11Display();
    ASSERT_TRUE(fourth);
    EXPECT_EQ(clients.settleAt(5), 5u);
    discardPreparedX11Displays();
    EXPECT_EQ(clients.settleAt(4), 4u) << "the prepared one nobody took is closed";
    fourth.reset();
    third.reset();
    second.reset();
    first.reset();
    EXPECT_EQ(clients.settleAt(0), 0u);
}

// The start asks each prepared connection what every service asks first. The modifier masks it read
// serve only while the program starts: a map changed after that is read again.
TEST(X11Connection, TheStartsAnswersServeItsConnectionsAndTheMasksOnlyTheStart) {
    PrivateXServer xvfb(QStringLiteral("640x480x24"));
    if (!xvfb.ok()) FAIL() << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();

    prepareX11Displays(1);
    X11DisplayPtr display = openX11Display();
    ASSERT_TRUE(display);
    const X11XInput xinput = x11XInput(display.get());
    EXPECT_GT(xinput.opcode, 0);
    EXPECT_GE(xinput.version, 202);
    EXPECT_TRUE(x11HasXTest(display.get()));
    const unsigned super = readModifierMasks(display.get()).super;
    ASSERT_NE(super, unsigned(Mod3Mask));

    // Another client moves Super to Mod3.
    X11DisplayPtr other = openX11Display();
    ASSERT_TRUE(other);
    XModifierKeymap* map = XGetModifierMapping(other.get());
    ASSERT_TRUE(map);
    const KeyCode superKey = XKeysymToKeycode(other.get(), XK_Super_L);
    ASSERT_NE(superKey, 0);
    for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier)
        map = XDeleteModifiermapEntry(map, superKey, modifier);
    map = XInsertModifiermapEntry(map, superKey, Mod3MapIndex);
    ASSERT_EQ(XSetModifierMapping(other.get(), map), MappingSuccess);
    XFreeModifiermap(map);
    XSync(other.get(), False);

    EXPECT_EQ(readModifierMasks(display.get()).super, super) << "the start's answer while it starts";
    discardPreparedX11Displays();
    EXPECT_EQ(readModifierMasks(display.get()).super, unsigned(Mod3Mask)) << "read again once started";
    EXPECT_EQ(x11XInput(display.get()).opcode, xinput.opcode);
}

// A connection closed after its server went (as exit() destroys what holds one, or the program's end
// lets it go) fails to close cleanly: that failure must neither start the program's end, which may be
// over or half undone by then, nor end the process.
TEST(X11ConnectionDeathTest, ClosingAConnectionAfterItsServerWentStartsNoEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto server = std::make_unique<PrivateXServer>();
            if (!server->ok()) std::_Exit(3);
            X11DisplayPtr display = openX11Display();
            if (!display) std::_Exit(4);
            onX11ServerLost([] {
                std::fputs("the end ran\n", stderr);
                std::_Exit(5);
            });
            server->kill();
            display.reset();
            std::fputs("closed\n", stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "closed");
}
