/*
 * Builds a single widget that lays out samples of the settings kit's controls in three columns,
 * with fixed texts and empty handlers, so that it needs no services or stored data. Small helpers
 * make the columns and the button rows; the main function fills the columns from top to bottom and
 * returns the gallery sized but not shown. Children pass to their parents through Qt's layouts, so
 * whoever receives the gallery owns the whole tree by owning that one widget.
 */
#include "KitGallery.h"

#include "ui/kit/ActionLink.h"
#include "ui/kit/InputMonitoringWarningBanner.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QBoxLayout>
#include <QMenu>
#include <QScrollArea>

namespace velmora::testing {

namespace {

// Makes one button of each listed kind, all enabled or all disabled; the gallery calls it once for
// each state so the two rows can be compared. The row has no parent until the caller adds it to a
// layout.
QWidget* buttonRow(bool enabled) {
    auto* row = new QWidget();
    auto* layout = hbox(row, 8);
    using Kind = SettingsSmallButtonKind;
    const std::vector<std::pair<Kind, QString>> kinds = {{Kind::primary, "Save"},
                                                         {Kind::secondary, "Open Settings"},
                                                         {Kind::text, "Reset"},
                                                         {Kind::destructiveText, "Remove"},
                                                         {Kind::icon, ""}};
    for (const auto& [kind, title] : kinds) {
        auto* button = new SettingsSmallButton(title, kind);
        // The icon kind has an empty title, so it gets a symbol to draw and an accessible name;
        // without the name a screen reader would have nothing to read out.
        if (kind == Kind::icon) {
            button->setSymbol(QStringLiteral("xmark"));
            button->setAccessibleName(QStringLiteral("Close"));
        }
        button->setEnabled(enabled);
        layout->addWidget(button);
    }
    // Takes up the spare width, so the buttons stay together at the left instead of spreading over
    // the column.
    layout->addStretch(1);
    return row;
}

// The vertical layout set here is relied on later: children are added through layout(), and the
// stretches cast that layout to QBoxLayout.
QWidget* column(QWidget* parent) {
    auto* c = new QWidget(parent);
    vbox(c, 14);
    return c;
}

} // namespace

QWidget* makeKitGallery() {
    auto* gallery = new FilledArea(PaletteColor::windowBackground);
    auto* outer = hbox(gallery, 24);
    outer->setContentsMargins(20, 20, 20, 20);
    QWidget* left = column(gallery);
    QWidget* middle = column(gallery);
    QWidget* right = column(gallery);
    // Equal stretch factors share the width evenly. Of 1180 pixels, 40 go to the margins and 48 to
    // the two gaps, which leaves 1092, or 364 a column, unless some content needs more.
    outer->addWidget(left, 1);
    outer->addWidget(middle, 1);
    outer->addWidget(right, 1);
    // Works only on widgets from column(), which already have a layout; adding the child also
    // makes it a child of the column, which then deletes it.
    auto add = [](QWidget* col, QWidget* child) { col->layout()->addWidget(child); };

    add(left, new SettingsSectionLabel("Small buttons"));
    add(left, buttonRow(true));
    add(left, buttonRow(false));
    // The last argument lets this button fill the width; the ones in the rows above leave it out
    // and keep their own size.
    auto* wide = new SettingsSmallButton("Fills the width", SettingsSmallButtonKind::secondary, true);
    add(left, wide);
    auto* cards = new SettingsCardSection("Card section", QStringLiteral("Beta"));
    cards->addWidget(
        new SettingsToggleRow("Toggle row", QStringLiteral("A detail that explains the switch"), true, {}));
    cards->addDivider();
    cards->addWidget(new SettingsCardRow(new SettingsMetricRow("Metric row", "1234")));
    cards->addDivider();
    cards->addWidget(new SettingsCardRow(new SettingsStatusRow("Status row", "Waiting", false)));
    add(left, cards);
    auto* danger = new SettingsCardSection("Destructive", std::nullopt, SettingsCardTone::destructive);
    danger->addWidget(
        new SettingsCardRow(new SettingsStatusLabel("Removes every mapping", SettingsStatusTone::destructive,
                                                    QStringLiteral("exclamationmark.triangle.fill"))));
    add(left, danger);
    add(left, new InputMonitoringWarningBanner());
    // layout() returns a plain QLayout, which has no addStretch, so the cast is needed; it holds
    // because column() installed a box layout. The stretch takes the leftover height and keeps the
    // samples at the top.
    static_cast<QBoxLayout*>(left->layout())->addStretch(1);

    add(middle,
        new SettingsCategorySidebarHeader("Sidebar header", "A detail that wraps onto a second line"));
    auto* badge = new QWidget();
    auto* badgeRow = hbox(badge, 6);
    // One short and one three-digit count, each with a different flag, show how the badge grows
    // and how its two looks differ. The scope tag is likewise shown with both values.
    badgeRow->addWidget(new SettingsCountBadge(3, true));
    badgeRow->addWidget(new SettingsCountBadge(128, false));
    badgeRow->addWidget(new SettingsBadge("Stable", SystemColor::green));
    badgeRow->addWidget(new SettingsScopeTag(false));
    badgeRow->addWidget(new SettingsScopeTag(true));
    badgeRow->addStretch(1);
    add(middle, badge);
    add(middle, new SettingsCategoryNavigationRow("Selected row", "With a count badge", true, {},
                                                  new SettingsCountBadge(4, true)));
    add(middle, new SettingsCategoryNavigationRow("Other row", "Not selected", false, {}));
    auto* menu = new QMenu();
    menu->addAction("Option");
    add(middle,
        new SettingsFlatField("Flat field", new SettingsScopeTag(true),
                              new SettingsMenuField("A menu field with a selection", "Menu", false, menu)));
    // The final 2 is the line limit the text speaks of; the text has to stay long enough to pass
    // two lines at the column's width, or the picture no longer shows the cut.
    add(middle, new SettingsSummaryCard("Summary card",
                                        "A detail limited to two lines, so a longer text is cut after the "
                                        "second line and never pushes the rest down the page.",
                                        SettingsStatusTone::ready, 2));
    // The two links differ in indicator, colour and symbol: the first has no symbol of its own,
    // the second has one. Their empty handlers mean that a click leads nowhere.
    auto* links = new SettingsCard();
    links->addWidget(new ActionLink("Action link", "External, row layout", SystemColor::secondaryLabel,
                                    std::nullopt, ActionLink::Layout::row, ActionLink::Indicator::external,
                                    {}));
    links->addWidget(new HairlineDivider());
    links->addWidget(new ActionLink("Disclosure", "Goes deeper", SystemColor::orange,
                                    QStringLiteral("exclamationmark.circle.fill"), ActionLink::Layout::row,
                                    ActionLink::Indicator::disclosure, {}));
    add(middle, links);
    add(middle,
        new SettingsEmptyState(QStringLiteral("sparkles"), "Compact empty state",
                               QStringLiteral("Nothing here yet"), SettingsEmptyState::Style::compact));
    static_cast<QBoxLayout*>(middle->layout())->addStretch(1);

    auto* list = new SettingsList();
    auto* section = new SettingsListSection(QStringLiteral("List section"));
    section->addRow(
        new SettingsListRow(true, new SettingsStatusLabel("Selected row", SettingsStatusTone::neutral)));
    section->addRow(
        new SettingsListRow(false, new SettingsStatusLabel("Plain row", SettingsStatusTone::ready,
                                                           QStringLiteral("checkmark.circle.fill"))));
    list->addWidget(section);
    // The list scrolls, so its height does not have to follow its rows; a fixed one keeps it from
    // competing with the samples below for the column's space.
    list->setFixedHeight(170);
    // Outside a titled column, which would name it, the list's scroll area is named here.
    for (QScrollArea* area : list->findChildren<QScrollArea*>())
        area->setAccessibleName("List section");
    add(right, list);
    // The empty braces stand for a handler that does nothing. The footer button and the compact
    // empty state are passed in as ready widgets, to show the panel with both its parts filled.
    auto* inspector = new InspectorPanel("Inspector panel", "With a footer of actions", {},
                                         new SettingsSmallButton("Save", SettingsSmallButtonKind::primary),
                                         new SettingsEmptyState(std::nullopt, "Editor content", std::nullopt,
                                                                SettingsEmptyState::Style::compact));
    inspector->setFixedHeight(220);
    add(right, inspector);
    // This column ends without a stretch, because the page style centres itself in whatever space
    // is left. At a height of 760 that is 720 inside the margins, less 170 and 220 for the fixed
    // samples and 28 for two gaps: about 302 pixels.
    add(right,
        new SettingsEmptyState(QStringLiteral("gearshape"), "Page empty state",
                               QStringLiteral("Centred in its space"), SettingsEmptyState::Style::page));
    // Sets the size that the column widths and the remaining height depend on; a caller that
    // resizes the gallery changes how texts wrap.
    gallery->resize(1180, 760);
    return gallery;
}

} // namespace velmora::testing
