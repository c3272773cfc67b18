#pragma once

#include "platform/PrimarySelection.h"
#include "platform/linux/X11Connection.h"

#include <chrono>

namespace velmora {

// X11's PRIMARY, read on a connection of its own. Qt's read waits up to five seconds for an owner
// that does not answer (a browser busy with its accessible tree), with the event loop and so a quit
// held up all along; this read gives up at its bound, and at once when SIGINT or SIGTERM came. The
// selection our own windows hold is read through Qt, which answers it without the server.
// Main thread only.
class X11PrimarySelection final : public PrimarySelection {
public:
    static constexpr std::chrono::milliseconds defaultBound{5000};

    // `displayName`: the display DISPLAY names when empty.
    explicit X11PrimarySelection(const QByteArray& displayName = {},
                                 std::chrono::milliseconds bound = defaultBound);
    ~X11PrimarySelection() override;
    X11PrimarySelection(const X11PrimarySelection&) = delete;
    X11PrimarySelection& operator=(const X11PrimarySelection&) = delete;

    bool isSupported() const override;
    std::optional<QString> text() const override;

private:
    enum class Answer { text, refused, none };
    Answer convert(X11Atom target, QByteArray& bytes) const;
    bool waitForEvent(int type, XEvent& event) const;
    X11Window requestor() const;

    mutable X11LazyDisplay display_;
    mutable X11Window window_ = 0;
    std::chrono::milliseconds bound_;
    mutable std::chrono::steady_clock::time_point deadline_;
};

} // namespace velmora
