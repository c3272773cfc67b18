/*
 * Tests the Linux desktop services against real system state: private X servers for permissions
 * and display power, and this process's own memory maps and heap for memory pressure. The X tests
 * steer the code through the DISPLAY variable, which scoped helpers change and restore. The memory
 * tests first check the choice of page ranges on made-up text, then read /proc/self/smaps and
 * glibc's heap figures around the real calls. Cases that depend on kernel support are skipped
 * where the kernel lacks it.
 */
#include "HelperProcesses.h"

#include "platform/linux/DpmsDisplayPower.h"
#include "platform/linux/LinuxPermissions.h"
#include "platform/linux/PsiMemoryPressure.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(LinuxPermissions, AccessibilityNeedsAnXDisplayWithXTest) {
    {
        // A null value removes the variable, which must give a different reason from a display
        // that is set but cannot be opened.
        ScopedEnv noDisplay("DISPLAY", QByteArray());
        const auto status = LinuxPermissions().accessibility();
        EXPECT_FALSE(status.granted);
        EXPECT_EQ(status.missing, "no X display (DISPLAY is not set)");
    }
    {
        ScopedEnv nowhere("DISPLAY", ":87654");
        const auto status = LinuxPermissions().accessibility();
        EXPECT_FALSE(status.granted);
        EXPECT_EQ(status.missing, "cannot open the X display \":87654\"");
    }
    ScopedXvfb withXTest;
    if (!withXTest.ok()) FAIL() << "needs a private X server: " << withXTest.problem().toStdString();
    EXPECT_TRUE(LinuxPermissions().accessibility().granted);
    // The second server takes over DISPLAY while the first still runs, so the check below asks the
    // one without XTEST.
    ScopedXvfb withoutXTest({"-extension", "XTEST"});
    ASSERT_TRUE(withoutXTest.ok());
    const auto status = LinuxPermissions().accessibility();
    EXPECT_FALSE(status.granted);
    EXPECT_TRUE(status.missing.endsWith("has no XTest extension")) << status.missing.toStdString();
}

TEST(LinuxPermissions, InputMonitoringNeedsAnXDisplayWithXInput22) {
    // (Xvfb cannot run without XInput, so the missing-extension case has no test here.)
    struct Case {
        QByteArray display;
        const char* missing;
    };
    for (const Case& c : {Case{QByteArray(), "no X display (DISPLAY is not set)"},
                          Case{":87654", "cannot open the X display \":87654\""}}) {
        // Scoped to one pass of the loop, so DISPLAY is back before the private server below is
        // started.
        ScopedEnv display("DISPLAY", c.display);
        const auto status = LinuxPermissions().inputMonitoring();
        EXPECT_FALSE(status.granted) << c.missing;
        EXPECT_EQ(status.missing, c.missing);
    }
    ScopedXvfb xvfb;
    if (!xvfb.ok()) FAIL() << "needs a private X server: " << xvfb.problem().toStdString();
    LinuxPermissions permissions;
    const auto status = permissions.inputMonitoring();
    EXPECT_TRUE(status.granted) << status.missing.toStdString();
    // Opening a settings pane reports failure here even though access has just been granted.
    EXPECT_FALSE(permissions.openPrivacyPane(PrivacyPane::InputMonitoring));
}

