#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>

namespace velmora {

enum class MemoryPressureLevel { Warning, Critical };
inline QString toString(MemoryPressureLevel level) {
    return level == MemoryPressureLevel::Warning ? QStringLiteral("warning") : QStringLiteral("critical");
}

// A running watch of the system's memory pressure; destroying it stops the watch.
class MemoryPressureSubscription {
public:
    virtual ~MemoryPressureSubscription() = default;
};

// System memory-pressure events. The handler may be called on any thread.
class MemoryPressure {
public:
    using Handler = std::function<void(MemoryPressureLevel)>;
    virtual ~MemoryPressure() = default;
    // Nothing when the system cannot report pressure; `reason` then says why.
    virtual std::unique_ptr<MemoryPressureSubscription> watch(const std::set<MemoryPressureLevel>& levels,
                                                              Handler handler, QString* reason) = 0;
    // Gives the heap's free pages back to the system (after a large structure, a window, was dropped).
    virtual void returnFreedMemory() = 0;
    // After a window went: the heap's free pages, and the pages of what only windows use (the widget
    // libraries, the Markdown renderer, fonts, the key store's and OpenGL libraries), mapped again when a
    // window next opens.
    virtual void returnWindowMemory() = 0;
    // Before a load about to allocate about `bytes` on the main thread: its heap takes that room at
    // once, in large pages where the system offers them, and keeps it until endHeapReserve(). A heap
    // grown page by page takes a fault for every page, which for thousands of rows costs more than
    // reading them.
    virtual void reserveHeap(std::size_t bytes) = 0;
    // The heap grows and shrinks in small steps again; room the load left unused goes back with later
    // frees.
    virtual void endHeapReserve() = 0;
};

} // namespace velmora
