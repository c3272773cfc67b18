#include "app/MousePageServicesAdapter.h"
#include "mouse_input/MouseEventMonitor.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace velmora;

// Button identification hears the monitor's raw presses on the main thread, wherever they come from,
// and only while its hooks are installed.
TEST(MousePageServicesAdapterHooks, RawPressesReachTheHookOnTheMainThreadUntilRemoved) {
    MousePageServicesAdapter adapter;
    std::vector<std::pair<std::int16_t, bool>> heard;
    std::vector<bool> onMainThread;
    IdentificationHooks hooks;
    hooks.button = [&](std::int16_t button, const QString& deviceID, bool isDown) {
        EXPECT_EQ(deviceID, "mouse:1");
        heard.emplace_back(button, isDown);
        onMainThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
    };
    adapter.setIdentificationHooks(hooks);
    auto& sink = MouseEventMonitor::shared().identificationButtonSink;
    ASSERT_TRUE(sink);
    sink(3, QStringLiteral("mouse:1"), true);
    EXPECT_EQ(heard.size(), 1u) << "on the main thread the press arrives at once";
    std::thread([&] { sink(4, QStringLiteral("mouse:1"), false); }).join();
    EXPECT_EQ(heard.size(), 1u);
    QCoreApplication::processEvents();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], (std::pair<std::int16_t, bool>{4, false}));
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));

    adapter.setIdentificationHooks({});
    EXPECT_FALSE(MouseEventMonitor::shared().identificationButtonSink);
}
