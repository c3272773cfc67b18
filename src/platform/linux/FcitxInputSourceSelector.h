#pragma once

#include "platform/InputSourceSelector.h"

#include <QDBusConnection>

#include <memory>

namespace velmora {

class DBusChangeNotice;

// Fcitx 5: the input methods of its current group (keyboard layouts are its "keyboard-*" entries),
// through its controller (org.fcitx.Fcitx5 /controller). Ids are "fcitx:" + the method's name.
class FcitxInputSourceSelector final : public InputSourceSelector {
public:
    static constexpr const char* service = "org.fcitx.Fcitx5";

    explicit FcitxInputSourceSelector(QDBusConnection bus = QDBusConnection::sessionBus());
    ~FcitxInputSourceSelector() override;

    bool isAvailable() const;

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    // Calls the observer when the desktop announces a change (see the .cpp for which signals).
    void observeSourcesChanged(std::function<void()> observer) override;
    QString backendName() const override { return QStringLiteral("Fcitx 5"); }

private:
    QDBusConnection bus_;
    std::unique_ptr<DBusChangeNotice> notice_;
};

} // namespace velmora
