#pragma once

#include "platform/InputSourceSelector.h"

#include <QDBusConnection>

#include <memory>

namespace velmora {

class DBusChangeNotice;

// KDE Plasma: the layouts of its keyboard service (org.kde.keyboard /Layouts), selected by position.
class KdeInputSourceSelector final : public InputSourceSelector {
public:
    static constexpr const char* service = "org.kde.keyboard";

    explicit KdeInputSourceSelector(QDBusConnection bus = QDBusConnection::sessionBus());
    ~KdeInputSourceSelector() override;

    // Whether the service answers on the bus.
    bool isAvailable() const;

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    // Calls the observer when the desktop announces a change (see the .cpp for which signals).
    void observeSourcesChanged(std::function<void()> observer) override;
    QString backendName() const override { return QStringLiteral("KDE keyboard layouts"); }

private:
    struct Layout {
        QString id;
        QString name;
    };
    std::optional<std::vector<Layout>> layouts() const; // by position; nothing when the call failed

    QDBusConnection bus_;
    std::unique_ptr<DBusChangeNotice> notice_;
};

} // namespace velmora
