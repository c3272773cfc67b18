#pragma once

#include "support/VelmoraProcess.h"

#include "core/PersistenceController.h"

#include <QJsonObject>

#include <csignal>
#include <iostream>
#include <memory>

#include "E2eSupport.h"
#include "support/X11DeviceProperties.h"
#include <X11/extensions/XTest.h>

namespace velmora::testing {

// The test's own window focused with the pointer over it, the X server's XTest pointer dressed as a
// mouse the program knows, a Command+C mapping stored for that mouse per trigger, onboarding done.
inline void storeMappingsForXTestMouse(VelmoraProcess& program, std::unique_ptr<X11TestClient>& client,
                                       const QStringList& triggers) {
    ASSERT_TRUE(program.ok());
    client = std::make_unique<X11TestClient>();
    ASSERT_TRUE(client->ok());
    client->focus();
    XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
    XSync(client->display(), False);
    ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";

    PersistenceController persistence(program.storePath());
    ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
    for (const QString& trigger : triggers) {
        ActionMapping row = shortcutMapping("mouse", trigger);
        row.deviceID = QStringLiteral("4660:22136:");
        persistence.viewContext().insert(row);
    }
    persistence.viewContext().save();
    program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
}

// The program binary on a private X server with one such mapping.
// Each test starts the program itself and waits for what its case needs.
class MappedMouseOnX11 : public ::testing::Test {
protected:
    void storeMapping(const QString& trigger) {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        storeMappingsForXTestMouse(program, client, {trigger});
    }
    void TearDown() override {
        // A program the test stopped must run again to end.
        if (stopped) ::kill(pid_t(program.processId()), SIGCONT);
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    PrivateXServer xvfb;
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;
    bool stopped = false;
};

} // namespace velmora::testing
