#include "platform/Platform.h"
#include "platform/sim/SimPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test binary: a Qt application object (offscreen), the simulated platform, and a private
// config folder so nothing touches the real user settings.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", (configHome.path() + "/data").toUtf8());

    QApplication app(argc, argv);
    velmora::Platform::install(velmora::makeSimPlatform());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
