#pragma once

#include "platform/WindowPlacement.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QElapsedTimer>

#include <cstdint>
#include <memory>

class QTemporaryFile;

namespace velmora {

// One of this program's windows as KWin reports it.
struct KWinOwnWindow {
    QString title;
    QRect frame;
    bool operator==(const KWinOwnWindow&) const = default;
};

// A screen as KWin reports it, and the part of it KWin leaves to windows (less the panels' struts).
struct KWinScreenArea {
    QRect screen, area;
    bool operator==(const KWinScreenArea&) const = default;
};

// What a report of the places script says: the focused window's client area (none when no window is
// focused or it is one of this program's), this program's windows and the screens' work areas;
// nothing when it is malformed.
struct KWinWindowPlaces {
    std::optional<QRect> focused;
    std::vector<KWinOwnWindow> own;
    std::vector<KWinScreenArea> areas;
};
std::optional<KWinWindowPlaces> readKWinWindowPlaces(const QString& focused, const QString& own,
                                                     const QString& areas);

// Window places on KDE Plasma: a KWin script, loaded through KWin's scripting service, reports the
// focused window's client area, this program's windows (with their titles: other windows' titles
// never leave KWin) and each screen's work area whenever they change; a one-off script moves a window
// of this program. Only calls from KWin itself are taken. The scripts are unloaded when the placement
// goes.
class KWinWindowPlacement final : public QDBusVirtualObject, public WindowPlacement {
    Q_OBJECT
public:
    static constexpr const char* objectPath = "/app/velmora/KWinWindowPlaces";
    static constexpr const char* interfaceName = "app.velmora.KWinWindowPlaces";
    static constexpr const char* pluginName = "velmora-window-places";

    // `scriptFolder`: where the scripts are written for KWin to read; the runtime folder when empty.
    KWinWindowPlacement(QDBusConnection sessionBus, std::int64_t ownProcessID, QString scriptFolder = {});
    ~KWinWindowPlacement() override;

    // Whether KWin runs the places script.
    bool isWorking() const { return loaded_; }
    // Unloads the places script from KWin; also done on quit and on destruction.
    void unload();

    QString name() const override { return QStringLiteral("KWin script"); }
    std::optional<QRect> frontmostWindowFrame() override;
    std::optional<QRect> workArea(QPointF point) override;
    std::optional<std::vector<QRect>> ownWindowFrames() override;
    bool placeOwnWindow(const QString& title, const QRect& frame) override;

    // The scripts' texts, calling `service` back.
    static QString placesScript(const QString& service, std::int64_t ownProcessID);
    static QString placeScript(std::int64_t ownProcessID, const QString& title, const QRect& frame);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    bool runScript(const QString& text, const QString& plugin, std::unique_ptr<QTemporaryFile>& file);

    QDBusConnection bus_;
    std::int64_t ownProcessID_;
    QString scriptFolder_;
    QString kwinOwner_;
    std::unique_ptr<QTemporaryFile> placesFile_;
    bool registered_ = false;
    bool loaded_ = false;
    std::optional<KWinWindowPlaces> places_;
    QElapsedTimer lastMove_;
    int moves_ = 0;
};

} // namespace velmora
