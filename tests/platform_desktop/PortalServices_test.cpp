#include "platform/Clipboard.h"
#include "platform/linux/DesktopColourScheme.h"
#include "platform/linux/LinuxDesktopCommands.h"
#include "platform/linux/PortalScreenshot.h"

#include "platform/linux/DBusCall.h"
#include "platform_desktop/FakeDesktopBus.h"
#include "support/LogWatch.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

using Status = DesktopCommandResult::Status;

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

// Records what is put on the clipboard through restore, so a test can tell an untouched clipboard
// from one written once or more. The plain text methods do nothing because these tests exchange
// snapshots.
struct PortalClipboard final : Clipboard {
    std::vector<ClipboardSnapshot> restored;
    ClipboardSnapshot snapshot() override { return restored.empty() ? ClipboardSnapshot{} : restored.back(); }
    void restore(const ClipboardSnapshot& snapshot) override { restored.push_back(snapshot); }
    void setPlainText(const QString&) override {}
    std::optional<QString> plainText() override { return std::nullopt; }
};

QDBusMessage portalResponse(const QString& handle, uint response, const QString& picture) {
    QDBusMessage answer = QDBusMessage::createSignal(handle, "org.freedesktop.portal.Request", "Response");
    answer << response << QVariantMap{{"uri", QUrl::fromLocalFile(picture).toString()}};
    return answer;
}

// This path contains neither the caller's name nor its token, so a client cannot work it out
// beforehand and has to take it from the reply.
const QString portalOwnHandle = QStringLiteral("/org/freedesktop/portal/desktop/request/old/1");

// The portal's screenshot interface: replies with the request handle and answers on it with
// `response` and the picture's uri. An older portal picks a handle of its own; the test answers on it
// later, as the user would.
void servePortalScreenshot(FakeDesktopBus& fake, uint response, const QString& picture,
                           bool ownHandle = false) {
    // The handler refers to the fake it is registered with and copies the rest, because it runs
    // after this function has returned.
    fake.on("org.freedesktop.portal.Screenshot.Screenshot",
            [&fake, response, picture, ownHandle](const QDBusMessage& call, const QDBusConnection&) {
                // Here no signal is queued; the test has to send the Response on this handle
                // itself, or the request stays open.
                if (ownHandle) return call.createReply(QVariant::fromValue(QDBusObjectPath(portalOwnHandle)));
                // The portal's rule for request paths: drop the colon of the caller's unique name
                // and turn dots into underscores. A caller :1.42 with token t gets
                // .../request/1_42/t. The caller can work out the same path before it calls and so
                // listen early enough.
                QString sender = call.service().mid(1);
                sender.replace(u'.', u'_');
                // The options are the second argument, after the parent window. A call without a
                // token would give an empty last path element.
                const QString token =
                    qdbus_cast<QVariantMap>(call.arguments().value(1)).value("handle_token").toString();
                const QString handle = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
                // Queued before the reply is returned but sent after it, so the client sees the
                // handle first and the outcome second, as with a real portal.
                fake.afterNextReply([handle, response, picture](const QDBusConnection& bus) {
                    bus.send(portalResponse(handle, response, picture));
                });
                return call.createReply(QVariant::fromValue(QDBusObjectPath(handle)));
            });
}

