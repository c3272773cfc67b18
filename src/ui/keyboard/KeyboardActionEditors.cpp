/*
 * Builds the editors for what a shortcut does: pick a media control, pick a system action, or type
 * a name and a text to paste. Each editor works on a state object passed by reference, which has
 * to outlive the widget. In the two menu editors a chosen entry only writes to the state; the
 * state's change signal then runs refresh(), which renews the field's text and rebuilds the menu.
 * When shown, they also replace a selection that is no longer on offer. The text editor writes one
 * way, from its fields to the state.
 */
#include "ui/keyboard/KeyboardActionEditors.h"

#include "actions/PastePresetTextAction.h"
#include "actions/SystemSettingConfigState.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsFields.h"
#include "ui/mouse/ActionEditors.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <algorithm>

namespace velmora {

// A type in existingTypes is treated as taken even if it is the state's own, so a caller editing a
// shortcut has to leave that shortcut's type out, or showing the view replaces it.
MediaControlConfigView::MediaControlConfigView(MediaControlConfigState& state,
                                               std::set<MediaControlType> existingTypes, QWidget* parent)
    : QWidget(parent), state_(state), existing_(std::move(existingTypes)) {
    auto* layout = vbox(this, 10);
    field_ = new SettingsMenuField(QString(), tr("Control Type"), false, new QMenu());
    field_->setObjectName(QStringLiteral("controlTypeField"));
    layout->addWidget(new SettingsFlatField(tr("Control Type"), nullptr, field_));
    // The set holds no duplicates, so equal sizes mean that no control is left to offer. The field
    // stays in place, and refresh() disables it.
    if (existing_.size() == allMediaControlTypes.size()) {
        auto* note = new ThemedLabel(tr("All media controls have been added"), FontRole::detail,
                                     SystemColor::secondaryLabel);
        note->setObjectName(QStringLiteral("allMediaControlsNote"));
        layout->addWidget(note);
    }
    connect(&state_, &MediaControlConfigState::selectedControlTypeChanged, this,
            &MediaControlConfigView::refresh);
    // The signal reports later changes only; the first text and menu are filled in here.
    refresh();
}

std::vector<MediaControlType> MediaControlConfigView::availableTypes() const {
    std::vector<MediaControlType> types;
    for (auto type : allMediaControlTypes)
        if (!existing_.contains(type)) types.push_back(type);
    return types;
}

// Builds the menu afresh from availableTypes(), clearing it first so that entries do not pile up
// with each change of the selection.
void MediaControlConfigView::refresh() {
    field_->setText(displayName(state_.selectedControlType()));
    QMenu* menu = field_->menu();
    menu->clear();
    for (auto type : availableTypes())
        connect(menu->addAction(menuEntryText(displayName(type))), &QAction::triggered, this,
                [this, type] { state_.setSelectedControlType(type); });
    field_->setEnabled(!availableTypes().empty());
    field_->update();
}

// With every control taken there is nothing to switch to, so the selection stays as it is. A
// selection that is still free is kept too, which makes repeated show events harmless.
void MediaControlConfigView::adjustSelectionOnAppear() {
    const auto available = availableTypes();
    if (!available.empty() && existing_.contains(state_.selectedControlType()))
        state_.setSelectedControlType(available.front());
}

void MediaControlConfigView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    adjustSelectionOnAppear();
}

SystemSettingConfigView::SystemSettingConfigView(SystemSettingConfigState& state,
                                                 std::set<SystemSettingType> existingTypes,
                                                 ActionEditorChoices& choices, QWidget* parent)
    : QWidget(parent), state_(state), existing_(std::move(existingTypes)), choices_(choices) {
    auto* layout = vbox(this, 10);
    // existing_ is fixed from here on, so an empty offer stays empty. The view then consists of
    // the note alone and field_ stays null, which is why refresh() and showEvent() test it.
    if (availableTypes().empty()) {
        note_ = new ThemedLabel(tr("All system settings have been added"), FontRole::detail,
                                SystemColor::secondaryLabel);
        note_->setObjectName(QStringLiteral("allSystemSettingsNote"));
        layout->addWidget(note_);
        return;
    }
    field_ = new SettingsMenuField(QString(), tr("Setting Type"), false, new QMenu());
    field_->setObjectName(QStringLiteral("settingTypeField"));
    layout->addWidget(new SettingsFlatField(tr("Setting Type"), nullptr, field_));
    note_ = new ThemedLabel(QString(), FontRole::detail, SystemColor::secondaryLabel);
    note_->setObjectName(QStringLiteral("unavailableReason"));
    note_->setWrapping();
    layout->addWidget(note_);
    connect(&state_, &SystemSettingConfigState::selectedSettingTypeChanged, this,
            &SystemSettingConfigView::refresh);
    refresh();
}

