#pragma once

#include "ui/settings/SettingsWindowCoordinator.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace velmora {

class SettingsDraftCoordinator;
class SettingsServices;
class SettingsShellView;
class SettingsSmallButton;
class ThemedLabel;
class UserDefaults;

// The settings window: a toolbar strip with the Pause/Resume button of the master switch over the
// shell. Closing it never asks and never destroys it; its coordinator decides when it goes.
class SettingsWindow : public QWidget, public SettingsWindowSurface {
    Q_OBJECT
public:
    static constexpr const char* frameKey = "VelmoraSettingsWindow";
    static constexpr int contentWidth = 880;
    static constexpr int contentHeight = 500;
    static constexpr int minimumFrameHeight = 544;
    static constexpr int toolbarHeight = 44;

    SettingsWindow(SettingsServices& services, SettingsDraftCoordinator& drafts, UserDefaults& defaults,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    void makeKeyAndOrderFront() override;
    void close() override;
    void setOnWillClose(std::function<void()> onWillClose) override { onWillClose_ = std::move(onWillClose); }

    SettingsShellView* shell() const { return shell_; }
    SettingsSmallButton* enabledButton() const { return enabledButton_; }
    // Brings the Pause/Resume button into line with the master switch.
    void updateEnabledButton();
    // The first control of the page's view that the keyboard reaches; null when it has none.
    static QWidget* firstControl(QWidget* root);
    // `frame` moved to lie whole on one of `screens` (their available areas): it stays where it is when
    // one holds it, else it goes onto the screen it overlaps most, or the nearest one.
    static QRect frameOnScreens(const QRect& frame, const std::vector<QRect>& screens);
    // Why changes are not kept now, shown over the pages; empty when they are.
    QString storageNotice() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rememberFocus(QWidget* now);
    void returnFocusToPage();

    void restoreFrame();
    void saveFrame();
    void placeOnVisibleScreen();
    void updateStorageNotice();

    SettingsServices& services_;
    SettingsDraftCoordinator& drafts_;
    UserDefaults& defaults_;
    SettingsShellView* shell_ = nullptr;
    SettingsSmallButton* enabledButton_ = nullptr;
    ThemedLabel* storageNotice_ = nullptr;
    QString settingsWriteProblem_; // the last failed write of the settings file, in the user's words
    std::function<void()> onWillClose_;
    bool programmaticClose_ = false;
    // The focused control inside the shell and its ancestors, nearest first.
    std::vector<QPointer<QWidget>> focusTrail_;
    bool tabbing_ = false; // a Tab or Shift-Tab of the user's is being handled
    QMetaObject::Connection focusWatch_;
};

} // namespace velmora
