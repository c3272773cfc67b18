#include "platform/linux/PsiMemoryPressure.h"

#include "core/AppLog.h"

#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <optional>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {

// One open trigger: the kernel flags the descriptor as exceptional (POLLPRI) when it fires.
class PsiTrigger {
public:
    PsiTrigger(int fd, MemoryPressureLevel level, const MemoryPressure::Handler& handler)
        : fd_(fd), notifier_(fd, QSocketNotifier::Exception) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_,
                         [level, handler] { handler(level); });
    }
    ~PsiTrigger() {
        notifier_.setEnabled(false);
        ::close(fd_);
    }

private:
    int fd_;
    QSocketNotifier notifier_;
};

class PsiSubscription final : public MemoryPressureSubscription {
public:
    std::vector<std::unique_ptr<PsiTrigger>> triggers;
};

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What only windows draw with (text is shaped, rasterised and found through fontconfig's caches, and
// pictures decoded, only for them), what reading the assistant's key from the Secret Service loads (the
// settings window and the panel read it), what only the assistant's and the account's requests run on
// (Qt Network and the Kerberos, proxy and keychain libraries it brings), and the OpenGL stack Qt's Wayland
// plugin loads where it draws window frames itself (only to set up; the windows draw in software). The input
// and background services never read these.
bool isWindowOnlyFile(QByteArrayView path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArrayView name = path.sliced(slash + 1);
    for (const char* library : {"libQt6Widgets.so",
                                "libQt6Svg.so",
                                "libQt6SvgWidgets.so",
                                "libcmark-gfm",
                                "libsecret-1.so",
                                "libgio-2.0.so",
                                "libgobject-2.0.so",
                                "libgcrypt.so",
                                "libQt6OpenGL.so",
                                "libQt6WaylandEglClientHwIntegration.so",
                                "libEGL_mesa.so",
                                "libglapi.so",
                                "libgallium",
                                "libLLVM",
                                "libz3.so",
                                "libharfbuzz.so",
                                "libfreetype.so",
                                "libfontconfig.so",
                                "libpng16.so",
                                "libQt6Network.so",
                                "libQCoro6Network.so",
                                "libkrb5.so",
                                "libkrb5support.so",
                                "libgssapi_krb5.so",
                                "libk5crypto.so",
                                "libproxy.so",
                                "libqt6keychain.so"})
        if (name.startsWith(library)) return true;
    if (path.contains("/fontconfig/") && name.contains(".cache-")) return true;
    if (name.endsWith("_dri.so")) return true;
    for (const char* pluginFolder :
         {"/imageformats/", "/iconengines/", "/wayland-graphics-integration-client/"})
        if (path.contains(pluginFolder)) return true;
    const QByteArray lower = name.toByteArray().toLower();
    for (const char* font : {".ttf", ".otf", ".ttc", ".pfb", ".pfa", ".pcf", ".pcf.gz", ".woff", ".woff2"})
        if (lower.endsWith(font)) return true;
    return false;
}

} // namespace

PsiMemoryPressure::PsiMemoryPressure(QString pressureFile) : pressureFile_(std::move(pressureFile)) {}

QByteArray PsiMemoryPressure::triggerFor(MemoryPressureLevel level) {
    return level == MemoryPressureLevel::Warning ? QByteArrayLiteral("some 150000 2000000")
                                                 : QByteArrayLiteral("full 150000 2000000");
}

std::unique_ptr<MemoryPressureSubscription>
PsiMemoryPressure::watch(const std::set<MemoryPressureLevel>& levels, Handler handler, QString* reason) {
    auto subscription = std::make_unique<PsiSubscription>();
    const QByteArray path = QFile::encodeName(pressureFile_);
    for (const auto level : levels) {
        const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (reason) *reason = QStringLiteral("cannot open %1: %2").arg(pressureFile_, errnoText(errno));
            return nullptr;
        }
        const QByteArray trigger = triggerFor(level);
        // The kernel wants the terminating NUL written with the trigger.
        if (::write(fd, trigger.constData(), trigger.size() + 1) < 0) {
            const int error = errno;
            ::close(fd);
            if (reason)
                *reason = QStringLiteral("the kernel refused a pressure trigger on %1: %2")
                              .arg(pressureFile_, errnoText(error));
            return nullptr;
        }
        subscription->triggers.push_back(std::make_unique<PsiTrigger>(fd, level, handler));
    }
    return subscription;
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
namespace {
// glibc's own pad and first mmap threshold: what its heap takes beyond a request when it grows, and the
// size from which a block is mapped on its own.
constexpr int glibcTopPad = 128 * 1024;
constexpr int glibcMmapThreshold = 128 * 1024;
// glibc's largest mmap threshold; blocks of half of it then always come from the heap.
constexpr int largestMmapThreshold = 32 * 1024 * 1024;
constexpr std::size_t largestBite = largestMmapThreshold / 2;
constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
} // namespace

