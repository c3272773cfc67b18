#pragma once

#include "platform/MemoryPressure.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace velmora {

// Memory pressure from the kernel's pressure-stall information: one trigger per level on
// /proc/pressure/memory, woken by the kernel (no polling). Warning: some task stalled on memory
// for 150 ms within 2 s; critical: every task stalled for 150 ms within 2 s. Windows are whole
// multiples of 2 s, the only ones the kernel allows unprivileged users.
class PsiMemoryPressure final : public MemoryPressure {
public:
    explicit PsiMemoryPressure(QString pressureFile = QStringLiteral("/proc/pressure/memory"));

    std::unique_ptr<MemoryPressureSubscription> watch(const std::set<MemoryPressureLevel>& levels,
                                                      Handler handler, QString* reason) override;
    void returnFreedMemory() override;
    // Drops this process's mappings of the window-only files' pages (MADV_DONTNEED), where every page
    // mapped is the file's own.
    void returnWindowMemory() override;
    // Grows glibc's main heap (the main thread's) by taking its top in blocks larger than its free
    // chunks, with M_TOP_PAD set to the room asked, and marks the room for transparent huge pages. Nothing on
    // another thread, or where the heap is not glibc's.
    void reserveHeap(std::size_t bytes) override;
    void endHeapReserve() override;

    static QByteArray triggerFor(MemoryPressureLevel level);

    struct PageRange {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        bool operator==(const PageRange&) const = default;
    };
    // The ranges returnWindowMemory drops, from a process's detailed memory map (/proc/<pid>/smaps).
    static std::vector<PageRange> windowOnlyRanges(const QByteArray& smaps);

private:
    QString pressureFile_;
};

} // namespace velmora
