#pragma once

#include "platform/linux/HeldInputLedger.h"

#include <QString>

#include <mutex>
#include <set>

namespace velmora {

// The ledger as a small owner-only file in the session's runtime folder, rewritten atomically on every
// change (write a temporary file, rename it over) and removed when nothing is held. The runtime folder
// goes with the session, so a record never outlives the server it was made on by more than one login.
class RuntimeFileHeldInputLedger final : public HeldInputLedger {
public:
    // One file per posting device, e.g. "x11-0" for the X server of display :0.
    explicit RuntimeFileHeldInputLedger(QString filePath);
    static QString pathFor(const QString& deviceName);

    void notePosted(HeldInput input, bool down) override;
    std::vector<HeldInput> held() const override;
    std::vector<HeldInput> takeLeftovers() override;

    // The entries in a ledger file's text; unreadable lines are skipped. `writer` gets the process id
    // the file names (0 when none).
    static std::vector<HeldInput> parse(const QByteArray& text, qint64* writer = nullptr);

private:
    void writeLocked();

    QString filePath_;
    mutable std::mutex mutex_;
    std::set<HeldInput> held_;
    bool leftoversTaken_ = false;
};

} // namespace velmora
