/*
 * Builds the actions page of HomeView: a list of system and custom actions, an inspector for the
 * selected one, and an editor for custom actions. Control runs in a loop: a click or edit changes
 * state_ or library_, and refresh() then redraws from them, so the widgets hold no lasting data.
 * The editor's fields are a draft in state_ that reaches library_ only through saveActionEditor,
 * while the inspector's pin toggle, language menus and pinned order write to library_ directly.
 * state_.presentedActionEditorID decides whether the inspector shows the editor or the details,
 * and state_.editingAction is set while the draft is an action begun through beginEditing.
 */
#include "ui/assistant/AssistantSymbols.h"
#include "ui/assistant/HomeView.h"
#include "ui/assistant/HomeViewParts.h"
#include "ui/assistant/SymbolPickerButton.h"

#include "assistant/QyroAction.h"
#include "assistant/QyroActionSymbolPicker.h"
#include "platform/AlertPresenter.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsServices.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>

namespace velmora {

using homeparts::caption;

namespace {

// Ids without a case of their own end up orange. Custom actions rely on this: buildActionsContent
// passes an empty id for them, so a custom action keeps the fallback colour whatever its id is.
ColorRef actionColor(const QString& id) {
    if (id == QStringLiteral("proofread")) return QColor(255, 45, 85);
    if (id == QStringLiteral("simplify")) return QColor(0, 122, 255);
    if (id == QStringLiteral("expand")) return QColor(175, 82, 222);
    if (id == QStringLiteral("translate")) return SystemColor::green;
    if (id == QStringLiteral("summarize")) return SystemColor::secondaryLabel;
    return SystemColor::orange;
}

// Alt+Up and Alt+Down move the pinned list's current row, as dragging it does.
class KeyboardReorder final : public QObject {
public:
    // The list is the parent and so owns this object; the caller can create it with a bare new and
    // it goes away with the list.
    explicit KeyboardReorder(QListWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false hands the event on to the list, so plain arrow keys still move the
        // selection there.
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Alt. Alt+Shift+Up, for one, is left to the list.
        if (key->modifiers() != Qt::AltModifier || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
            return false;
        const int row = list_->currentRow();
        const int target = key->key() == Qt::Key_Up ? row - 1 : row + 1;
        // With no current row, or at either end, the key is still consumed, so the list does not
        // treat it as ordinary navigation. Up on row 0 gives target -1 and moves nothing.
        if (row < 0 || target < 0 || target >= list_->count()) return true;
        // moveRow inserts before its destination: one down is past the next row.
        list_->model()->moveRow({}, row, {}, key->key() == Qt::Key_Up ? target : target + 1);
        // The current row follows the moved item, so repeated presses carry the same action along.
        // The list still exists at this point because the rowsMoved handler in buildActionDetail
        // queues its library call; a redraw made directly from that handler would replace the list
        // before this line.
        list_->setCurrentRow(target);
        return true;
    }

private:
    QListWidget* list_;
};

// The 26 px tile of an action's symbol on its colour at 0.08.
class SymbolTile final : public QWidget {
public:
    // The tile ignores the mouse so that a click on it reaches the row button that contains it.
    SymbolTile(const QString& symbol, ColorRef color) : symbol_(symbol), color_(color) {
        setFixedSize(26, 26);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The colour is resolved at each paint and not stored resolved, so a ColorRef to a system
        // colour is looked up afresh on every redraw.
        const QColor color = color_.resolve();
        p.setPen(Qt::NoPen);
        p.setBrush(SettingsPalette::withAlpha(color, 0.08));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        // The 12 px symbol is centred in the tile: 7 + 12 + 7 = 26. Changing the tile's fixed size
        // means changing this rectangle too.
        paintAssistantSymbol(p, symbol_, QRectF(7, 7, 12, 12), color);
    }

private:
    QString symbol_;
    ColorRef color_;
};

// A small rounded badge with the pin position.
class PinBadge final : public QWidget {
public:
    // The position is shown as given, so the caller passes it counted from one.
    explicit PinBadge(int position) : text_(QString::number(position)) {
        setFixedSize(16, 16);
        // This class has no translation context of its own, so the text is looked up under
        // HomeView's, together with the page's other strings.
        setToolTip(QCoreApplication::translate("velmora::HomeView", "Pinned"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label), 0.06));
        p.drawRoundedRect(QRectF(rect()), 4, 4);
        p.setPen(SettingsPalette::system(SystemColor::secondaryLabel));
        p.setFont(SettingsFont::font(FontRole::badge, QFont::Bold));
        p.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// A list row that is a plain button over its whole rectangle.
class ActionRowButton final : public QAbstractButton {
public:
    // The accessible name comes from the content's tooltip, so the tooltip must be set before the
    // content is passed in; one set later would leave the button unnamed for a screen reader.
    ActionRowButton(bool selected, QWidget* content) {
        auto* layout = vbox(this, 0);
        layout->addWidget(new SettingsListRow(selected, content));
        setCheckable(false);
        setAccessibleName(content->toolTip());
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // QAbstractButton leaves painting pure virtual, so an override is required. It stays empty
    // because the SettingsListRow inside draws the whole row.
    void paintEvent(QPaintEvent*) override {}
};

// The field chrome: text background, separator border, 6 px corners, 7 px padding.
class FieldChrome final : public QWidget {
public:
    explicit FieldChrome(QWidget* content) {
        auto* layout = hbox(this, 8);
        layout->setContentsMargins(7, 7, 7, 7);
        layout->addWidget(content, 1);
    }
    // The cast holds because the constructor installs a box layout on this widget. The action
    // editor uses it to put the symbol button in front of the name field.
    QBoxLayout* row() const { return static_cast<QBoxLayout*>(layout()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(SettingsPalette::system(SystemColor::separator));
        p.setBrush(SettingsPalette::system(SystemColor::textBackground));
        // The half pixel inset puts the one pixel border on pixel centres, which keeps the
        // straight edges sharp and the outline inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// The edit has no frame or background because FieldChrome draws both around it. The placeholder
// doubles as the accessible name, since the visible title is a separate widget.
QLineEdit* bareLineEdit(const QString& text, const QString& placeholder) {
    auto* edit = new QLineEdit(text);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(placeholder);
    edit->setFrame(false);
    edit->setFont(SettingsFont::font(FontRole::detail));
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    return edit;
}

// Makes a title with a button that opens a menu of "Automatic" and the target languages. The entry
// whose id equals value is checked when the row is built, and a choice is reported through choose
// with "auto" or a language id. The caller supplies the button's text in current, normally from
// currentLanguageText.
QWidget* pickerRow(const QString& title, const QString& current, const QString& value,
                   const std::function<void(const QString&)>& choose, const QString& objectName) {
    auto* row = new QWidget();
    auto* layout = hbox(row, 8);
    layout->addWidget(new ThemedLabel(title, FontRole::detail));
    layout->addStretch(1);
    auto* menu = new QMenu(row);
    auto add = [&](const QString& text, const QString& id) {
        QAction* entry = menu->addAction(menuEntryText(text));
        entry->setCheckable(true);
        entry->setChecked(value == id);
        // The callback and the id are copied into the handler, because both are references that
        // end before the menu is ever opened.
        QObject::connect(entry, &QAction::triggered, row, [choose, id] { choose(id); });
    };
    add(QCoreApplication::translate("velmora::HomeView", "Automatic"), QStringLiteral("auto"));
    for (const QyroTargetLanguage& language : QyroTargetLanguage::all())
        add(languageDisplayName(language.id), language.id);
    auto* button = new SettingsSmallButton(current, SettingsSmallButtonKind::text);
    button->setObjectName(objectName);
    button->setToolTip(title);
    button->setAccessibleName(title);
    // The menu opens at the button's lower left corner. Holding the bare menu pointer works
    // because menu and button are both children of the row and are destroyed with it.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    layout->addWidget(button);
    return row;
}

// A value that is not among the target languages reads as "Automatic", so the button always has a
// text.
QString currentLanguageText(const QString& value) {
    for (const QyroTargetLanguage& language : QyroTargetLanguage::all())
        if (language.id == value) return languageDisplayName(value);
    return QCoreApplication::translate("velmora::HomeView", "Automatic");
}

} // namespace

QWidget* HomeView::buildActionsContent() {
    auto* list = new SettingsList();
    list->setObjectName(QStringLiteral("actionsList"));
    const QStringList& pins = library_.pinnedIDs();
    // Adds one action's row, with a divider above it unless it is the first of its section.
    // Whether choice->instruction is set tells custom actions from built-in ones throughout this
    // page; the id alone does not decide it.
    auto addRow = [&](SettingsListSection* section, const QString& id, bool first) {
        if (!first) section->addRow(homeparts::rowDivider());
        const std::optional<QyroActionChoice> choice = library_.choice(id);
        if (!choice) return;
        auto* content = new QWidget();
        content->setToolTip(choice->title);
        auto* layout = hbox(content, 10);
        layout->addWidget(new SymbolTile(choice->symbol, actionColor(choice->instruction ? QString() : id)));
        auto* texts = new QWidget();
        auto* textLayout = vbox(texts, 3);
        auto* name = new ThemedLabel(choice->title, FontRole::rowTitle);
        name->setElidedSingleLine();
        textLayout->addWidget(name);
        QString detail;
        // Only a built-in action without an instruction uses the fixed detail text. Everything
        // else shows its instruction, cut to a single line so that a long one cannot make the row
        // taller.
        if (const auto builtIn = qyroaction::fromRawValue(id); builtIn && !choice->instruction)
            detail = qyroaction::detail(*builtIn);
        else
            //: A custom action's detail: its instruction after the word.
            detail = tr("Custom · %1").arg(choice->instruction.value_or(QString()));
        auto* detailLabel = caption(detail);
        detailLabel->setElidedSingleLine();
        textLayout->addWidget(detailLabel);
        layout->addWidget(texts, 1);
        layout->addSpacing(2);
        // indexOf counts from zero and gives -1 for an action that is not pinned, so the first pin
        // shows badge 1 and an unpinned action shows none.
        if (const qsizetype position = pins.indexOf(id); position >= 0) {
            auto* badge = new PinBadge(static_cast<int>(position) + 1);
            badge->setObjectName(QStringLiteral("pinBadge"));
            layout->addWidget(badge);
        }
        layout->addWidget(
            new AssistantSymbolView(QStringLiteral("chevron.right"), 10, SystemColor::tertiaryLabel));
        auto* row = new ActionRowButton(id == state_.selectedActionID, content);
        row->setObjectName(QStringLiteral("actionRow-") + id);
        row->setAccessibleDescription(id == state_.selectedActionID ? tr("selected") : QString());
        // The id is captured by value, since the parameter may refer to a temporary, as it does
        // for the raw values passed in the loop over system actions.
        connect(row, &QAbstractButton::clicked, this, [this, id] { selectAction(id); });
        section->addRow(row);
    };
    auto* system = new SettingsListSection(tr("SYSTEM ACTIONS"));
    bool first = true;
    for (QyroAction action : qyroaction::all) {
        addRow(system, qyroaction::rawValue(action), first);
        first = false;
    }
    list->addWidget(system);
    auto* custom = new SettingsListSection(tr("CUSTOM ACTIONS"));
    if (library_.customActions().empty()) {
        auto* empty = new SettingsEmptyState(std::nullopt, tr("No custom actions yet"),
                                             tr("Create an action with your own instruction."),
                                             SettingsEmptyState::Style::compact);
        empty->setContentsMargins(15, 0, 15, 0);
        empty->setObjectName(QStringLiteral("noCustomActions"));
        custom->addRow(empty);
    } else {
        // The flag starts again for this section, otherwise its first row would get a divider
        // right under the heading.
        first = true;
        for (const QyroCustomAction& action : library_.customActions()) {
            addRow(custom, action.id, first);
            first = false;
        }
    }
    list->addWidget(custom);
    return makeVerticalScroll(list);
}

// An open editor takes precedence over the details, so presentedActionEditorID has to be reset
// before the selected action's details can show again.
QWidget* HomeView::buildActionsInspector() {
    if (state_.presentedActionEditorID) return buildActionEditor();
    return inspectorOverview(actionsInspectorTitle(), actionsInspectorSubtitle(), buildActionDetail());
}

// Builds the details of the selected action: language settings for the built-in translate and
// summarize, the pin toggle, and the pinned list. An id the library does not know gives an empty
// widget.
QWidget* HomeView::buildActionDetail() {
    auto* detail = new QWidget();
    auto* layout = vbox(detail, 18);
    const std::optional<QyroActionChoice> choice = library_.choice(state_.selectedActionID);
    if (!choice) return detail;
    const QString id = choice->id;
    // The missing instruction is checked as well as the id, so a custom action never gets the
    // built-in's language card.
    if (!choice->instruction && id == QStringLiteral("translate")) {
        auto* card = new SettingsCardSection(tr("TRANSLATION"));
        auto* source = new QWidget();
        auto* sourceLayout = hbox(source, 8);
        sourceLayout->addWidget(new ThemedLabel(tr("Source language"), FontRole::detail));
        sourceLayout->addStretch(1);
        sourceLayout->addWidget(caption(tr("Auto detect")));
        card->addWidget(new SettingsCardRow(source));
        card->addDivider();
        const QString value = library_.translationPreferences().targetLanguage;
        card->addWidget(new SettingsCardRow(pickerRow(
            tr("Translate to"), currentLanguageText(value), value,
            [this](const QString& target) { setTranslationTarget(target); }, QStringLiteral("translateTo"))));
        layout->addWidget(card);
    }
    if (!choice->instruction && id == QStringLiteral("summarize")) {
        auto* card = new SettingsCardSection(tr("SUMMARY"));
        const QString value = library_.summaryTargetLanguage();
        card->addWidget(new SettingsCardRow(pickerRow(
            tr("Summarize in"), currentLanguageText(value), value,
            [this](const QString& target) { setSummaryTarget(target); }, QStringLiteral("summarizeIn"))));
        layout->addWidget(card);
    }
    auto* visibility = new SettingsCardSection(tr("VISIBILITY"));
    // This toggle changes the library at once. The similar one in the editor only changes the
    // draft and waits for Save.
    auto* pin =
        new SettingsToggleRow(tr("Pin to quick actions"), std::nullopt, library_.pinnedIDs().contains(id),
                              [this, id](bool on) { library_.setPinned(id, on); });
    pin->setObjectName(QStringLiteral("pinToggle"));
    visibility->addWidget(pin);
    layout->addWidget(visibility);

    auto* pinned = new QWidget();
    auto* pinnedLayout = vbox(pinned, 6);
    auto* header = new QWidget();
    auto* headerLayout = hbox(header, 6);
    headerLayout->addWidget(new SettingsSectionLabel(tr("APPEARS IN")));
    headerLayout->addStretch(1);
    const std::vector<QyroActionChoice> choices = library_.pinnedChoices();
    pinnedLayout->addWidget(header);
    if (choices.empty()) {
        pinnedLayout->addWidget(homeparts::noteBox(tr("Pin an action and it appears here.")));
    } else {
        auto* list = new QListWidget();
        list->setObjectName(QStringLiteral("pinnedList"));
        list->setAccessibleName(tr("Pinned"));
        list->setDragDropMode(QAbstractItemView::InternalMove);
        list->setDefaultDropAction(Qt::MoveAction);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Each row is 32 px high, matching the item size hint below, and 2 px go to the top and
        // bottom border: three pins give 98 px. The scroll bars are off, so a mismatch between the
        // two heights would cut off rows.
        list->setFixedHeight(static_cast<int>(choices.size()) * 32 + 2);
        list->setResizeMode(QListView::Adjust);
        list->setWrapping(false);
        list->setStyleSheet(
            QStringLiteral("QListWidget { background: %1; border: 1px solid %2; border-radius: 8px; }"
                           "QListWidget::item { background: transparent; }")
                .arg(SettingsPalette::color(PaletteColor::surface).name(),
                     SettingsPalette::system(SystemColor::separator).name(QColor::HexArgb)));
        int position = 1;
        for (const QyroActionChoice& entry : choices) {
            auto* item = new QListWidgetItem(list);
            // The id travels with the item through a drag, and the rowsMoved handler reads the new
            // order back from it.
            item->setData(Qt::UserRole, entry.id);
            // Named for a screen reader; the row's own widget draws it.
            item->setData(Qt::AccessibleTextRole, entry.title);
            item->setSizeHint(QSize(1, 32));
            auto* rowWidget = new QWidget();
            // The row's own width is ignored so that a long title is elided to the list's width
            // and does not widen the row.
            rowWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            auto* row = hbox(rowWidget, 8);
            row->setContentsMargins(10, 0, 10, 0);
            auto* number =
                new ThemedLabel(QString::number(position++), FontRole::badge, SystemColor::secondaryLabel);
            number->setFixedWidth(14);
            row->addWidget(number);
            row->addWidget(new AssistantSymbolView(
                entry.symbol, 14,
                ColorRef(SettingsPalette::readableOn(SettingsPalette::color(PaletteColor::accent),
                                                     SettingsPalette::color(PaletteColor::surface), 3.0))));
            auto* name = new ThemedLabel(entry.title, FontRole::detail);
            name->setElidedSingleLine();
            row->addWidget(name, 1);
            row->addWidget(
                new AssistantSymbolView(QStringLiteral("line.3.horizontal"), 12, SystemColor::tertiaryLabel));
            list->setItemWidget(item, rowWidget);
        }
        new KeyboardReorder(list);
        // After a drop (or a move by keyboard) the list holds the new order; the library takes it on a later
        // turn, since redrawing replaces this list.
        connect(list->model(), &QAbstractItemModel::rowsMoved, this, [this, list] {
            // The ids are collected now, while the list exists, and the queued call carries its
            // own copy. It therefore does not touch the list, which may have been replaced by
            // then.
            QStringList ids;
            for (int i = 0; i < list->count(); ++i)
                ids << list->item(i)->data(Qt::UserRole).toString();
            // With this as the context object, Qt drops the queued call if the view is destroyed
            // first.
            QMetaObject::invokeMethod(
                this, [this, ids] { library_.movePinnedActions(ids); }, Qt::QueuedConnection);
        });
        pinnedLayout->addWidget(list);
        auto* hint = caption(tr("Drag, or Alt+Up and Alt+Down, to reorder"));
        hint->setWrapping();
        pinnedLayout->addWidget(hint);
    }
    layout->addWidget(pinned);
    return detail;
}

// Builds the editor from the draft in state_. The widgets take their values from state_ only here
// and write user changes back to it, so code that changes the draft elsewhere must call refresh()
// for the editor to show it.
QWidget* HomeView::buildActionEditor() {
    auto* content = new QWidget();
    auto* layout = vbox(content, 14);

    // Name, with the symbol menu before it.
    auto* name = bareLineEdit(state_.actionName, tr("Name"));
    name->setObjectName(QStringLiteral("actionName"));
    auto* chrome = new FieldChrome(name);
    auto* symbolButton = new SymbolPickerButton(state_.actionSymbol, [this](const QString& symbol) {
        state_.actionSymbol = symbol;
        markDirty();
    });
    symbolButton->setObjectName(QStringLiteral("actionSymbol"));
    chrome->row()->insertWidget(0, symbolButton);
    layout->addWidget(new SettingsFlatField(tr("Name"), nullptr, chrome));

    auto* instruction = new QPlainTextEdit(state_.actionInstruction);
    instruction->setObjectName(QStringLiteral("actionInstruction"));
    instruction->setFixedHeight(90);
    instruction->setFrameShape(QFrame::NoFrame);
    instruction->setFont(SettingsFont::font(FontRole::detail));
    instruction->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; }"));
    layout->addWidget(new SettingsFlatField(tr("Instruction"), nullptr, new FieldChrome(instruction)));

    auto* language = bareLineEdit(state_.actionLanguage, tr("Target language (optional)"));
    language->setObjectName(QStringLiteral("actionLanguage"));
    layout->addWidget(
        new SettingsFlatField(tr("Target language (optional)"), nullptr, new FieldChrome(language)));

    auto* card = new SettingsCard();
    auto* pin =
        new SettingsToggleRow(tr("Pin to quick actions"), std::nullopt, state_.actionPinned, [this](bool on) {
            state_.actionPinned = on;
            markDirty();
        });
    pin->setObjectName(QStringLiteral("editorPinToggle"));
    card->addWidget(pin);
    layout->addWidget(new SettingsFlatField(tr("VISIBILITY"), nullptr, card));

    auto* footer = new QWidget();
    auto* footerLayout = hbox(footer, 6);
    // Delete is offered only when no new draft is being edited. beginEditing leaves
    // selectedActionID alone, and confirmDeleteAction removes the selected action, so for a new
    // draft the button would delete the action selected before it.
    if (!state_.editingAction) {
        auto* remove = homeparts::smallButton(tr("Delete"), SettingsSmallButtonKind::destructiveText,
                                              QString(), [this] { confirmDeleteAction(); });
        remove->setObjectName(QStringLiteral("deleteAction"));
        footerLayout->addWidget(remove);
    }
    footerLayout->addStretch(1);
    auto* cancel = homeparts::smallButton(tr("Cancel"), SettingsSmallButtonKind::secondary, QString(),
                                          [this] { closeActionEditor(); });
    cancel->setObjectName(QStringLiteral("cancelAction"));
    footerLayout->addWidget(cancel);
    auto* saveButton = homeparts::smallButton(tr("Save"), SettingsSmallButtonKind::primary, QString(),
                                              [this] { saveActionEditor(); });
    saveButton->setObjectName(QStringLiteral("saveAction"));
    // The button starts in the state that the loaded draft calls for; the update helper below then
    // keeps it in step as the text fields change.
    saveButton->setEnabled(canSaveActionEditor());
    footerLayout->addWidget(saveButton);
    // Shared step of the three text fields. The draft must be changed first, because
    // canSaveActionEditor is asked about the new state afterwards. The helper is copied into each
    // handler, as it has to outlive this function.
    auto update = [this, saveButton](auto apply) {
        apply();
        markDirty();
        saveButton->setEnabled(canSaveActionEditor());
    };
    connect(name, &QLineEdit::textEdited, saveButton,
            [this, update](const QString& text) { update([&] { state_.actionName = text; }); });
    connect(instruction, &QPlainTextEdit::textChanged, saveButton, [this, update, instruction] {
        // QPlainTextEdit has no signal for user edits alone, and textChanged can also come without
        // a change of the plain text. Comparing with the draft keeps such a signal from marking it
        // dirty. The line edits use textEdited and need no such check.
        if (instruction->toPlainText() == state_.actionInstruction) return;
        update([&] { state_.actionInstruction = instruction->toPlainText(); });
    });
    connect(language, &QLineEdit::textEdited, saveButton,
            [this, update](const QString& text) { update([&] { state_.actionLanguage = text; }); });

    auto* panel = new InspectorPanel(
        actionsInspectorTitle(), tr("Custom"), [this] { closeActionEditor(); }, footer, content);
    panel->setObjectName(QStringLiteral("actionEditor"));
    return panel;
}

// Selecting a custom action loads it into the draft and opens the editor; selecting a built-in one
// closes the editor and shows its details. Either way an unsaved new action is given up, since
// editingAction is reset first.
void HomeView::selectAction(const QString& id) {
    state_.selectedActionID = id;
    state_.editingAction.reset();
    const auto& customs = library_.customActions();
    const auto found =
        std::find_if(customs.begin(), customs.end(), [&](const QyroCustomAction& a) { return a.id == id; });
    if (found != customs.end()) {
        state_.actionName = found->name;
        state_.actionInstruction = found->instruction;
        state_.actionLanguage = found->targetLanguage.value_or(QString());
        state_.actionSymbol = found->symbol;
        state_.actionPinned = library_.pinnedIDs().contains(id);
        state_.presentedActionEditorID = id;
        setDraftFlags(true, false);
    } else {
        // The drafts are cleared only if an editor was open, so this check has to come before the
        // reset on the next line.
        if (state_.presentedActionEditorID) drafts_.clear();
        state_.presentedActionEditorID.reset();
    }
    refresh();
}

// Opens the editor on a blank action. Its id is made here and kept through to saving, but the
// library does not hold the action until saveActionEditor stores it.
void HomeView::startNewAction() {
    QString symbol = QString::fromLatin1(QyroActionSymbolPicker::defaultSymbol).trimmed();
    if (!QyroActionSymbolPicker::isValidSymbolName(symbol))
        symbol = QString::fromLatin1(QyroActionSymbolPicker::defaultSymbol);
    QyroCustomAction action{
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), {}, {}, std::nullopt, symbol};
    beginEditing(action);
    state_.category = QyroCategory::actions;
    // beginEditing has already refreshed, but before the category changed, so the switch to the
    // actions page needs this second call.
    refresh();
}

// Sets both editor ids and copies the action into the draft. The selection stays as it was, so
// cancelling returns to the action selected before. The draft starts unpinned whatever the library
// says.
void HomeView::beginEditing(const QyroCustomAction& action) {
    state_.editingAction = action;
    state_.presentedActionEditorID = action.id;
    state_.actionName = action.name;
    state_.actionInstruction = action.instruction;
    state_.actionSymbol = action.symbol;
    state_.actionLanguage = action.targetLanguage.value_or(QString());
    state_.actionPinned = false;
    setDraftFlags(true, false);
    refresh();
}

// Replaces the whole draft at once, as if every field had been edited, then refreshes because the
// open widgets do not follow state_ by themselves.
void HomeView::setDraft(const QString& name, const QString& instruction, const QString& language,
                        const QString& symbol, bool pinned) {
    state_.actionName = name;
    state_.actionInstruction = instruction;
    state_.actionLanguage = language;
    state_.actionSymbol = symbol;
    state_.actionPinned = pinned;
    markDirty();
    refresh();
}

// Stores the draft and closes the editor. It checks canSaveActionEditor itself, so a call that
// does not come from the Save button cannot store a draft which that check rejects.
void HomeView::saveActionEditor() {
    if (!canSaveActionEditor()) return;
    // A new action keeps the id it was given at the start, and an existing one is saved under the
    // id its editor was opened with. The selection is only the last resort.
    const QString id = state_.editingAction
                           ? state_.editingAction->id
                           : state_.presentedActionEditorID.value_or(state_.selectedActionID);
    // A language of blanks only is stored as no language, and " German " becomes "German". The
    // name and instruction are passed on just as typed.
    const QString language = state_.actionLanguage.trimmed();
    QString symbol = state_.actionSymbol.trimmed();
    if (!QyroActionSymbolPicker::isValidSymbolName(symbol))
        symbol = QString::fromLatin1(QyroActionSymbolPicker::defaultSymbol);
    library_.saveCustomAction(
        QyroCustomAction{id, state_.actionName, state_.actionInstruction,
                         language.isEmpty() ? std::nullopt : std::optional<QString>(language), symbol});
    // Pinning follows the save, so that a new action is already in the library when its id is
    // pinned.
    library_.setPinned(id, state_.actionPinned);
    state_.selectedActionID = id;
    state_.editingAction.reset();
    state_.presentedActionEditorID.reset();
    drafts_.clear();
    refresh();
}

// Leaves the editor without saving. For an existing action the name, instruction, symbol and
// language in the draft go back to the library's values; a new draft has no stored copy to return
// to.
void HomeView::closeActionEditor() {
    if (!state_.editingAction && state_.presentedActionEditorID) {
        const auto& customs = library_.customActions();
        const auto found = std::find_if(customs.begin(), customs.end(), [&](const QyroCustomAction& a) {
            return a.id == state_.selectedActionID;
        });
        if (found != customs.end()) {
            state_.actionName = found->name;
            state_.actionInstruction = found->instruction;
            state_.actionSymbol = found->symbol;
            state_.actionLanguage = found->targetLanguage.value_or(QString());
        }
    }
    // This must be read before the reset below, or the drafts would never be cleared.
    const bool wasOpen = state_.presentedActionEditorID.has_value();
    state_.editingAction.reset();
    state_.presentedActionEditorID.reset();
    if (wasOpen) drafts_.clear();
    refresh();
}

void HomeView::confirmDeleteAction() {
    const std::optional<QyroActionChoice> choice = library_.choice(state_.selectedActionID);
    const QString name = choice ? choice->title : QString();
    const std::optional<int> answer = services_.alerts().runModal(
        AlertRequest{tr("Delete Action?"),
                     tr("\"%1\" will be removed from quick actions and any bindings.").arg(name),
                     AlertStyle::warning,
                     {tr("Cancel"), tr("Delete")}});
    // The answer is the index of the chosen button: 0 is Cancel and 1 is Delete. An empty answer
    // also differs from 1, so closing the alert without a choice deletes nothing.
    if (answer != 1) return;
    library_.deleteCustomAction(state_.selectedActionID);
    // The selection must leave the id that was just removed, since buildActionDetail would have
    // nothing to show for it.
    state_.selectedActionID = QStringLiteral("polish");
    state_.editingAction.reset();
    state_.presentedActionEditorID.reset();
    drafts_.clear();
    refresh();
}

// Called from the "Translate to" menu with "auto" or a language id. It goes straight to the
// library, with no draft and no Save step.
void HomeView::setTranslationTarget(const QString& target) {
    library_.setTranslationTarget(target);
}

void HomeView::setSummaryTarget(const QString& target) {
    library_.setSummaryTargetLanguage(target);
}

} // namespace velmora
