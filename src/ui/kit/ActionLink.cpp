/*
 * Builds a whole-row button from child widgets: a text column on the left and a small symbol box
 * on the right. The children let mouse events through, so the button itself takes the click and
 * runs the stored callback. The constructor does all the building; the size methods then hand on
 * the layout's figures, and painting adds nothing but a tint while the button is held down.
 */
#include "ui/kit/ActionLink.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QPainter>

namespace velmora {

ActionLink::ActionLink(const QString& title, const QString& detail, ColorRef detailColor,
                       std::optional<QString> detailSystemImage, Layout layout, Indicator indicator,
                       std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent) {
    const bool card = layout == Layout::card;
    setToolTip(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(card ? 12 : 14, card ? 8 : 10, card ? 12 : 14, card ? 8 : 10);
    row->setSpacing(8);
    auto* texts = new QWidget();
    texts->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = vbox(texts, 3);
    auto* titleLabel = new ThemedLabel(title, FontRole::rowTitle);
    column->addWidget(titleLabel);
    // The small image belongs to the detail line: with an empty detail, detailSystemImage is
    // ignored.
    if (!detail.isEmpty()) {
        auto* line = new QWidget();
        line->setObjectName(QStringLiteral("detailLine"));
        auto* lineLayout = hbox(line, 4);
        if (detailSystemImage)
            lineLayout->addWidget(new SymbolView(*detailSystemImage, 10, detailColor), 0, Qt::AlignTop);
        auto* detailLabel = new ThemedLabel(detail, FontRole::detail, detailColor);
        detailLabel->setWrapping();
        lineLayout->addWidget(detailLabel, 1);
        column->addWidget(line);
    }
    column->addStretch(1);
    row->addWidget(texts, 1);
    auto* indicatorBox = new QWidget();
    indicatorBox->setFixedSize(16, 16);
    indicatorBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* symbol = new SymbolView(indicatorSymbol(indicator), 10, SystemColor::secondaryLabel, indicatorBox);
    symbol->move(6, 1);
    symbol->setObjectName(QStringLiteral("indicator"));
    row->addWidget(indicatorBox, 0, Qt::AlignTop);
    if (card) setMinimumHeight(48 + 16);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        // Calling an empty std::function throws, hence the test.
        if (action) action();
    });
}

QString ActionLink::indicatorSymbol(Indicator indicator) {
    return indicator == Indicator::external ? QStringLiteral("arrow.up.right")
                                            : QStringLiteral("chevron.right");
}

QSize ActionLink::sizeHint() const {
    return layout()->sizeHint();
}
QSize ActionLink::minimumSizeHint() const {
    return layout()->minimumSize();
}

// Wrapped detail grows taller as the row narrows, so the layout is asked about the given width. A
// card's minimum height of 64 is the floor: content of 50 gives 64, content of 80 gives 80.
int ActionLink::heightForWidth(int width) const {
    const int content =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    return std::max(minimumHeight(), content);
}

void ActionLink::paintEvent(QPaintEvent*) {
    // Children paint after their parent, so the tint lies behind the text and the symbol.
    if (!isDown()) return;
    QPainter(this).fillRect(rect(),
                            SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label), 0.05));
}

} // namespace velmora
