#pragma once

#include "platform/MemoryPressure.h"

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

    static QByteArray triggerFor(MemoryPressureLevel level);

private:
    QString pressureFile_;
};

} // namespace velmora
