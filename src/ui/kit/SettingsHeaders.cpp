/*
 * Puts captions over groups of controls and builds the title bar of a panel. A card section nests
 * the other parts: it holds a section, which stacks a section header over the card, and whatever
 * is added to the card section later goes straight into that card. Accessories are optional
 * throughout, and a null one leaves its place to the text.
 */
#include "ui/kit/SettingsHeaders.h"

#include "ui/kit/KitBasics.h"

#include <QBoxLayout>

namespace velmora {

SettingsSectionHeader::SettingsSectionHeader(const QString& title, SettingsCardTone tone, QWidget* accessory,
                                             QWidget* parent)
    : QWidget(parent) {
    auto* layout = hbox(this, 8);
    layout->addWidget(new SettingsSectionLabel(title, tone), 1, Qt::AlignVCenter);
    if (accessory) layout->addWidget(accessory, 0, Qt::AlignVCenter);
}

SettingsSection::SettingsSection(const QString& title, SettingsCardTone tone, QWidget* accessory,
                                 QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* layout = vbox(this, 7);
    layout->addWidget(new SettingsSectionHeader(title, tone, accessory));
    if (content) layout->addWidget(content);
}

// The card is created without a parent and gets one when the section below puts it in its layout;
// card_ is kept just to reach it for later additions.
SettingsCardSection::SettingsCardSection(const QString& title, std::optional<QString> badge,
                                         SettingsCardTone tone, QWidget* parent)
    : QWidget(parent), card_(new SettingsCard(tone)) {
    QWidget* accessory = badge ? new SettingsBadge(*badge, SystemColor::platformAccent) : nullptr;
    auto* layout = vbox(this, 0);
    layout->addWidget(new SettingsSection(title, tone, accessory, card_));
}

void SettingsCardSection::addWidget(QWidget* child) {
    card_->addWidget(child);
}
void SettingsCardSection::addDivider() {
    card_->addWidget(new HairlineDivider());
}

SettingsPanelHeader::SettingsPanelHeader(const QString& title, const QString& subtitle,
                                         SettingsPanelHeaderStyle style, QWidget* accessory, QWidget* parent)
    : QWidget(parent), title_(title) {
    // The height is the same whatever the texts, which is why the title is held to one line and
    // the subtitle to two.
    setFixedHeight(fixedHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = hbox(this, 8);
    row->setContentsMargins(15, 0, 15, 0);
    auto* texts = new QWidget();
    auto* column = vbox(texts, 3);
    auto* titleLabel = new ThemedLabel(
        title, style == SettingsPanelHeaderStyle::primary ? FontRole::panelTitle : FontRole::sectionTitle);
    titleLabel->setElidedSingleLine();
    titleLabel->setObjectName(QStringLiteral("panelTitle"));
    auto* subtitleLabel = new ThemedLabel(subtitle, FontRole::detail, SystemColor::secondaryLabel);
    subtitleLabel->setWordWrap(true);
    // The two-line limit is worked out once, from the font the label has at this point.
    subtitleLabel->setMaximumHeight(subtitleLabel->fontMetrics().lineSpacing() * 2);
    subtitleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    subtitleLabel->setObjectName(QStringLiteral("panelSubtitle"));
    column->addWidget(titleLabel);
    column->addWidget(subtitleLabel);
    // With their preferred width ignored, the texts yield to the accessory instead of forcing the
    // panel wider.
    texts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(texts, 1, Qt::AlignVCenter);
    if (accessory) row->addWidget(accessory, 0, Qt::AlignVCenter);
}

} // namespace velmora
