#pragma once

#include "support/VelmoraProcess.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <iostream>
#include <memory>

#include "E2eSupport.h"

namespace velmora::testing {

// The program binary on a private X server with room for its settings window, and a client of that
// server to find, click and watch the window with. On a failure the screen and the program's log are
// kept.
class SettingsWindowFixture : public ::testing::Test {
protected:
    explicit SettingsWindowFixture(QString failureShotName) : failureShotName_(std::move(failureShotName)) {}

    void SetUp() override {
        ASSERT_TRUE(xvfb.ok()) << "needs Xvfb for a private X server: " << xvfb.problem().toStdString();
        ASSERT_TRUE(hasXdotool()) << "needs xdotool to press keys and buttons";
        prepareServer();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program.ok());
        client = std::make_unique<X11TestClient>();
        ASSERT_TRUE(client->ok());
    }
    // What the server needs before the program and the client connect.
    virtual void prepareServer() {}
    void TearDown() override {
        if (HasFailure() && client) {
            const QString shot = saveScreen(client->display(), failureShotName_);
            std::cerr << "screen at the failure: " << shot.toStdString() << std::endl;
        }
        program.stop();
        if (HasFailure()) std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
    }

    // Waits until the settings window is shown; 0 when it is not.
    Window waitForSettingsWindow() {
        Window window = 0;
        waitUntil([&] { return (window = shownWindow(client->display(), "Velmora")) != 0; },
                  std::chrono::milliseconds(15000));
        return window;
    }
    // Does what a person does and waits until the window shows its effect in the area: the program
    // draws only after it has laid out what the input changed, so the next click finds it in place.
    void actAndWaitForChange(Window window, const QRect& area, const std::function<void()>& act) {
        const QImage before = grabWindow(client->display(), window, area);
        ASSERT_FALSE(before.isNull());
        act();
        ASSERT_TRUE(waitUntil([&] { return grabWindow(client->display(), window, area) != before; },
                              std::chrono::milliseconds(10000)))
            << "the window did not react in (" << area.x() << "," << area.y() << " " << area.width() << "x"
            << area.height() << ")";
    }
    void clickAt(Window window, QPoint point) {
        xdotool({"mousemove", "--window", QString::number(window), QString::number(point.x()),
                 QString::number(point.y()), "click", "1"});
    }

    PrivateXServer xvfb{QStringLiteral("1280x800x24")};
    VelmoraProcess program;
    std::unique_ptr<X11TestClient> client;

private:
    QString failureShotName_;
};

} // namespace velmora::testing
