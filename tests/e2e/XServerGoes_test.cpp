#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <iostream>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

QString integrityOf(const QString& path) {
    const QString name = QUuid::createUuid().toString();
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) return QStringLiteral("cannot open: ") + db.lastError().text();
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
            verdict = query.value(0).toString();
        else
            verdict = QStringLiteral("cannot check: ") + query.lastError().text();
    }
    QSqlDatabase::removeDatabase(name);
    return verdict;
}

// The lines of the program's log that are not whole: a line of its own that begins in the middle of
// another, or bytes that are no text.
QStringList brokenLines(const QString& log) {
    static const QRegularExpression whole(QStringLiteral(R"(^<\d>com\.harbex\.Velmora\[[^\]]*\] )"));
    QStringList broken;
    for (const QString& line : log.split(u'\n')) {
        const qsizetype own = line.indexOf(QStringLiteral("com.harbex.Velmora["));
        if (line.contains(QChar::ReplacementCharacter) || (own >= 0 && !whole.match(line).hasMatch()))
            broken << line;
    }
    if (!log.isEmpty() && !log.endsWith(u'\n')) broken << QStringLiteral("(the last line has no end)");
    return broken;
}

// The program on a private X server, with the desktop's platform plugin and a Command+C mapping on the
// middle button (so that its button tap holds a connection of its own on another thread), and the
// server killed under it, as a crash or the end of an X11 session does. Qt's connection, the shared one
// of the main thread and the tap's each notice; whichever does first, the program ends on its main
// thread, through its quit: its store closed whole and its log complete.
TEST(XServerGoes, TheProgramEndsOnItsMainThreadInOrderWhicheverConnectionNotices) {
    ASSERT_TRUE(hasXdotool()) << "needs xdotool to click";
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto xvfb = std::make_unique<PrivateXServer>();
        ASSERT_TRUE(xvfb->ok()) << xvfb->problem().toStdString();
        VelmoraProcess program;
        ASSERT_TRUE(program.ok());
        {
            X11TestClient client;
            ASSERT_TRUE(client.ok());
            ASSERT_NE(dressXTestPointerAsMouse(client.display()), 0) << "no XTest pointer";
        }
        ActionMapping row = shortcutMapping("mouse", clickTrigger(2));
        row.deviceID = QStringLiteral("4660:22136:");
        {
            PersistenceController persistence(program.storePath());
            ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
            persistence.viewContext().insert(row);
            persistence.viewContext().save();
        }
        // No tray: the settings window opens at start, and is open when the server goes.
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
        program.setQtPlatform(QStringLiteral("xcb"));
        program.setEnvironmentVariable("LSAN_OPTIONS", qEnvironmentVariable("LSAN_OPTIONS") +
                                                           ":suppressions=" VELMORA_LOST_DISPLAY_LSAN);
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog("Loaded 1 mappings for device: "));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready")));
        {
            X11TestClient client;
            ASSERT_TRUE(client.ok());
            ASSERT_TRUE(waitForButtonGrab(client.display(), 2)) << "the middle button was never grabbed";
        }
        // Clicks in flight while the server goes: the tap's thread is busy with the server then.
        if (round % 2 == 0) xdotool({"click", "--repeat", "3", "--delay", "30", "2"});

        xvfb->kill();
        const std::optional<int> status = program.waitForExitStatus(20s);
        const bool ended = status.has_value();
        EXPECT_EQ(status, std::optional<int>(1))
            << "the program did not end by itself, or not with the status of a lost display, once its X "
               "server went";
        const QString log = program.log();
        EXPECT_TRUE(log.contains(QStringLiteral("The connection to the X server was lost")))
            << "the log does not name the cause";
        EXPECT_TRUE(log.contains(QStringLiteral("Velmora quitting")))
            << "the program did not end through its quit on the main thread";
        EXPECT_EQ(brokenLines(log), QStringList());
        EXPECT_EQ(integrityOf(program.storePath()), QStringLiteral("ok"));
        if (!ended) program.killHard();
        if (HasFailure()) {
            std::cerr << "program log:\n" << log.toStdString() << std::endl;
            return;
        }
        xvfb.reset();
    }
}

} // namespace
