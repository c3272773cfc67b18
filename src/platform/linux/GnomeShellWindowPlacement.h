#pragma once

#include "platform/WindowPlacement.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <memory>

namespace velmora {

// Window places on GNOME Shell, from the program's own Shell extension, called on the Shell's own
// name: it says where the focused window is and where this process's windows are, and moves a window
// of this process. The Shell learns the calling process from the bus daemon, so no other program's
// window is listed, moved, or has its title read.
class GnomeShellWindowPlacement final : public WindowPlacement {
public:
    static constexpr const char* serviceName = "org.gnome.Shell";

    // Null, and the reason logged, where the extension is not enabled or is too old to tell window
    // places; made where it is only slow to answer.
    static std::unique_ptr<GnomeShellWindowPlacement> make(const QDBusConnection& sessionBus);
    explicit GnomeShellWindowPlacement(QDBusConnection sessionBus);

    QString name() const override { return QStringLiteral("GNOME Shell extension"); }
    std::optional<QRect> frontmostWindowFrame() override;
    std::optional<QRect> workArea(QPointF point) override;
    std::optional<std::vector<QRect>> ownWindowFrames() override;
    bool placeOwnWindow(const QString& title, const QRect& frame) override;

    // The frames a reply carries (a(iiii)); nothing, and that logged, where it carries anything else.
    static std::optional<std::vector<QRect>> readFrames(const QDBusMessage& reply);

private:
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) const;
    std::optional<std::vector<QRect>> frames(const QString& method, const QVariantList& arguments = {});
    // A failed call is logged once, until a call is answered again.
    void answered(const QString& method, const QDBusMessage& reply);

    QDBusConnection bus_;
    bool failing_ = false;
};

} // namespace velmora