// One object answers from one connection per display: its answers follow DISPLAY to another server and
// back, and a display that could not be opened is asked again.
TEST(LinuxPermissions, AnswersFollowTheDisplayTheyCameFrom) {
    LinuxPermissions permissions;
    {
        // The failed answer is obtained on the same object on purpose: the later checks show that
        // it was not kept.
        ScopedEnv nowhere("DISPLAY", ":87654");
        EXPECT_FALSE(permissions.accessibility().granted);
    }
    ScopedXvfb withXTest;
    if (!withXTest.ok()) FAIL() << "needs a private X server: " << withXTest.problem().toStdString();
    const QByteArray first = qgetenv("DISPLAY");
    EXPECT_TRUE(permissions.accessibility().granted) << "a display that failed before is asked again";
    EXPECT_TRUE(permissions.inputMonitoring().granted);
    {
        // Now DISPLAY names a second server. XTest is refused and XInput is granted there, so the
        // earlier grant was not reused for another display.
        ScopedXvfb withoutXTest({"-extension", "XTEST"});
        ASSERT_TRUE(withoutXTest.ok());
        EXPECT_FALSE(permissions.accessibility().granted);
        EXPECT_TRUE(permissions.inputMonitoring().granted);
    }
    // The inner server's destructor has put the old value back; without that the next check would
    // prove nothing about returning to the first display.
    ASSERT_EQ(qgetenv("DISPLAY"), first);
    EXPECT_TRUE(permissions.accessibility().granted);
}

TEST(DpmsDisplayPower, WithoutDpmsTheDisplaysReadAsAwake) {
    {
        ScopedEnv noDisplay("DISPLAY", QByteArray());
        DpmsDisplayPower power;
        EXPECT_FALSE(power.isConnected());
        EXPECT_FALSE(power.allDisplaysAsleep());
        EXPECT_EQ(power.unavailableReason(), "no X display (DISPLAY is not set)");
    }
    // The display opens this time but cannot report power states, so the result is the same as
    // without a display while the reason differs.
    ScopedXvfb xvfb; // Xvfb has no DPMS extension
    if (!xvfb.ok()) FAIL() << "needs a private X server: " << xvfb.problem().toStdString();
    DpmsDisplayPower power;
    EXPECT_FALSE(power.isConnected());
    EXPECT_FALSE(power.allDisplaysAsleep());
    EXPECT_EQ(power.unavailableReason(), "the X display has no DPMS");
    power.poll(); // nothing to read, nothing sent
}

TEST(PsiMemoryPressure, WatchesThroughKernelTriggersOrSaysWhyNot) {
    // These are the kernel's pressure triggers, with times in microseconds: 150 ms of stall within
    // a 2 s window. "some" counts time when at least one task is stalled, "full" when all non-idle
    // tasks are stalled at once.
    EXPECT_EQ(PsiMemoryPressure::triggerFor(MemoryPressureLevel::Warning), "some 150000 2000000");
    EXPECT_EQ(PsiMemoryPressure::triggerFor(MemoryPressureLevel::Critical), "full 150000 2000000");

    QString reason;
    // The callback may be empty since the watch fails at opening the file and has nothing to call.
    EXPECT_EQ(PsiMemoryPressure("/nonexistent/pressure").watch({MemoryPressureLevel::Warning}, {}, &reason),
              nullptr);
    // Just the start is compared, leaving the system's own error text open.
    EXPECT_TRUE(reason.startsWith("cannot open /nonexistent/pressure: ")) << reason.toStdString();

    if (!QFile::exists("/proc/pressure/memory")) GTEST_SKIP() << "this kernel has no /proc/pressure/memory";
    reason.clear();
    auto watch = PsiMemoryPressure().watch(
        {MemoryPressureLevel::Warning, MemoryPressureLevel::Critical}, [](MemoryPressureLevel) {}, &reason);
    // The file can exist and still refuse triggers, for example for lack of privilege, so a
    // refusal skips the test and shows the reason.
    if (!watch) GTEST_SKIP() << "the kernel refuses triggers here: " << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    watch.reset(); // closes the triggers
}

