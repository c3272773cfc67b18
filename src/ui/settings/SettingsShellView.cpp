/*
 * Shows the sidebar beside the selected page and replaces both on every page switch. The selection
 * lives in the services, not here: a click reaches selectPage, which clears the draft flags,
 * stores the new page and rebuilds from what was stored. Page views come from a static table of
 * builders shared by all shells.
 */
#include "ui/settings/SettingsShellView.h"

#include "core/SettingsStore.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/PlaceholderPage.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsServices.h"
#include "ui/settings/SettingsSidebar.h"

#include <QBoxLayout>

namespace velmora {

std::map<SettingsPage, SettingsPageBuilder>& SettingsShellView::builders() {
    // Created on first use, so a registration made during static initialization still finds a
    // constructed table.
    static std::map<SettingsPage, SettingsPageBuilder> table = {
        {SettingsPage::general,
         [](SettingsServices& services, SettingsDraftCoordinator&) -> QWidget* {
             return new GeneralPage(services);
         }},
    };
    return table;
}

void SettingsShellView::registerPage(SettingsPage page, SettingsPageBuilder builder) {
    // Replaces any earlier builder for the page, the built-in general one included; a page already
    // on show changes only at the next rebuild.
    builders()[page] = std::move(builder);
}

SettingsShellView::SettingsShellView(SettingsServices& services, SettingsDraftCoordinator& drafts,
                                     QWidget* parent)
    : QWidget(parent), services_(services), drafts_(drafts) {
    setMinimumSize(minimumWidth, minimumHeight);
    setFont(SettingsFont::font(FontRole::body));
    hbox(this, 0);
    rebuild();
}

SettingsPage SettingsShellView::selectedPage() const {
    // An identifier that names no page falls back to the mouse page.
    return settingsPageFromString(services_.selectedSettingsPage()).value_or(SettingsPage::mouse);
}

void SettingsShellView::selectPage(SettingsPage page) {
    // Choosing the page already shown keeps its view and any open edit.
    if (page == selectedPage()) return;
    drafts_.clear();
    // Must come before rebuild(), which reads the page back from the services.
    services_.setSelectedSettingsPage(toString(page));
    rebuild();
}

void SettingsShellView::rebuild() {
    const SettingsPage page = selectedPage();
    // The old views may be inside their own click handler: drop them on a later turn.
    for (QWidget* old : {static_cast<QWidget*>(sidebar_), page_}) {
        if (!old) continue;
        layout()->removeWidget(old);
        // Deletion waits for the event loop, so the old view is hidden now to keep it from showing
        // with the new one.
        old->hide();
        old->deleteLater();
    }
    sidebar_ = new SettingsSidebar(
        page, [this](SettingsPage chosen) { selectPage(chosen); }, services_.appVersion(),
        services_.buildNumber());
    const auto it = builders().find(page);
    QWidget* view = it != builders().end() ? it->second(services_, drafts_) : new PlaceholderPage(page);
    auto* area = new FilledArea(PaletteColor::windowBackground);
    vbox(area, 0)->addWidget(view);
    page_ = area;
    layout()->addWidget(sidebar_);
    layout()->addWidget(page_);
    // The sidebar has a fixed width, so the page takes all the rest.
    static_cast<QBoxLayout*>(layout())->setStretchFactor(page_, 1);
}

} // namespace velmora
