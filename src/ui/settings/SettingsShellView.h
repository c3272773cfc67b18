#pragma once

#include "ui/settings/SettingsPage.h"

#include <QWidget>

#include <functional>
#include <map>

namespace velmora {

class SettingsDraftCoordinator;
class SettingsServices;
class SettingsSidebar;

// Builds the view of one page; a page's own issue registers its builder, the rest show a placeholder.
using SettingsPageBuilder = std::function<QWidget*(SettingsServices&, SettingsDraftCoordinator&)>;

// The window's content: the icon sidebar and the selected page beside it. A page switch discards any
// open edit without asking and builds the new page afresh.
class SettingsShellView : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumWidth = 880;
    static constexpr int minimumHeight = 500;

    SettingsShellView(SettingsServices& services, SettingsDraftCoordinator& drafts,
                      QWidget* parent = nullptr);

    static void registerPage(SettingsPage page, SettingsPageBuilder builder);

    // The sidebar's action.
    void selectPage(SettingsPage page);
    SettingsPage selectedPage() const;
    QWidget* pageView() const { return page_; }
    SettingsSidebar* sidebar() const { return sidebar_; }

private:
    void rebuild();
    static std::map<SettingsPage, SettingsPageBuilder>& builders();

    SettingsServices& services_;
    SettingsDraftCoordinator& drafts_;
    SettingsSidebar* sidebar_ = nullptr;
    QWidget* page_ = nullptr;
};

} // namespace velmora