TEST(PsiMemoryPressure, WindowMemoryIsTheFilesOwnPagesOfWhatWindowsDrawWith) {
    // Fields of a mapping whose resident page is purely the file's: nothing anonymous, dirty or
    // locked. Rows that use it are decided by their header line alone.
    const QByteArray clean =
        "Rss: 4 kB\nAnonymous: 0 kB\nPrivate_Dirty: 0 kB\nLocked: 0 kB\nVmFlags: rd ex\n";
    struct Case {
        const char* header;
        QByteArray fields;
        bool dropped;
    };
    // A mapping is dropped when it is readable, not writable, has no private or locked pages and
    // belongs to a listed library, a font or the font cache. A space in the path, an upper-case
    // suffix or "(deleted)" does not prevent that. Names must match fully: libQt6WidgetsExtra
    // stays although it begins like libQt6Widgets. Damaged lines, such as a range that ends before
    // it starts or a count that is no number, leave the mapping alone.
    const Case cases[] = {
        {"7f10a000-7f10b000 r-xp 00010000 fe:01 123 /usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2", clean,
         true},
        {"7f10b000-7f10c000 r--p 00000000 fe:01 124 /usr/lib/x86_64-linux-gnu/libcmark-gfm.so.0.29.0", clean,
         true},
        {"7f10c000-7f10d000 r--p 00000000 fe:01 125 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", clean,
         true},
        {"7f10d000-7f10e000 r--s 00000000 fe:01 126 /home/ann/.fonts/Some Face.OTF", clean, true},
        {"7f10e000-7f10f000 r-xp 00000000 fe:01 127 /usr/lib/qt6/plugins/imageformats/libqsvg.so", clean,
         true},
        {"7f10f000-7f110000 r--p 00000000 fe:01 128 /usr/lib/libQt6Widgets.so.6.4.2 (deleted)", clean, true},
        {"7f11c000-7f11d000 r-xp 00000000 fe:01 132 /usr/lib/x86_64-linux-gnu/libsecret-1.so.0.0.0", clean,
         true},
        {"7f11d000-7f11e000 r-xp 00000000 fe:01 133 /usr/lib/x86_64-linux-gnu/libharfbuzz.so.0.60000.0",
         clean, true},
        {"7f11e000-7f11f000 r--p 00000000 fe:01 134 /var/cache/fontconfig/9b89f8e3dae1-le64.cache-8", clean,
         true},
        {"7f11f000-7f120000 r-xp 00000000 fe:01 135 /usr/lib/x86_64-linux-gnu/libQt6Network.so.6.4.2", clean,
         true},
        // Pages of the process's own: relocated data made read-only, a debugger's breakpoint; locked
        // pages; pages it may write.
        {"7f110000-7f111000 r--p 00020000 fe:01 123 /usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2",
         "Rss: 4 kB\nAnonymous: 4 kB\nPrivate_Dirty: 4 kB\nLocked: 0 kB\n", false},
        {"7f111000-7f112000 r-xp 00000000 fe:01 123 /usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2",
         "Rss: 8 kB\nAnonymous: 4 kB\nPrivate_Dirty: 4 kB\nLocked: 0 kB\n", false},
        {"7f112000-7f113000 r--p 00000000 fe:01 125 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "Rss: 4 kB\nAnonymous: 0 kB\nPrivate_Dirty: 0 kB\nLocked: 4 kB\n", false},
        {"7f113000-7f114000 rw-p 00020000 fe:01 123 /usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2", clean,
         false},
        {"7f114000-7f115000 ---p 00030000 fe:01 123 /usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2", clean,
         false},
        // What the input and background services run on stays.
        {"7f115000-7f116000 r-xp 00000000 fe:01 129 /usr/lib/x86_64-linux-gnu/libQt6Core.so.6.4.2", clean,
         false},
        {"7f116000-7f117000 r-xp 00000000 fe:01 130 /usr/lib/x86_64-linux-gnu/libQt6Gui.so.6.4.2", clean,
         false},
        {"7f117000-7f118000 r--p 00000000 fe:01 131 /usr/lib/x86_64-linux-gnu/libQt6WidgetsExtra.so", clean,
         false},
        {"7f118000-7f119000 r--p 00000000 00:00 0 [vvar]", clean, false},
        {"7f119000-7f11a000 r--p 00000000 00:00 0", clean, false},
        // Damaged lines.
        {"7f11b000-7f11a000 r--p 00000000 fe:01 125 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", clean,
         false},
        {"zz-7f11c000 r--p 00000000 fe:01 125 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", clean, false},
        {"7f10c000-7f10d000 r--p 00000000 fe:01 125 /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "Rss: 4 kB\nAnonymous: lots\n", false},
    };
    QByteArray whole;
    std::vector<PsiMemoryPressure::PageRange> expected;
    for (const Case& c : cases) {
        const QByteArray mapping = c.header + QByteArray("\n") + c.fields;
        // Alone, a mapping gives one range or none; the joined text below checks that neighbours
        // do not affect each other.
        EXPECT_EQ(PsiMemoryPressure::windowOnlyRanges(mapping).size(), c.dropped ? 1u : 0u) << c.header;
        whole += mapping;
        if (c.dropped) {
            // The expected range comes from the header itself: "7f10a000-7f10b000 r-xp" gives
            // 0x7f10a000 and 0x7f10b000. Adjacent ranges are expected one by one, not merged.
            const QList<QByteArray> bounds = QByteArray(c.header).split(' ').front().split('-');
            expected.push_back({bounds[0].toULongLong(nullptr, 16), bounds[1].toULongLong(nullptr, 16)});
        }
    }
    EXPECT_EQ(PsiMemoryPressure::windowOnlyRanges(whole), expected)
        << "one after the other, as the kernel lists them";
}

// Resident kilobytes of the mappings of `path` in this process.
long residentKB(const QString& path) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return -1;
    long total = 0;
    bool inMapping = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        // A mapping's header starts with its range; its fields follow, one a line.
        const QByteArray first = line.left(line.indexOf(' '));
        // A header begins with two hex numbers joined by a single dash. Field lines begin with a
        // name and a colon, so they fail this test and stay with the mapping above them.
        const bool header = first.contains('-') && first.count('-') == 1 &&
                            std::all_of(first.begin(), first.end(), [](char c) {
                                return c == '-' || std::isxdigit(static_cast<unsigned char>(c));
                            });
        // A file can have several mappings, so the flag is set anew at each header and the sizes
        // add up.
        if (header)
            inMapping = line.endsWith(QFile::encodeName(path));
        else if (inMapping && line.startsWith("Rss:"))
            total += line.mid(4).trimmed().split(' ').value(0).toLong();
    }
    return total;
}

