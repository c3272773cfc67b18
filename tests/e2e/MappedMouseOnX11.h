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

// The program binary on a private X server with one mapping (Command+C) stored for a mouse it knows:
// the X server's XTest pointer dressed as one, over the test's own focused window, onboarding done.
// Each test starts the program itself and waits for what its case needs.
class MappedMouseOnX11 : public ::testing::Test {
protected:
    void storeMapping(const QString& trigger) {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
        client->focus();
        XTestFakeMotionEvent(client->display(), -1, 50, 50, CurrentTime);
        XSync(client->display(), False);
        ASSERT_NE(dressXTestPointerAsMouse(client->display()), 0) << "no XTest pointer";

        ActionMapping row = shortcutMapping("mouse", trigger);
        row.deviceID = QStringLiteral("4660:22136:");
        PersistenceController persistence(program.storePath());
        ASSERT_EQ(persistence.loadOutcome(), StoreLoadOutcome::Loaded);
        persistence.viewContext().insert(row);
        persistence.viewContext().save();
        program.writeDefaults(QJsonObject{{"onboardingCompleted", true}});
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
