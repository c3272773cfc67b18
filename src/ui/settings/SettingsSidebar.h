#pragma once

#include "ui/settings/SettingsPage.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

// One page button of the sidebar: a 40 x 40 square with the page's symbol.
class SettingsSidebarButton : public QAbstractButton {
    Q_OBJECT
public:
    SettingsSidebarButton(SettingsPage page, bool isSelected, QWidget* parent = nullptr);
    SettingsPage page() const { return page_; }
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsPage page_;
    bool selected_;
};

// The 56 px icon column: logo, one button per page, version footer. A click calls `onSelect` with the
// page (empty: nothing happens).
class SettingsSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 56;
    SettingsSidebar(SettingsPage selection, std::function<void(SettingsPage)> onSelect,
                    std::optional<QString> appVersion, std::optional<QString> buildNumber,
                    QWidget* parent = nullptr);
    QList<SettingsSidebarButton*> buttons() const;
    QString footerToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