TEST(PsiMemoryPressure, ReturningWindowMemoryUnmapsTheFontPagesTheProcessReadAndNothingElse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // 1 MiB, which is 1024 kB when fully resident. The limits of 1000 and 100 leave some slack on
    // either side.
    const QByteArray content(1 << 20, 'x');
    struct Mapped {
        QString path;
        bool written = false; // a page of its own, as relocated data has
        void* address = MAP_FAILED;
    };
    Mapped font{folder.filePath(QStringLiteral("Face.ttf"))},
        writtenFont{folder.filePath(QStringLiteral("Written.ttf")), true},
        other{folder.filePath(QStringLiteral("data.bin"))};
    for (Mapped* mapped : {&font, &writtenFont, &other}) {
        QFile file(mapped->path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // MAP_PRIVATE allows writing to a mapping of a file opened for reading: a write makes a
        // private copy of the page and does not reach the file. The mapping also outlives the file
        // handle.
        mapped->address = ::mmap(nullptr, content.size(), PROT_READ | (mapped->written ? PROT_WRITE : 0),
                                 MAP_PRIVATE, file.handle(), 0);
        ASSERT_NE(mapped->address, MAP_FAILED);
        if (mapped->written) {
            // One write gives this mapping a page that exists nowhere else. It is then made
            // read-only again, so the private page is what sets it apart from the plain font.
            static_cast<char*>(mapped->address)[0] = 'y';
            ASSERT_EQ(::mprotect(mapped->address, content.size(), PROT_READ), 0);
        }
        long sum = 0;
        // Touches every 4096-byte page to make it resident; volatile keeps the compiler from
        // dropping the reads.
        for (qsizetype offset = 0; offset < content.size(); offset += 4096)
            sum += static_cast<const volatile char*>(mapped->address)[offset];
        EXPECT_GT(sum, 0);
        EXPECT_GE(residentKB(mapped->path), 1000) << mapped->path.toStdString();
    }

    PsiMemoryPressure().returnWindowMemory();
    // Measured before the memory is touched again, because the next read brings pages back in.
    EXPECT_LT(residentKB(font.path), 100) << "the font's pages are no longer mapped";
    EXPECT_EQ(static_cast<const char*>(font.address)[content.size() - 1], 'x')
        << "and read again from the file";
    EXPECT_GE(residentKB(writtenFont.path), 1000) << "a mapping with pages of its own keeps them all";
    // Dropping the private page would lose the write, and the file's own 'x' would show up here.
    EXPECT_EQ(static_cast<const char*>(writtenFont.address)[0], 'y');
    EXPECT_GE(residentKB(other.path), 1000) << "other files stay";
    for (Mapped* mapped : {&font, &writtenFont, &other})
        ::munmap(mapped->address, content.size());
}

#if !defined(__SANITIZE_ADDRESS__)
// Whether a mapping of the main heap may take transparent huge pages.
bool heapTakesHugePages() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return false;
    // Matches the address range that starts each mapping, so that the heap flag changes at headers
    // and not at the field lines between them.
    const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    bool inHeap = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (header.match(QString::fromLatin1(line)).hasMatch()) inHeap = line.endsWith("[heap]");
        // The kernel writes 1 here for a mapping that can take huge pages. Where the field does
        // not exist, the result is false.
        if (inHeap && line.startsWith("THPeligible:") && line.trimmed().endsWith('1')) return true;
    }
    return false;
}
#endif

