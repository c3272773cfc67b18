#include "support/PrivateSessionBus.h"
#include "support/VelmoraProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "E2eSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The writing assistant comes as a module beside the program, loaded once it is ready. Installed
// without it (a damaged install, a program copied elsewhere), the program still runs and says why the
// assistant is missing.
TEST(AssistantModule, LoadedAfterReadyAndItsAbsenceIsToldNotFatal) {
    struct Case {
        const char* name;
        bool moduleBeside;
        QStringList expected;
        QString absent;
    };
    const Case cases[] = {
        {"installed with the program",
         true,
         {QStringLiteral("The writing assistant's module is loaded")},
         QStringLiteral("could not be loaded")},
        {"missing",
         false,
         {QStringLiteral("The writing assistant's module could not be loaded: "),
          QStringLiteral("libvelmora-assistant.so")},
         QStringLiteral("module is loaded")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess bus;
        bus.setProcessChannelMode(QProcess::SeparateChannels);
        bus.start(QStringLiteral("dbus-daemon"), privateSessionBusArguments());
        ASSERT_TRUE(bus.waitForReadyRead(10'000)) << "no session bus";

        VelmoraProcess program;
        ASSERT_TRUE(program.ok());
        program.setSessionBus(QString::fromUtf8(bus.readLine()).trimmed());
        program.setArguments({QStringLiteral("--login-item")});
        // The same binary, copied into a folder that has no module beside it.
        QTemporaryDir elsewhere;
        if (!c.moduleBeside) {
            ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("bin")));
            const QString copy = elsewhere.filePath("bin/velmora");
            ASSERT_TRUE(QFile::copy(VelmoraProcess::programPath(), copy));
            program.setLauncher({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                 QStringLiteral("shift; exec \"$0\" \"$@\""), copy});
        }
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(program.waitForLog(QStringLiteral("Velmora ready"))) << program.log().toStdString();
        for (const QString& line : c.expected)
            EXPECT_TRUE(program.waitForLog(line)) << line.toStdString() << "\n"
                                                  << program.log().toStdString();
        EXPECT_FALSE(program.log().contains(c.absent)) << program.log().toStdString();
        program.stop();
        bus.terminate();
        bus.waitForFinished(5000);
    }
}

} // namespace
