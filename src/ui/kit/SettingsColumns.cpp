/*
 * Builds the columns of a settings page and swaps a column's view for a new one without losing the
 * reader's place. A category column is assembled here down to an empty box that the caller fills
 * with rows, while a content column puts a header and a divider over content, which may be one of
 * the scroll areas made here. On a swap, the old view's scroll offsets and focused control are
 * read first, then the views are exchanged, then the new view gets them back. Old and new scroll
 * areas are paired by position and controls by object name, so both views need the same structure
 * and names for this to work.
 */
#include "ui/kit/SettingsColumns.h"

#include "ui/kit/KeyboardFocusRing.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsSymbol.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>

#include <algorithm>

namespace velmora {

SettingsCategorySidebarHeader::SettingsCategorySidebarHeader(const QString& title, const QString& detail,
                                                             QWidget* parent)
    : QWidget(parent) {
    auto* layout = vbox(this, 4);
    layout->setContentsMargins(14, 16, 14, 14);
    layout->addWidget(new ThemedLabel(title, FontRole::panelTitle));
    auto* detailLabel = new ThemedLabel(detail, FontRole::detail, SystemColor::secondaryLabel);
    detailLabel->setWrapping();
    layout->addWidget(detailLabel);
}

SettingsCategoryColumn makeSettingsCategoryColumn(const QString& title, const QString& detail,
                                                  const QString& caption, QMargins captionMargins) {
    // The column has no parent yet, so it belongs to the caller until it is placed in a layout or
    // given one.
    auto* column = new QWidget();
    auto* layout = vbox(column, 0);
    layout->addWidget(new SettingsCategorySidebarHeader(title, detail));
    auto* captionLabel = new ThemedLabel(caption, FontRole::badge, SystemColor::tertiaryLabel);
    captionLabel->setCaptionStyle(0.8);
    captionLabel->setContentsMargins(captionMargins);
    layout->addWidget(captionLabel);
    auto* rows = new QWidget();
    auto* rowLayout = vbox(rows, 4);
    rowLayout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(rows);
    return {column, layout, rowLayout};
}

SettingsCategoryNavigationRow::SettingsCategoryNavigationRow(const QString& title, const QString& detail,
                                                             bool isSelected, std::function<void()> action,
                                                             QWidget* trailing, QWidget* parent)
    : QAbstractButton(parent), selected_(isSelected) {
    // A title or detail too long for the column wraps and the row grows: longer languages are read
    // whole, not cut.
    setMinimumHeight(rowHeight);
    // The height-for-width flag makes the surrounding layout ask heightForWidth, without which
    // wrapped lines would not make the row taller.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(title);
    setCheckable(false);
    auto* row = hbox(this, 8);
    row->setContentsMargins(10, 5, 10, 5);
    auto* texts = new QWidget();
    // Mouse events pass through the texts and the trailing widget to the row, so a control passed
    // as trailing can't be clicked on its own.
    texts->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = vbox(texts, 2);
    auto* titleLabel = new ThemedLabel(title, FontRole::rowTitle);
    titleLabel->setWrapping();
    auto* detailLabel = new ThemedLabel(detail, FontRole::detail, SystemColor::secondaryLabel);
    detailLabel->setWrapping();
    detailLabel->setObjectName(QStringLiteral("rowDetail"));
    column->addWidget(titleLabel);
    column->addWidget(detailLabel);
    // The texts' own preferred width is ignored: they take what the trailing widget leaves and
    // wrap there, so a long title can't widen the column.
    QSizePolicy textsPolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    textsPolicy.setHeightForWidth(true);
    texts->setSizePolicy(textsPolicy);
    row->addWidget(texts, 1, Qt::AlignVCenter);
    if (trailing) {
        trailing->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    // Calling an empty std::function throws, hence the test before the call.
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
    // The fill colour is looked up at each paint, so a repaint is all a scheme change needs.
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

QSize SettingsCategoryNavigationRow::sizeHint() const {
    return {200, std::max(rowHeight, heightForWidth(200))};
}

// The layout's total includes the 5 px margins above and below: 30 px of text gives 40 and is
// raised to 46, while 50 px of text gives 60.
int SettingsCategoryNavigationRow::heightForWidth(int width) const {
    return std::max(rowHeight, layout()->totalHeightForWidth(width));
}

void SettingsCategoryNavigationRow::paintEvent(QPaintEvent*) {
    if (!selected_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 7, 7);
    p.fillPath(path, SettingsPalette::color(PaletteColor::surface));
}

SettingsContentColumn::SettingsContentColumn(QWidget* header, QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* layout = vbox(this, 0);
    layout->addWidget(header);
    layout->addWidget(new HairlineDivider());
    layout->addWidget(content, 1);
    // The column's scroll areas are Tab stops (the keyboard scrolls them): a screen reader says the
    // column's title there.
    auto* titled = qobject_cast<SettingsPanelHeader*>(header);
    // Only a SettingsPanelHeader has a title to pass on; with another kind of header the scroll
    // areas keep the names they have.
    if (!titled || !content) return;
    // findChildren leaves out the object it is called on, so content that is itself a scroll area
    // is added separately. A name already set, for instance through makeVerticalScroll, is kept.
    QList<QScrollArea*> areas = content->findChildren<QScrollArea*>();
    if (auto* own = qobject_cast<QScrollArea*>(content)) areas.prepend(own);
    for (QScrollArea* area : areas)
        if (area->accessibleName().isEmpty()) area->setAccessibleName(titled->title());
}

SettingsContentStack::SettingsContentStack(QWidget* parent) : QWidget(parent) {
    layout_ = vbox(this, 16);
    layout_->setContentsMargins(15, 16, 15, 16);
    // This stretch must stay the last item, as it holds the sections at the top when there is room
    // to spare. addWidget relies on it.
    layout_->addStretch(1);
}

void SettingsContentStack::addWidget(QWidget* child) {
    // Inserts just before the closing stretch: the first child finds a count of 1 and goes to
    // index 0, the second finds 2 and goes to index 1.
    layout_->insertWidget(layout_->count() - 1, child);
}

SettingsEmptyState::SettingsEmptyState(std::optional<QString> icon, const QString& title,
                                       std::optional<QString> detail, Style style, QWidget* action,
                                       QWidget* parent)
    : QWidget(parent) {
    const bool page = style == Style::page;
    auto* outer = vbox(this, 0);
    auto* stack = new QWidget();
    auto* layout = vbox(stack, page ? 10 : 3);
    const Qt::Alignment align = page ? Qt::AlignHCenter : Qt::AlignLeft;
    if (icon) {
        auto* symbol = new SymbolView(*icon, page ? 28 : 12, SystemColor::tertiaryLabel);
        layout->addWidget(symbol, 0, align);
    }
    auto* titleLabel = new ThemedLabel(title, page ? FontRole::sectionTitle : FontRole::rowTitle,
                                       SystemColor::secondaryLabel);
    titleLabel->setWrapping();
    titleLabel->setAlignment(align);
    layout->addWidget(titleLabel);
    if (detail) {
        auto* detailLabel = new ThemedLabel(*detail, FontRole::detail, SystemColor::secondaryLabel);
        detailLabel->setWrapping();
        detailLabel->setAlignment(align);
        layout->addWidget(detailLabel);
    }
    if (action) layout->addWidget(action, 0, align);
    if (page) {
        outer->setContentsMargins(30, 30, 30, 30);
        // Equal stretches above and below centre the stack vertically; the compact style has none.
        outer->addStretch(1);
        outer->addWidget(stack);
        outer->addStretch(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        outer->setContentsMargins(0, 10, 0, 10);
        outer->addWidget(stack);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
}

namespace {

// Scroll indicators drawn over the content's edge while scrolling, as thin bars that take no width
// from it: a column sized for its content is never cut by its own scroll bar.
class OverlayScrollBarStyle final : public QProxyStyle {
public:
    // A proxy style takes ownership of its base style, so it gets a fresh instance of the same
    // kind and not the application's own style object.
    OverlayScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_Transient) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* overlayScrollBarStyle() {
    static QPointer<QStyle> style;
    // One style serves all the scroll bars, because setStyle does not take ownership. The QPointer
    // turns null if the style is destroyed, and the next call then makes a new one.
    if (!style) style = new OverlayScrollBarStyle();
    return style;
}

} // namespace

QScrollArea* makeVerticalScroll(QWidget* content, bool showIndicators, const QString& name) {
    auto* scroll = new QScrollArea();
    scroll->setAccessibleName(name);
    if (showIndicators) scroll->verticalScrollBar()->setStyle(overlayScrollBarStyle());
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, which lets it wrap to the column, since there is
    // no horizontal bar to reach anything wider.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(showIndicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // The column's own background shows through: the scroll area would fill with the style's colour.
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    // This has to come after setWidget, which turns the content's background filling on.
    content->setAutoFillBackground(false);
    return scroll;
}

QScrollArea* makeInspectorScroll(QWidget* content, bool showIndicators, const QString& name) {
    auto* padded = new QWidget();
    auto* paddedLayout = vbox(padded, 0);
    paddedLayout->setContentsMargins(15, 15, 15, 15);
    paddedLayout->addWidget(content);
    // A resizable scroll area stretches short content to the viewport's height; this stretch takes
    // the surplus so the content stays at the top.
    paddedLayout->addStretch(1);
    return makeVerticalScroll(padded, showIndicators, name);
}

namespace {

// Brings a scroll bar to an offset as soon as its range allows, then goes; the user scrolling first
// cancels it.
void scrollWhenLaidOut(QScrollBar* bar, int offset) {
    // setValue clamps to the current range, and a new view's range is still too small before
    // layout, so an offset set too early would be lost.
    if (offset <= bar->maximum()) {
        bar->setValue(offset);
        return;
    }
    // Both connections live as long as this object, which goes with the bar at the latest. For an
    // offset of 300, a range growing to 120 moves the bar to 120 and keeps waiting; at 500 it
    // moves to 300 and stops.
    auto* pending = new QObject(bar);
    QObject::connect(bar, &QScrollBar::rangeChanged, pending, [bar, offset, pending](int, int maximum) {
        bar->setValue(std::min(offset, maximum));
        if (maximum >= offset) pending->deleteLater();
    });
    // setValue does not emit actionTriggered, so the moves made above don't cancel the wait.
    QObject::connect(bar, &QScrollBar::actionTriggered, pending, [pending] { pending->deleteLater(); });
}

} // namespace

ViewPlace ViewPlace::of(const QWidget* view) {
    ViewPlace place;
    if (!view) return place;
    for (const QScrollArea* area : view->findChildren<QScrollArea*>())
        place.offsets_.push_back(area->verticalScrollBar()->value());
    // The focus widget may be anywhere in the application, so it counts only if it lies inside
    // this view and has a name to find it by later.
    if (const QWidget* focused = QApplication::focusWidget();
        focused && view->isAncestorOf(focused) && !focused->objectName().isEmpty()) {
        place.focusedName_ = focused->objectName();
        // A control reached with the keyboard keeps its focus ring in the new view.
        place.focusReason_ = focused->property(KeyboardFocusRing::keyboardFocusProperty).toBool()
                                 ? Qt::TabFocusReason
                                 : Qt::OtherFocusReason;
    }
    return place;
}

void ViewPlace::restoreIn(QWidget* view) const {
    if (!view) return;
    const QList<QScrollArea*> areas = view->findChildren<QScrollArea*>();
    // Areas without a counterpart are skipped, and so are zero offsets, since a new area starts at
    // the top.
    for (std::size_t i = 0; i < offsets_.size() && i < std::size_t(areas.size()); ++i)
        if (offsets_[i] > 0) scrollWhenLaidOut(areas[qsizetype(i)]->verticalScrollBar(), offsets_[i]);
    if (focusedName_.isEmpty()) return;
    // findChild returns the first match, so object names should be unique within a view.
    if (auto* control = view->findChild<QWidget*>(focusedName_);
        control && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(focusReason_);
}

void replaceColumnView(QWidget*& slot, QWidget* holder, QWidget* next) {
    // Must be read before the old view is hidden, because hiding a view takes the focus from the
    // control inside it.
    const ViewPlace place = ViewPlace::of(slot);
    if (slot) {
        // Until its deferred deletion the old view is still a child of holder, so it is taken out
        // of the layout and hidden to keep it from using space or being seen beside the new one.
        holder->layout()->removeWidget(slot);
        slot->hide();
        slot->deleteLater();
    }
    slot = next;
    holder->layout()->addWidget(next);
    place.restoreIn(next);
}

} // namespace velmora