// Goes through the desktop commands and not the screenshot class directly, so the mapping from
// command to interactive mode and clipboard use is tested too.
TEST(PortalScreenshot, EachRowAsksThePortalAndClipboardRowsGetThePicture) {
    QTemporaryDir pictures;
    const QString picture = pictures.filePath("Screenshot.png");
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The hex escape ends at P, which is no hex digit, so the first byte is 0x89. The content is
    // not a real image; it is compared byte for byte further down.
    file.write("\x89PNG picture bytes");
    file.close();
    struct Row {
        DesktopCommand command;
        bool interactive;
        bool toClipboard;
        bool ownHandle;
    };
    // The columns after the command are interactive, toClipboard and ownHandle. The last row also
    // covers a portal that picks the handle itself.
    const Row rows[] = {
        {DesktopCommand::screenshot, false, false, false},
        {DesktopCommand::screenshotToClipboard, false, true, false},
        {DesktopCommand::screenshotSelection, true, false, false},
        {DesktopCommand::screenshotSelectionToClipboard, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.command));
        // A new bus for each row keeps the recorded calls apart, so exactly one Screenshot call
        // can be expected below.
        FakeDesktopSession session({portalName});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        servePortalScreenshot(*session.fake, 0, picture, row.ownHandle);
        PortalClipboard clipboard;
        LinuxDesktopSession desktop;
        desktop.sessionBus = session.app;
        desktop.clipboard = &clipboard;
        LinuxDesktopCommands commands(desktop);
        // Attached before the command runs, so a finished signal cannot slip by unrecorded.
        QSignalSpy finished(&commands.screenshots(), &PortalScreenshot::finished);

        // An ok result means that the portal accepted the request. Whether there is a picture is
        // known when finished arrives.
        const DesktopCommandResult result = commands.run(row.command);
        ASSERT_TRUE(result.ok()) << result.reason.toStdString();
        // The portal answers on its own handle later, from its own connection.
        if (row.ownHandle) session.bus.connect("desktop").send(portalResponse(portalOwnHandle, 0, picture));
        ASSERT_TRUE(finished.wait(3000)) << "the portal's answer never arrived";
        // finished carries the success flag first and a text second: the picture's path on
        // success, the reason when a file is refused.
        EXPECT_TRUE(finished[0][0].toBool());
        EXPECT_EQ(finished[0][1].toString(), picture);
        const auto calls = session.fake->calls("Screenshot");
        ASSERT_EQ(calls.size(), 1u);
        // Read from the options the portal received, which shows that the mode reached the bus and
        // not just the command object.
        EXPECT_EQ(qdbus_cast<QVariantMap>(calls[0].arguments.value(1)).value("interactive").toBool(),
                  row.interactive);
        if (row.toClipboard) {
            // The asserts on the sizes guard the indexing that follows. An item is a pair of MIME
            // type and bytes.
            ASSERT_EQ(clipboard.restored.size(), 1u);
            ASSERT_EQ(clipboard.restored[0].items.size(), 1u);
            EXPECT_EQ(clipboard.restored[0].items[0].first, "image/png");
            EXPECT_EQ(clipboard.restored[0].items[0].second, QByteArray("\x89PNG picture bytes"));
        } else {
            EXPECT_TRUE(clipboard.restored.empty()) << "a file row touched the clipboard";
        }
        EXPECT_TRUE(QFile::exists(picture)) << "the portal's file was removed";
    }
}

// Three ways to end without a picture: the user cancels, the portal lacks the screenshot
// interface, or no portal owns the name. The first is known when the signal arrives, the others
// already from the result of take.
TEST(PortalScreenshot, CancelledOrMissingPortalLeavesTheClipboardAlone) {
    {
        FakeDesktopSession session({portalName});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        // Response 1 stands for the cancelled dialog. The signal still carries a uri, which must
        // be ignored.
        servePortalScreenshot(*session.fake, 1, "/nonexistent.png");
        PortalClipboard clipboard;
        PortalScreenshot screenshots(session.app, &clipboard);
        QSignalSpy finished(&screenshots, &PortalScreenshot::finished);
        // take succeeds although the request is cancelled afterwards: the call itself was answered
        // properly.
        EXPECT_TRUE(screenshots.take(true, true).ok());
        ASSERT_TRUE(finished.wait(3000));
        EXPECT_FALSE(finished[0][0].toBool());
        EXPECT_TRUE(clipboard.restored.empty());
    }
    {
        FakeDesktopSession session({portalName}); // a portal without the screenshot interface
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        PortalClipboard clipboard;
        const DesktopCommandResult result = PortalScreenshot(session.app, &clipboard).take(false, false);
        EXPECT_EQ(result.status, Status::unsupported) << result.reason.toStdString();
    }
    // No service name is claimed on this bus, so a call to the portal has no receiver.
    FakeDesktopSession bare({});
    if (!bare.ok()) FAIL() << "needs dbus-daemon";
    PortalClipboard clipboard;
    EXPECT_EQ(PortalScreenshot(bare.app, &clipboard).take(false, false).status, Status::unsupported);
    EXPECT_EQ(PortalScreenshot(bare.app, nullptr).take(false, true).status, Status::unsupported)
        << "a clipboard row without a clipboard";
}