// A type not listed here counts as offered, so a new one that a key must not run has to be added
// to the switch.
bool SystemSettingConfigView::isNeverOffered(SystemSettingType type) {
    switch (type) {
    case SystemSettingType::emptyTrash:
    case SystemSettingType::switchSpaceLeft:
    case SystemSettingType::switchSpaceRight:
    case SystemSettingType::horizontalScrollLeft:
    case SystemSettingType::horizontalScrollRight:
    case SystemSettingType::trackpadZoomIn:
    case SystemSettingType::trackpadZoomOut:
    case SystemSettingType::openTerminalHere:
        return true;
    default:
        return false;
    }
}

std::vector<SystemSettingType> SystemSettingConfigView::availableTypes() const {
    std::vector<SystemSettingType> types;
    for (auto type : allSystemSettingTypes())
        if (!existing_.contains(type) && !isNeverOffered(type)) types.push_back(type);
    return types;
}

// Groups follow the order of allActionCategories(), and types keep their order within a group.
// Categories without a free type are dropped, so each group has at least one entry;
// firstAvailableType() relies on that.
std::vector<std::pair<ActionCategory, std::vector<SystemSettingType>>>
SystemSettingConfigView::groupedAvailableTypes() const {
    const auto available = availableTypes();
    std::vector<std::pair<ActionCategory, std::vector<SystemSettingType>>> groups;
    for (auto category : allActionCategories()) {
        std::vector<SystemSettingType> types;
        // The loop variable hides the function category(), hence the qualified call.
        for (auto type : available)
            if (velmora::category(type) == category) types.push_back(type);
        if (!types.empty()) groups.emplace_back(category, std::move(types));
    }
    return groups;
}

// First in menu order, not in availableTypes() order: if that list is X, Y and Y's category comes
// before X's, the result is Y.
std::optional<SystemSettingType> SystemSettingConfigView::firstAvailableType() const {
    const auto groups = groupedAvailableTypes();
    if (groups.empty()) return std::nullopt;
    return groups.front().second.front();
}

// Judges only by what is offered. A selected type that this desktop cannot carry out is kept, and
// refresh() shows the reason below the field.
void SystemSettingConfigView::repairSelection() {
    const auto first = firstAvailableType();
    if (!first) return;
    const auto available = availableTypes();
    const auto selected = state_.selectedSettingType();
    if (!selected || std::find(available.begin(), available.end(), *selected) == available.end())
        state_.setSelectedSettingType(first);
}

void SystemSettingConfigView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (field_) repairSelection();
}

void SystemSettingConfigView::refresh() {
    if (!field_) return;
    // Until the view is shown the state may hold no selection. The text then already names the
    // type repairSelection() will pick, without writing it to the state.
    const auto selected = state_.selectedSettingType() ? state_.selectedSettingType() : firstAvailableType();
    field_->setText(selected ? displayName(*selected) : QString());
    QMenu* menu = field_->menu();
    menu->clear();
    for (const auto& [category, types] : groupedAvailableTypes()) {
        QMenu* sub = menu->addMenu(menuEntryText(displayName(category)));
        // A QMenu does not show its actions' tooltips by default, and a disabled entry gives its
        // reason only there.
        sub->setToolTipsVisible(true);
        for (auto type : types) {
            QAction* action = sub->addAction(menuEntryText(displayName(type)));
            connect(action, &QAction::triggered, this, [this, type] { state_.setSelectedSettingType(type); });
            if (const auto reason = choices_.systemActionUnavailableReason(type)) {
                action->setEnabled(false);
                action->setToolTip(*reason);
            }
        }
    }
    // A selection can be unavailable although its entry is disabled, since it may come from the
    // state or from the first-type fallback.
    const auto reason = selected ? choices_.systemActionUnavailableReason(*selected) : std::nullopt;
    note_->setText(reason ? tr("Not available on this desktop: %1").arg(*reason) : QString());
    note_->setVisible(reason.has_value());
    field_->update();
}

// The fields take the state's values before the signals are connected, so filling them writes
// nothing back. Later changes made to the state elsewhere do not reach the fields.
PastePresetTextConfigView::PastePresetTextConfigView(PastePresetTextConfigState& state, QWidget* parent)
    : QWidget(parent) {
    auto* layout = vbox(this, 10);
    name_ = new QLineEdit(state.textName());
    name_->setObjectName(QStringLiteral("presetName"));
    name_->setPlaceholderText(tr("Specify Name"));
    name_->setFont(SettingsFont::font(FontRole::detail));
    layout->addWidget(new SettingsFlatField(tr("Name"), nullptr, name_));
    content_ = new QPlainTextEdit(state.textContent());
    content_->setObjectName(QStringLiteral("presetContent"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(SettingsFont::pixelSize(FontRole::detail));
    content_->setFont(mono);
    content_->setFixedHeight(60 + 14);
    layout->addWidget(new SettingsFlatField(tr("Content"), nullptr, content_));
    connect(name_, &QLineEdit::textChanged, &state, &PastePresetTextConfigState::setTextName);
    // This signal carries no text, unlike the line edit's, so the whole content is read again on
    // each change.
    connect(content_, &QPlainTextEdit::textChanged, this,
            [this, &state] { state.setTextContent(content_->toPlainText()); });
}

} // namespace velmora
