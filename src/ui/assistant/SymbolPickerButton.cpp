/*
 * Shows the chosen symbol on a small button and lets the user pick another from a searchable
 * pop-up. The picker object holds the selection and the search text; the widgets only display
 * them. Typing updates the search and fill rebuilds the list, while a click or an accepted Return
 * goes through choose, which closes the pop-up, repaints the button and reports the name. The
 * pop-up is built on the first opening and reused, so its widgets are null until then.
 */
#include "ui/assistant/SymbolPickerButton.h"

#include "ui/assistant/AssistantSymbols.h"
#include "ui/kit/KitBasics.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace velmora {

namespace {

// A 24 px symbol with a 4 px margin. The label colour is read on each call, so a refilled list
// uses the current one.
QIcon symbolIcon(const QString& name) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintAssistantSymbol(p, name, QRectF(4, 4, 24, 24), SettingsPalette::system(SystemColor::label));
    return QIcon(pixmap);
}

} // namespace

SymbolPickerButton::SymbolPickerButton(const QString& selection, std::function<void(const QString&)> onChoose,
                                       QWidget* parent)
    : QAbstractButton(parent), picker_(selection), onChoose_(std::move(onChoose)) {
    setFixedSize(sizeHint());
    setToolTip(tr("Choose system icon"));
    setAccessibleName(tr("Choose system icon"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &SymbolPickerButton::present);
}

void SymbolPickerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintAssistantSymbol(p, picker_.displayedSymbol(), QRectF(0, 2, 16, 16),
                         SettingsPalette::system(SystemColor::label));
    paintAssistantSymbol(p, QStringLiteral("chevron.down"), QRectF(19, 6, 8, 8),
                         SettingsPalette::system(SystemColor::secondaryLabel));
}

void SymbolPickerButton::present() {
    picker_.present();
    if (!popup_) {
        // As a child it is deleted with the button; as a Qt::Popup it is its own window and closes
        // on a click outside.
        popup_ = new QWidget(this, Qt::Popup);
        popup_->setObjectName(QStringLiteral("symbolPicker"));
        auto* layout = vbox(popup_, 6);
        layout->setContentsMargins(8, 8, 8, 8);
        search_ = new QLineEdit();
        search_->setObjectName(QStringLiteral("symbolSearch"));
        search_->setPlaceholderText(tr("Search symbols or enter a name"));
        search_->setAccessibleName(search_->placeholderText());
        layout->addWidget(search_);
        list_ = new QListWidget();
        list_->setObjectName(QStringLiteral("symbolList"));
        list_->setAccessibleName(tr("Choose system icon"));
        list_->setViewMode(QListView::IconMode);
        list_->setIconSize(QSize(20, 20));
        list_->setGridSize(QSize(32, 32));
        list_->setResizeMode(QListView::Adjust);
        list_->setMovement(QListView::Static);
        layout->addWidget(list_, 1);
        empty_ = new ThemedLabel(tr("No matching symbols"), FontRole::detail, SystemColor::secondaryLabel);
        layout->addWidget(empty_);
        popup_->resize(260, 220);
        // textEdited, unlike textChanged, stays silent on the clear() below, so opening fills the
        // list once.
        connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
            picker_.setSearch(text);
            fill();
        });
        connect(search_, &QLineEdit::returnPressed, this, [this] {
            // Comparing before and after shows whether Return picked something new; if not, the
            // pop-up stays open and the callback isn't called.
            const QString before = picker_.selection();
            picker_.submit();
            if (picker_.selection() != before) choose(picker_.selection());
        });
        connect(list_, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { choose(item->data(Qt::UserRole).toString()); });
    }
    // Each opening starts with the full search reset, in the picker as well as in the field.
    picker_.setSearch(QString());
    search_->clear();
    fill();
    popup_->move(mapToGlobal(QPoint(0, height() + 2)));
    popup_->show();
    search_->setFocus();
}

void SymbolPickerButton::fill() {
    list_->clear();
    const QStringList names = picker_.filteredSymbols();
    for (const QString& name : names) {
        // Passing the list adds the item and gives it ownership, so clear() deletes it. The item
        // has no text, hence the name in its user data.
        auto* item = new QListWidgetItem(symbolIcon(name), QString(), list_);
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
        // Works only now that the item is in the list, since the selection belongs to the view.
        if (name == picker_.selection()) item->setSelected(true);
    }
    empty_->setVisible(names.isEmpty());
    list_->setVisible(!names.isEmpty());
}

void SymbolPickerButton::choose(const QString& name) {
    picker_.choose(name);
    // choose is public and may be called before the pop-up was ever built.
    if (popup_) popup_->hide();
    update();
    // Runs last, with the picker already updated, and hands over the picker's selection rather
    // than the argument.
    if (onChoose_) onChoose_(picker_.selection());
}

} // namespace velmora
