#pragma once

#include "actions/SystemSettingType.h"
#include "ui/kit/SettingsFields.h"

#include <QAbstractButton>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velmora {

// The name and path of a desktop entry, as the open-application action stores them.
struct DesktopApplication {
    QString path;
    QString name;
};
// Reads the entry's Name= (the file name without extension when it has none).
DesktopApplication desktopApplication(const QString& path);

// What the action editors ask of the desktop; the Mouse page's services answer both.
class ActionEditorChoices {
public:
    virtual ~ActionEditorChoices() = default;
    // The application chooser; a desktop entry's path, nothing when cancelled.
    virtual std::optional<QString> chooseApplication() = 0;
    // The user's Shortcuts; throws when they cannot be listed.
    virtual QCoro::Task<QStringList> listShortcuts() = 0;
    // Why this session cannot carry the system action out (shown disabled with it); nothing when it can.
    virtual std::optional<QString> systemActionUnavailableReason(SystemSettingType type) = 0;
    // Why the user's Shortcuts cannot be run here (no Shortcuts tool); nothing when they can.
    virtual std::optional<QString> shortcutsUnavailableReason() = 0;
};

// One bordered button showing the chosen application with its icon, or a placeholder; pressing it
// opens the chooser, once at a time.
class AppPickerInlineButton final : public QAbstractButton {
    Q_OBJECT
public:
    AppPickerInlineButton(QString appPath, QString appName, ActionEditorChoices& choices,
                          std::function<void(const QString& path, const QString& name)> onSelect,
                          QWidget* parent = nullptr);
    bool isPanelOpen() const { return panelOpen_; }
    QSize sizeHint() const override { return {160, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void open();

    QString appPath_;
    QString appName_;
    ActionEditorChoices& choices_;
    std::function<void(const QString&, const QString&)> onSelect_;
    bool panelOpen_ = false;
};

// A menu field of the user's Shortcuts, read once in the background the first time it is shown.
class ShortcutsPickerView final : public SettingsMenuField {
    Q_OBJECT
public:
    ShortcutsPickerView(QString shortcutName, std::function<void(const QString&)> onSelect,
                        ActionEditorChoices& choices, QWidget* parent = nullptr);
    void loadShortcutsIfNeeded();
    // What the owner holds now; the field and the check mark follow it.
    void setShortcutName(const QString& name);
    bool isLoading() const { return loading_; }
    bool hasLoaded() const { return loaded_; }
    const QStringList& shortcuts() const { return shortcuts_; }
    QString fieldText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<void> load();
    void rebuild();

    QString shortcutName_;
    std::function<void(const QString&)> onSelect_;
    ActionEditorChoices& choices_;
    bool loading_ = false;
    bool loaded_ = false;
    QStringList shortcuts_;
};

} // namespace velmora
