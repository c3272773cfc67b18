#pragma once

#include "actions/ActionExecutable.h"

#include <QStringList>

#include <memory>

namespace velmora {

// The action of type siriShortcut: runs one of the user's shortcuts through the Shortcuts tool.
// Stored as {"shortcutName":...}.
struct ShortcutsAction final : public ActionExecutable {
    explicit ShortcutsAction(QString shortcutName) : shortcutName(std::move(shortcutName)) {}

    QString shortcutName; // exactly as the Shortcuts application lists it

    QString displayName() const override { return shortcutName; }
    QString icon() const override { return QStringLiteral("sparkles"); }
    // Waits for the tool without blocking the main thread; failures throw ActionError.
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return !shortcutName.isEmpty(); }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<ShortcutsAction> fromJSONString(const QString& json);
    // The user's shortcuts for the editors' picker.
    static QCoro::Task<QStringList> fetchAvailableShortcuts();
};

} // namespace velmora