// A reserve grows the main heap once for the whole load, marks the room for large pages where the kernel
// offers them, and the room goes back once the load is over.
TEST(PsiMemoryPressure, AReserveGrowsTheHeapOnceForTheWholeLoad) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator replaces glibc's heap";
#else
    constexpr std::size_t room = std::size_t(16) << 20;
    constexpr std::size_t rowSize = 512;
    PsiMemoryPressure memory;
    // keepcost is the free space at the top of glibc's main heap, the part that could be handed
    // back to the system.
    const std::size_t topBefore = ::mallinfo2().keepcost;
    // Joined before measuring, so the call has finished. A reserve made from this thread would
    // have added about 16 MiB to the top, and half of that is the limit.
    std::thread([&] { memory.reserveHeap(room); }).join();
    EXPECT_LT(::mallinfo2().keepcost, topBefore + room / 2) << "only the main thread's heap takes a reserve";

    std::vector<void*> rows;
    // The vector's storage is allocated before the reserve, with room for 8 MiB / 512 = 16384
    // pointers. Filling it later needs no allocation of its own and cannot disturb the heap
    // measurements.
    rows.reserve(room / 2 / rowSize);
    memory.reserveHeap(room);
    EXPECT_GE(::mallinfo2().keepcost, room);
    // The current end of the heap. If it is unchanged after the allocations, all rows came out of
    // the reserved room.
    const void* end = ::sbrk(0);
    while (rows.size() < rows.capacity())
        rows.push_back(std::malloc(rowSize));
    EXPECT_EQ(::sbrk(0), end) << "half the room allocated, and the heap did not grow again";
    QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    // The setting in use stands in brackets, so "[never]" means the kernel offers no huge pages
    // and there is nothing to check.
    if (thp.open(QIODevice::ReadOnly) && !thp.readAll().contains("[never]")) {
        EXPECT_TRUE(heapTakesHugePages());
    }

    // The rows lie in the reserved room, so they must be freed before the top of the heap can
    // shrink.
    for (void* row : rows)
        std::free(row);
    // The reserve is ended first and the free memory returned after it; the check then wants less
    // than 1 MiB left at the top, from 16 MiB reserved.
    memory.endHeapReserve();
    memory.returnFreedMemory();
    EXPECT_LT(::mallinfo2().keepcost, std::size_t(1) << 20) << "the room went back";
#endif
}

} // namespace
