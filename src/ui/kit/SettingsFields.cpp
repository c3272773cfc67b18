/*
 * Provides a captioned wrapper for a control, a button that looks like a text field and opens a
 * menu, and a small tag telling where a value comes from. The menu field takes its size hints,
 * text box and chevron position from the same three constants, so these must change together. Its
 * tooltip and its painting apply the same width test to the same text box, which makes the tooltip
 * appear just when the text is elided. Colours are looked up while painting, so the menu field and
 * the tag only repaint when the scheme changes.
 */
#include "ui/kit/SettingsFields.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velmora {

SettingsFlatField::SettingsFlatField(const QString& title, QWidget* trailing, QWidget* content,
                                     QWidget* parent)
    : QWidget(parent) {
    auto* layout = vbox(this, 7);
    auto* caption = new QWidget();
    auto* line = hbox(caption, 6);
    auto* label = new ThemedLabel(title, FontRole::badge, SystemColor::tertiaryLabel);
    label->setCaptionStyle(0);
    line->addWidget(label, 0, Qt::AlignVCenter);
    // Pushes the trailing accessory to the right end of the caption's line.
    line->addStretch(1);
    if (trailing) line->addWidget(trailing, 0, Qt::AlignVCenter);
    layout->addWidget(caption);
    layout->addWidget(content);
    // A screen reader names the field's control by the caption (inside a frame: its first control).
    QWidget* control = content;
    // If the content takes no Tab focus itself, the first descendant that does gets the name. With
    // no such descendant the content is named after all, and a name already set is never replaced.
    if (content && !(content->focusPolicy() & Qt::TabFocus))
        for (QWidget* child : content->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus) {
                control = child;
                break;
            }
    if (control && control->accessibleName().isEmpty()) control->setAccessibleName(title);
}

SettingsMenuField::SettingsMenuField(const QString& selection, const QString& accessibilityLabel,
                                     bool isDisabled, QMenu* menu, QWidget* parent)
    : QAbstractButton(parent), menu_(menu) {
    setText(selection);
    setFont(SettingsFont::font(FontRole::detail));
    setAccessibleName(accessibilityLabel);
    setAccessibleDescription(selection);
    setEnabled(!isDisabled);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Setting the parent gives the field ownership. The window flags are passed along because
    // setParent without them clears them, and the menu would become an ordinary child instead of a
    // pop-up.
    if (menu_) menu_->setParent(this, menu_->windowFlags());
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Opens at the field's lower left corner. exec blocks until the menu closes, so this
        // handler is still running while a chosen item's action runs.
        if (menu_) menu_->exec(mapToGlobal(QPoint(0, height())));
    });
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

namespace {
constexpr int fieldInset = 7;
constexpr int chevronEdge = 10;
constexpr int chevronGap = 8;
} // namespace

QRect SettingsMenuField::textRect() const {
    const QRect inner = rect().adjusted(fieldInset, fieldInset, -fieldInset, -fieldInset);
    // At a width of 160 the insets leave 146, and the chevron with its gap leaves 128 for the
    // text.
    return {inner.left(), inner.top(), inner.width() - chevronEdge - chevronGap, inner.height()};
}

QSize SettingsMenuField::minimumSizeHint() const {
    // Rounding up keeps a fractional width from causing elision: text 100.2 wide counts as 101,
    // the field becomes 133, and its text box is again 101.
    const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
    return {textWidth + 2 * fieldInset + chevronEdge + chevronGap, fontMetrics().height() + 2 * fieldInset};
}

QSize SettingsMenuField::sizeHint() const {
    return minimumSizeHint().expandedTo({160, 0});
}

void SettingsMenuField::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    updateElisionTip();
}

void SettingsMenuField::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The size hints are measured in the current font, so the layout has to ask for them
        // again.
        updateGeometry();
        updateElisionTip();
    }
}

// A field held narrower than its selection shows it elided, and whole as its tooltip.
void SettingsMenuField::updateElisionTip() {
    const bool fits = QFontMetricsF(font()).horizontalAdvance(text()) <= textRect().width();
    setToolTip(fits ? QString() : text());
}

void SettingsMenuField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(shape, SettingsPalette::system(SystemColor::textBackground));
    p.setPen(QPen(SettingsPalette::system(SystemColor::separator), 1.0));
    // A 1 px pen straddles its path, so insetting by half a pixel puts the border wholly inside
    // the widget; the radius shrinks by the same half.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);
    const QRect inner = rect().adjusted(fieldInset, fieldInset, -fieldInset, -fieldInset);
    const QRect textBox = textRect();
    p.setPen(SettingsPalette::system(SystemColor::label));
    p.setFont(font());
    const bool fits = QFontMetricsF(font()).horizontalAdvance(text()) <= textBox.width();
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextDontClip,
               fits ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, textBox.width()));
    // QRect::right() is the last pixel inside, hence the + 1. In a field 160 wide the text box
    // ends at 135 and the chevron starts at 143, which is the 8 px gap.
    paintSymbol(p, QStringLiteral("chevron.down"),
                QRectF(inner.right() - chevronEdge + 1, inner.center().y() - chevronEdge / 2.0 + 1,
                       chevronEdge, chevronEdge),
                SettingsPalette::system(SystemColor::secondaryLabel));
}

namespace {
constexpr int scopeNameChars = 24; // the tag shares the caption's line
} // namespace

SettingsScopeTag::SettingsScopeTag(bool isOverride, const QString& scopeName, QWidget* parent)
    : QWidget(parent), override_(isOverride), text_(isOverride ? tr("Override") : tr("Global")) {
    // The font comes first because the name below is measured with it.
    setFont(SettingsFont::font(FontRole::badge));
    if (!scopeName.isEmpty()) {
        // The limit is a width of 24 average characters, not a count, so a name in narrow letters
        // may show more of them. The tooltip has the name in full.
        const QString name = fontMetrics().elidedText(scopeName, Qt::ElideRight,
                                                      fontMetrics().averageCharWidth() * scopeNameChars);
        text_ = isOverride ? tr("%1: Override").arg(name) : tr("%1: from Global").arg(name);
        setToolTip(isOverride ? tr("%1: Override").arg(scopeName) : tr("%1: from Global").arg(scopeName));
    }
    setAccessibleName(text_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

QSize SettingsScopeTag::sizeHint() const {
    // The text is drawn centred, so the extra 12 and 2 px become 6 px at each side and 1 px above
    // and below.
    return {fontMetrics().horizontalAdvance(text_) + 12, fontMetrics().height() + 2};
}

void SettingsScopeTag::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColor tone = override_ ? SystemColor::orange : SystemColor::secondaryLabel;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(shape, SettingsPalette::withAlpha(SettingsPalette::system(tone), override_ ? 0.2 : 0.15));
    p.setPen(SettingsPalette::system(tone));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace velmora
