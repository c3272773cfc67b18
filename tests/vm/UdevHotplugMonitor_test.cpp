#include "KernelInput.h"

#include "platform/linux/UdevHotplugMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <set>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;

namespace {

// Inodes of this process's sockets that listen to udev's events (netlink's kobject-uevent family,
// joined to the group udevd sends on).
std::set<QString> udevListeningSockets() {
    std::set<QString> ours;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.contains(QStringLiteral("socket:[")))
            ours.insert(target.section(QLatin1Char('['), 1).chopped(1));
    }
    std::set<QString> listening;
    QFile table(QStringLiteral("/proc/net/netlink"));
    if (!table.open(QIODevice::ReadOnly)) return listening;
    const QStringList lines = QString::fromLatin1(table.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(1)) {
        // sk Eth Pid Groups Rmem Wmem Dump Locks Drops Inode
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 10 || f[1] != QLatin1String("15")) continue;
        const bool udevGroup = f[3].toULongLong(nullptr, 16) & 2;
        if (udevGroup && ours.count(f[9])) listening.insert(f[9]);
    }
    return listening;
}

} // namespace

// A caller lists the devices right after starting the watch: a mouse plugged in between must be heard
// of, so the watch is listening by the time start() returns.
TEST(UdevHotplugMonitorOnTheKernel, ListensWhenStartReturnsAndHearsAMousePluggedRightThen) {
    const auto before = udevListeningSockets();
    std::atomic<int> changes{0};
    std::atomic<bool> unavailable{false};
    UdevHotplugMonitor monitor;
    monitor.start(
        "input", /*deviceNodesOnly=*/true, [&] { ++changes; }, [&] { unavailable = true; });
    const auto after = udevListeningSockets();
    EXPECT_EQ(after.size(), before.size() + 1) << "no udev listener bound when start() returned";

    UinputMouse mouse(QStringLiteral("Acme Hotplug Mouse"), 0x1234, 0x5681);
    ASSERT_TRUE(mouse.ok()) << mouse.problem().toStdString();
    EXPECT_TRUE(pollUntil([&] { return changes > 0; }, Milliseconds(10000)));
    EXPECT_FALSE(unavailable);

    monitor.stop();
    EXPECT_EQ(udevListeningSockets(), before);
}
