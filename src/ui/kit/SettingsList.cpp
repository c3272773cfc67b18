/*
 * Builds a vertically scrolling settings list from nested widgets: the list stacks its children
 * inside a scroll area, a section puts an optional caption above its rows, and a row pads one
 * content widget and tints itself when selected.
 */
#include "ui/kit/SettingsList.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>

namespace velmora {

SettingsList::SettingsList(QWidget* parent) : QWidget(parent) {
    auto* inner = new QWidget();
    layout_ = vbox(inner, 0);
    layout_->setContentsMargins(0, 0, 0, 16);
    // This stretch stays the last item and takes up spare height, so a short list keeps to the
    // top.
    layout_->addStretch(1);
    vbox(this, 0)->addWidget(makeVerticalScroll(inner));
}

void SettingsList::addWidget(QWidget* child) {
    // Inserts before the trailing stretch: with two children the count is 3, so the new one goes
    // in at index 2.
    layout_->insertWidget(layout_->count() - 1, child);
}

SettingsListSection::SettingsListSection(std::optional<QString> title, QWidget* accessory, QWidget* parent)
    : QWidget(parent) {
    layout_ = vbox(this, 0);
    if (!title) return;
    auto* header = new SettingsSectionHeader(*title, SettingsCardTone::standard, accessory);
    header->setContentsMargins(15, 16, 15, 7);
    layout_->addWidget(header);
}

void SettingsListSection::addRow(QWidget* row) {
    layout_->addWidget(row);
}

SettingsListRow::SettingsListRow(bool isSelected, QWidget* content, QWidget* parent)
    : QWidget(parent), selected_(isSelected) {
    setMinimumHeight(minimumRowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* layout = hbox(this, 0);
    layout->setContentsMargins(15, 10, 15, 10);
    layout->addWidget(content, 1, Qt::AlignVCenter);
    // The accent is looked up while painting, so a scheme change needs only a repaint.
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void SettingsListRow::paintEvent(QPaintEvent*) {
    if (!selected_) return;
    QPainter(this).fillRect(
        rect(), SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::platformAccent), 0.10));
}

} // namespace velmora