// The portal answers each Screenshot call with the handle the token names, then sends what `answer`
// makes of the handle on its own connection; `before` runs first, as another client racing it would.
void servePortalAnswer(FakeDesktopBus& fake, std::function<QDBusMessage(const QString& handle)> answer,
                       std::function<void(const QString& handle)> before = {}) {
    // A more general form of servePortalScreenshot: the caller decides what the closing signal
    // looks like and may act between the call and its reply. Both functions are copied into the
    // handler.
    fake.on("org.freedesktop.portal.Screenshot.Screenshot", [&fake, answer, before](const QDBusMessage& call,
                                                                                    const QDBusConnection&) {
        QString sender = call.service().mid(1);
        sender.replace(u'.', u'_');
        const QString token =
            qdbus_cast<QVariantMap>(call.arguments().value(1)).value("handle_token").toString();
        const QString handle = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
        // Runs before the handler returns its reply, so what it sends can be on the bus while the
        // client is still waiting for the handle.
        if (before) before(handle);
        fake.afterNextReply([handle, answer](const QDBusConnection& bus) { bus.send(answer(handle)); });
        return call.createReply(QVariant::fromValue(QDBusObjectPath(handle)));
    });
}

// Like portalResponse but with any argument list, so the number and types of the arguments can be
// wrong while path, interface and signal name stay right.
QDBusMessage responseWith(const QString& handle, const QVariantList& arguments) {
    QDBusMessage answer = QDBusMessage::createSignal(handle, "org.freedesktop.portal.Request", "Response");
    answer.setArguments(arguments);
    return answer;
}

