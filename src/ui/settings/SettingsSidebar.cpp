/*
 * Builds and paints the settings window's icon column. The selection is fixed at construction: a
 * click only reports its page through the callback, and showing another selection takes a new
 * sidebar. Colours are looked up while painting, so a scheme change needs no more than a repaint.
 */
#include "ui/settings/SettingsSidebar.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/settings/AppLogo.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

SettingsSidebarButton::SettingsSidebarButton(SettingsPage page, bool isSelected, QWidget* parent)
    : QAbstractButton(parent), page_(page), selected_(isSelected) {
    setFixedSize(40, 40);
    // The button shows only a symbol, so the title is given as tooltip and accessible name.
    setToolTip(settingsPageTitle(page));
    setAccessibleName(settingsPageTitle(page));
    setCursor(Qt::PointingHandCursor);
    // Passing this as context ends the connection with the button, which the shared theme object
    // outlives.
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void SettingsSidebarButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (selected_) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        p.fillPath(shape, SettingsPalette::color(PaletteColor::surface));
    }
    const QColor tint =
        SettingsPalette::system(selected_ ? SystemColor::platformAccent : SystemColor::secondaryLabel);
    // A 20 px symbol inset by 10 px on each side is centred in the 40 px square.
    paintSymbol(p, settingsPageSymbol(page_), QRectF(10, 10, 20, 20), tint);
}

SettingsSidebar::SettingsSidebar(SettingsPage selection, std::function<void(SettingsPage)> onSelect,
                                 std::optional<QString> appVersion, std::optional<QString> buildNumber,
                                 QWidget* parent)
    : QWidget(parent) {
    setFixedWidth(columnWidth);
    // A missing version or build is replaced by a dash on its own, so the footer can read "v1.2"
    // over a dash in brackets.
    const QString version = appVersion.value_or(QStringLiteral("\u2014"));
    const QString build = buildNumber.value_or(QStringLiteral("\u2014"));
    auto* layout = vbox(this, 0);
    auto* logo = new AppLogo(30);
    logo->setAccessibleName(QStringLiteral("Velmora"));
    layout->addSpacing(15); // the logo sits centred in a 43 px frame, 9 px from the top
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(11);
    auto* buttons = new QWidget();
    auto* buttonLayout = vbox(buttons, 4);
    // Side margins of 8 px leave 56 - 16 = 40 px, exactly one button's width.
    buttonLayout->setContentsMargins(8, 0, 8, 0);
    for (SettingsPage page : allSettingsPages) {
        auto* button = new SettingsSidebarButton(page, page == selection);
        // Each connection holds its own copy of the callback and page, so neither depends on the
        // constructor's arguments after it returns.
        connect(button, &QAbstractButton::clicked, this, [onSelect, page] {
            if (onSelect) onSelect(page);
        });
        buttonLayout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addWidget(buttons);
    // Takes up the spare height and so pushes the footer to the bottom.
    layout->addStretch(1);
    auto* footer = new QWidget();
    // footerToolTip() finds the footer by this name, so the two must change together.
    footer->setObjectName(QStringLiteral("versionFooter"));
    footer->setFixedWidth(48);
    auto* footerLayout = vbox(footer, 1);
    for (const QString& line : {QStringLiteral("v%1").arg(version), QStringLiteral("(%1)").arg(build)}) {
        auto* label = new ThemedLabel(line, FontRole::badge, SystemColor::tertiaryLabel);
        label->setAlignment(Qt::AlignHCenter);
        // The footer is only 48 px wide; a long version is cut short here and stays readable in
        // the tooltip.
        label->setElidedSingleLine();
        footerLayout->addWidget(label);
    }
    // The two-argument arg() fills both markers in one pass, so a "%2" inside the version text
    // would be left alone.
    footer->setToolTip(tr("Version %1 (%2)").arg(version, build));
    footer->setAccessibleName(tr("Version %1, build %2").arg(version, build));
    layout->addWidget(footer, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

// The search is recursive, which it must be because the buttons sit in an inner widget rather than
// directly under the sidebar.
QList<SettingsSidebarButton*> SettingsSidebar::buttons() const {
    return findChildren<SettingsSidebarButton*>();
}

QString SettingsSidebar::footerToolTip() const {
    auto* footer = findChild<QWidget*>(QStringLiteral("versionFooter"));
    return footer ? footer->toolTip() : QString();
}

void SettingsSidebar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), SettingsPalette::color(PaletteColor::sidebarBackground));
    // Drawn after the background, which would otherwise cover it: a 1 px line in the last column,
    // x = 55 at the fixed width of 56.
    p.fillRect(QRect(width() - 1, 0, 1, height()), SettingsPalette::system(SystemColor::separator));
}

} // namespace velmora