void PsiMemoryPressure::reserveHeap(std::size_t bytes) {
    if (bytes == 0 || ::getpid() != pid_t(::syscall(SYS_gettid))) return;
    // The heap's next growth takes the whole room, and a free keeps that much on top meanwhile.
    ::mallopt(M_TOP_PAD, int(std::min<std::size_t>(bytes, INT_MAX)));
    ::mallopt(M_MMAP_THRESHOLD, largestMmapThreshold);
    // Blocks too large for the free chunks inside the heap take the top, until it grows past the room;
    // given back, they join the top again.
    const std::size_t bite = std::min(bytes, largestBite);
    std::vector<void*> bites;
    for (std::size_t i = 0; i < bytes / bite + 8 && ::mallinfo2().keepcost < bytes; ++i)
        bites.push_back(std::malloc(bite));
    for (void* taken : bites)
        std::free(taken);
    // The top is the end of the main heap, below the program break.
    const std::size_t top = ::mallinfo2().keepcost;
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (top == 0 || end == std::uintptr_t(-1) || top > end) return;
    const std::uintptr_t first = (end - top + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = std::min(end, first + bytes) & ~(hugePage - 1);
    // One fault per large page instead of one per page; the kernel ignores this without huge pages.
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void PsiMemoryPressure::endHeapReserve() {
    if (::getpid() != pid_t(::syscall(SYS_gettid))) return;
    ::mallopt(M_TOP_PAD, glibcTopPad);
    ::mallopt(M_MMAP_THRESHOLD, glibcMmapThreshold);
}
#else
// The sanitizer's allocator replaces glibc's heap.
void PsiMemoryPressure::reserveHeap(std::size_t) {}
void PsiMemoryPressure::endHeapReserve() {}
#endif

// glibc keeps freed heap pages mapped until told otherwise.
void PsiMemoryPressure::returnFreedMemory() {
    ::malloc_trim(0);
}

std::vector<PsiMemoryPressure::PageRange> PsiMemoryPressure::windowOnlyRanges(const QByteArray& smaps) {
    std::vector<PageRange> ranges;
    std::optional<PageRange> candidate; // the mapping being read, while it may still be dropped
    const auto close = [&] {
        if (candidate) ranges.push_back(*candidate);
        candidate.reset();
    };
    for (const QByteArray& line : smaps.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        const qsizetype space = line.indexOf(' ');
        if (colon > 0 && (space < 0 || colon < space)) {
            // A field of the mapping: one with pages of its own (relocated data, a debugger's
            // breakpoint) or locked ones keeps its pages, which the file could not give back.
            if (!candidate) continue;
            const QByteArray name = line.left(colon);
            if (name != "Anonymous" && name != "Locked") continue;
            bool ok = false;
            const qlonglong kilobytes = line.mid(colon + 1).trimmed().split(' ').value(0).toLongLong(&ok);
            if (!ok || kilobytes != 0) candidate.reset();
            continue;
        }
        close();
        // start-end perms offset device inode path
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6) continue;
        // Only mappings the process cannot write: their pages are always the file's.
        if (fields[1].size() < 2 || fields[1][0] != 'r' || fields[1][1] == 'w') continue;
        // A file deleted since (an upgrade replaced it) is named with " (deleted)" after its path.
        QByteArray path = fields.mid(5).join(' ');
        if (path.endsWith(" (deleted)")) path.chop(10);
        if (!path.startsWith('/') || !isWindowOnlyFile(path)) continue;
        const QList<QByteArray> bounds = fields[0].split('-');
        bool startOk = false, endOk = false;
        const PageRange range{bounds.value(0).toULongLong(&startOk, 16),
                              bounds.value(1).toULongLong(&endOk, 16)};
        if (bounds.size() != 2 || !startOk || !endOk || range.end <= range.start) continue;
        candidate = range;
    }
    close();
    return ranges;
}

void PsiMemoryPressure::returnWindowMemory() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (smaps.open(QIODevice::ReadOnly)) {
        // Unmapped from this process only: the pages stay in the page cache, where the system frees
        // them first when it needs memory, and a window opening again maps them back from there.
        for (const PageRange& range : windowOnlyRanges(smaps.readAll()))
            ::madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED);
    } else {
        logWarning(QStringLiteral("Window pages stay mapped: cannot read /proc/self/smaps: ") +
                   smaps.errorString());
    }
    // Last: reading the map left freed heap too.
    returnFreedMemory();
}

} // namespace velmora
