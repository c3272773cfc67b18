#pragma once

#include "platform/InputSourceSelector.h"

#include <QDBusConnection>

namespace velmora {

// Fcitx 5: the input methods of its current group (keyboard layouts are its "keyboard-*" entries),
// through its controller (org.fcitx.Fcitx5 /controller). Ids are "fcitx:" + the method's name.
class FcitxInputSourceSelector final : public InputSourceSelector {
public:
    static constexpr const char* service = "org.fcitx.Fcitx5";

    explicit FcitxInputSourceSelector(QDBusConnection bus = QDBusConnection::sessionBus());

    bool isAvailable() const;

    std::vector<InputSourceInfo> keyboardInputSources() override;
    int select(const QString& id) override;
    std::optional<QString> currentSourceID() override;
    QString backendName() const override { return QStringLiteral("Fcitx 5"); }

private:
    QDBusConnection bus_;
};

} // namespace velmora