TEST(PortalScreenshot, OnlyThePortalsAnswerIsTakenAndAMalformedOneIsAFailure) {
    QTemporaryDir folder;
    const QString picture = folder.filePath("Screenshot.png");
    const QString secret = folder.filePath("secret.txt");
    // The first pair fixes the element type for the second. The file object ends with each pass,
    // which closes the file and writes its bytes out before they are read.
    for (const auto& [path, bytes] :
         {std::pair{picture, QByteArray("\x89PNG picture")}, {secret, "secret"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    {
        SCOPED_TRACE("a stranger answers first");
        FakeDesktopSession session({portalName});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        // A second connection has a unique name of its own, and the bus daemon stamps that name on
        // its messages. The sender is thus what sets its signals apart from the portal's, as path,
        // interface and types are the same.
        QDBusConnection stranger = session.bus.connect("stranger");
        servePortalAnswer(
            *session.fake, [&](const QString& handle) { return portalResponse(handle, 0, picture); },
            [&](const QString& handle) {
                // A success with another file and a cancellation, both on the right handle. Taking
                // the first would put the wrong bytes on the clipboard, taking the second would
                // end the request as cancelled.
                stranger.send(portalResponse(handle, 0, secret));
                stranger.send(portalResponse(handle, 1, secret));
                // On the bus before the portal's reply: a call on the same connection comes back after.
                stranger.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                             "org.freedesktop.DBus", "GetId"));
            });
        PortalClipboard clipboard;
        PortalScreenshot screenshots(session.app, &clipboard);
        QSignalSpy finished(&screenshots, &PortalScreenshot::finished);
        ASSERT_TRUE(screenshots.take(false, true).ok());
        ASSERT_TRUE(finished.wait(3000)) << "the portal's answer never arrived";
        // One finished signal shows that neither of the stranger's two messages was counted in
        // addition to the portal's.
        ASSERT_EQ(finished.size(), 1);
        EXPECT_TRUE(finished[0][0].toBool());
        EXPECT_EQ(finished[0][1].toString(), picture);
        ASSERT_EQ(clipboard.restored.size(), 1u);
        EXPECT_EQ(clipboard.restored[0].items[0].second, QByteArray("\x89PNG picture"));
    }
    // The portal's own answer of other types: the screenshot failed, logged once.
    const QVariant uri = QUrl::fromLocalFile(picture).toString();
    // A good Response has the signature ua{sv}. The rows break it in turn: a string in place of
    // the number, an integer in place of the map, the map missing, and one argument too many.
    const std::vector<QVariantList> malformed = {
        {QString("0"), QVariantMap{{"uri", uri}}},
        {uint(0), 7},
        {uint(0)},
        {uint(0), QVariantMap{{"uri", uri}}, QString("extra")},
    };
    // Lines logged before this loop may already match, so the start value is subtracted at the
    // end.
    const int before = logCount("screenshot portal Response: a signal from");
    for (const QVariantList& arguments : malformed) {
        // Labels the row by the D-Bus signature of its second argument.
        SCOPED_TRACE(dbusSignatureOf(arguments.value(1)).toStdString());
        FakeDesktopSession session({portalName});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        servePortalAnswer(*session.fake,
                          [&](const QString& handle) { return responseWith(handle, arguments); });
        PortalClipboard clipboard;
        PortalScreenshot screenshots(session.app, &clipboard);
        QSignalSpy finished(&screenshots, &PortalScreenshot::finished);
        ASSERT_TRUE(screenshots.take(false, true).ok());
        // The client must not wait on for a better signal: a malformed answer from the portal
        // itself closes the request as a failure.
        ASSERT_TRUE(finished.wait(3000)) << "a malformed answer must end the request";
        EXPECT_FALSE(finished[0][0].toBool());
        EXPECT_TRUE(clipboard.restored.empty());
    }
    // Four malformed answers to four separate objects add one line, so the once-only rule holds
    // beyond a single object.
    EXPECT_EQ(logCount("screenshot portal Response: a signal from") - before, 1) << "one line for the kind";
}

// The portal names the file, so what the path leads to has to be checked before it is read into
// memory. The cases are a device without end, a FIFO, a link to the device, a file that is too
// large and a missing one.
TEST(PortalScreenshot, AFileThatIsNoScreenshotIsRefusedWithALogLine) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.png");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // reader that opened it the plain way would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = folder.filePath("huge.png"); // 1 GB, sparse: nothing is written
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The size becomes 2 to the power of 30, or 1073741824 bytes. The cast makes the shift 64
        // bits wide, as resize expects.
        ASSERT_TRUE(file.resize(qint64(1) << 30));
    }
    const QString linkToZero = folder.filePath("zero.png");
    // The link has an ordinary name ending in .png, so the check has to look at what it leads to.
    ASSERT_TRUE(QFile::link("/dev/zero", linkToZero));
    struct Row {
        const char* name;
        QString path;
        const char* reason;
    };
    // The last column is a fragment looked for in the reason. The text for the missing file is the
    // system's own error message.
    const Row rows[] = {
        {"/dev/zero", "/dev/zero", "not a regular file"},          {"a FIFO", fifo, "not a regular file"},
        {"a link to /dev/zero", linkToZero, "not a regular file"}, {"1 GB", huge, "more than the"},
        {"missing", folder.filePath("none.png"), "No such file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeDesktopSession session({portalName});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        // The portal reports success in these rows, so the refusal comes from the client's look at
        // the file.
        servePortalScreenshot(*session.fake, 0, row.path);
        PortalClipboard clipboard;
        PortalScreenshot screenshots(session.app, &clipboard);
        QSignalSpy finished(&screenshots, &PortalScreenshot::finished);
        // A new watch for each row, created before the request, so that the count below concerns
        // this row.
        const LogWatch log;
        ASSERT_TRUE(screenshots.take(false, true).ok());
        ASSERT_TRUE(finished.wait(3000)) << "a refused file must end the request";
        EXPECT_FALSE(finished[0][0].toBool()) << "a refused file reported as a screenshot on the clipboard";
        // On a refusal the second value holds the reason instead of the path.
        EXPECT_TRUE(finished[0][1].toString().contains(row.reason))
            << finished[0][1].toString().toStdString();
        EXPECT_TRUE(clipboard.restored.empty());
        EXPECT_EQ(log.matching("Screenshot " + row.path + " not put on the clipboard").size(), 1)
            << log.lines().join('\n').toStdString();
    }
    // The bound itself: a file of the bound's size is read, one byte more is not.
    QFile small(folder.filePath("small.png"));
    // Closed again before the reads so that the ten bytes are in the file and not in a buffer.
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write("0123456789");
    small.close();
    // The result holds the bytes and a refusal text; an empty refusal means the file was read.
    EXPECT_EQ(PortalScreenshot::readPicture(small.fileName(), 10).bytes, QByteArray("0123456789"));
    EXPECT_TRUE(PortalScreenshot::readPicture(small.fileName(), 10).refusal.isEmpty());
    EXPECT_FALSE(PortalScreenshot::readPicture(small.fileName(), 9).refusal.isEmpty());
}

