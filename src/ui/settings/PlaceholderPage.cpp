/*
 * Fills the widget with a single empty-state view that carries the requested page's own symbol and
 * title, so the user can still tell which page was chosen.
 */
#include "ui/settings/PlaceholderPage.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsColumns.h"

#include <QBoxLayout>

namespace velmora {

PlaceholderPage::PlaceholderPage(SettingsPage page, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("placeholderPage"));
    auto* layout = vbox(this, 0);
    layout->addWidget(new SettingsEmptyState(settingsPageSymbol(page), settingsPageTitle(page),
                                             tr("This page is not available in this version yet."),
                                             SettingsEmptyState::Style::page));
}

} // namespace velmora
