#pragma once

#include "platform/InputSourceSelector.h"

#include <QDBusConnection>

#include <memory>

#include <atomic>

namespace velmora {

class DBusChangeNotice;

// GNOME: the sources of its "org.gnome.desktop.input-sources" settings (layouts and IBus engines),
// read through the desktop's settings portal; the current one is the first of "mru-sources", which
// GNOME Shell keeps. The Shell offers other programs no way to select a source: select() reports
// that as unsupported, never as success.
class GnomeInputSourceSelector final : public InputSourceSelector {
public:
    static constexpr int statusUnsupported = -4;

    explicit GnomeInputSourceSelector(QDBusConnection bus = QDBusConnection::sessionBus());
    ~GnomeInputSourceSelector() override;

    // Whether the settings portal gives the GNOME input-source list.
    bool isAvailable() const;

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    std::optional<QString> selectionUnavailableReason() const override;
    // Calls the observer when the desktop announces a change (see the .cpp for which signals).
    void observeSourcesChanged(std::function<void()> observer) override;
    QString backendName() const override { return QStringLiteral("GNOME input sources"); }

private:
    QDBusConnection bus_;
    std::unique_ptr<DBusChangeNotice> notice_;
    std::atomic<bool> toldUnsupported_ = false;
};

} // namespace velmora