// --- colour scheme

struct ColourSchemeRow {
    const char* name;
    // A colon-separated list as in XDG_CURRENT_DESKTOP, so "ubuntu:GNOME" has to be recognised as
    // GNOME.
    const char* desktop;
    // The portal's values are 1 for dark, 2 for light and 0 for no preference.
    int portalScheme;     // -1: no portal setting
    bool portalReadOnly;  // an older portal: only Read, which nests the value twice
    // The text is as gsettings prints it, with quotes and a line end that have to be stripped
    // before comparing.
    const char* gnomeKey; // gsettings get output; nullptr: the read fails
    bool writeFails;
    QStringList expectedWrite; // the tool and its arguments; empty: nothing written
    Status status;
};

// Toggling reads the present scheme, picks the opposite and writes it with the desktop's own tool.
// With portal value 1 on GNOME the scheme is dark, so the write is gsettings set with color-scheme
// default; on KDE the same value leads to BreezeLight. Where the desktop is not known or the
// scheme cannot be read, nothing may be written.
TEST(DesktopColourScheme, TogglesThroughTheDesktopsOwnSetting) {
    const QString gs = "/usr/bin/gsettings";
    const QString plasma = "/usr/bin/plasma-apply-colorscheme";
    const QString schema = "org.gnome.desktop.interface";
    const ColourSchemeRow rows[] = {
        {"GNOME dark to light",
         "ubuntu:GNOME",
         1,
         false,
         nullptr,
         false,
         {gs, "set", schema, "color-scheme", "default"},
         Status::done},
        {"GNOME light to dark",
         "GNOME",
         2,
         false,
         nullptr,
         false,
         {gs, "set", schema, "color-scheme", "prefer-dark"},
         Status::done},
        {"no preference counts as light",
         "GNOME",
         0,
         false,
         nullptr,
         false,
         {gs, "set", schema, "color-scheme", "prefer-dark"},
         Status::done},
        {"older portal",
         "GNOME",
         1,
         true,
         nullptr,
         false,
         {gs, "set", schema, "color-scheme", "default"},
         Status::done},
        {"no portal: GNOME's key",
         "GNOME",
         -1,
         false,
         "'prefer-dark'\n",
         false,
         {gs, "set", schema, "color-scheme", "default"},
         Status::done},
        {"KDE to light", "KDE", 1, false, nullptr, false, {plasma, "BreezeLight"}, Status::done},
        {"KDE to dark", "KDE", 2, false, nullptr, false, {plasma, "BreezeDark"}, Status::done},
        {"another desktop", "XFCE", 1, false, nullptr, false, {}, Status::unsupported},
        {"nothing says the scheme", "GNOME", -1, false, nullptr, false, {}, Status::unsupported},
        {"write refused",
         "GNOME",
         2,
         false,
         nullptr,
         true,
         {gs, "set", schema, "color-scheme", "prefer-dark"},
         Status::failed},
    };
    for (const ColourSchemeRow& row : rows) {
        SCOPED_TRACE(row.name);
        FakeDesktopSession session({portalName});
        if (!session.ok()) FAIL() << "needs dbus-daemon";
        if (row.portalScheme >= 0) {
            // The variant layer makes the reply a v holding a u. The cast to uint matters: a plain
            // int would go out as type i.
            const QVariant value = QVariant::fromValue(QDBusVariant(uint(row.portalScheme)));
            session.fake->on(
                row.portalReadOnly ? "org.freedesktop.portal.Settings.Read"
                                   : "org.freedesktop.portal.Settings.ReadOne",
                [value, nested = row.portalReadOnly](const QDBusMessage& call, const auto&) {
                    // The handler answers for the appearance namespace and gives an error for
                    // others, so a client asking under a wrong namespace gets no scheme.
                    if (call.arguments().value(0) != "org.freedesktop.appearance")
                        return call.createErrorReply("org.freedesktop.portal.Error.NotFound", "no");
                    // The old Read method adds a layer: a v holding a v holding the u. The client
                    // has to unwrap both to reach the number.
                    return call.createReply(nested ? QVariant::fromValue(QDBusVariant(value)) : value);
                });
        }
        std::vector<QStringList> runs;
        // Stands in for running a program. It records the full command line and answers reads from
        // gnomeKey; other commands count as writes. It refers to runs and row, which outlive the
        // scheme object.
        DesktopTool tool = [&](const QString& program, const QStringList& arguments,
                               QString* why) -> std::optional<QByteArray> {
            runs.push_back(QStringList{program} + arguments);
            if (arguments.value(0) == "get") {
                if (!row.gnomeKey) return std::nullopt;
                return QByteArray(row.gnomeKey);
            }
            if (row.writeFails) {
                // The reason is optional for the caller, so the pointer is tested before it is
                // written to.
                if (why) *why = "No such key";
                return std::nullopt;
            }
            // An empty array is a success without output; failure is the missing value.
            return QByteArray();
        };
        // The lookup finds any tool under /usr/bin, which is why the expected commands start with
        // full paths.
        DesktopColourScheme scheme(session.app, row.desktop, tool,
                                   [](const QString& name) { return "/usr/bin/" + name; });

        const DesktopCommandResult result = scheme.toggle();
        EXPECT_EQ(result.status, row.status) << result.reason.toStdString();
        std::vector<QStringList> writes;
        // The program is the first entry of a recorded run, so the subcommand is at index 1 here
        // but at index 0 in the tool's arguments. Reads are left out, since how often the scheme
        // is read is not fixed by this test.
        for (const QStringList& run : runs)
            if (run.value(1) != "get") writes.push_back(run);
        if (row.expectedWrite.isEmpty()) {
            EXPECT_TRUE(writes.empty());
        } else {
            // Exactly one write: a second could undo the toggle or go to another desktop's tool.
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0], row.expectedWrite);
        }
        if (row.status == Status::failed) {
            // The tool's own message has to reach the caller, not just the fact that it failed.
            EXPECT_TRUE(result.reason.contains("No such key"));
        }
    }
}

// Tests the real process runner that the test above replaces, using the shell as a program whose
// output and exit code can be chosen.
TEST(DesktopColourScheme, ProcessToolRunsAnArgumentVectorAndReportsStderr) {
    const DesktopTool tool = processDesktopTool();
    QString why;
    // With sh -c, the argument after the script becomes $0. If the arguments were joined into one
    // command line, the space would split "a b;c" and the semicolon would start a command c.
    // printf adds no line end, so the output can be compared exactly.
    EXPECT_EQ(tool("/bin/sh", {"-c", "printf '%s' \"$0\"", "a b;c"}, &why), QByteArray("a b;c"))
        << "an argument was split or interpreted";
    // A nonzero exit code gives no value even though the program ran, and what it wrote to stderr
    // becomes the reason.
    EXPECT_FALSE(tool("/bin/sh", {"-c", "echo no such key >&2; exit 1"}, &why).has_value());
    EXPECT_TRUE(why.contains("no such key")) << why.toStdString();
    // A program that cannot be started gives the same missing value as one that fails.
    EXPECT_FALSE(tool("/nonexistent/gsettings", {}, &why).has_value());
}

} // namespace
