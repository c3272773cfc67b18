/*
 * Lays out the settings widgets offscreen and checks their sizes, padding, text fitting, focus
 * ring, colours and click behaviour. Most geometry tests stack widgets in a host window of fixed
 * width, show it, let the pending events run and then read the resulting sizes. Sizes mean nothing
 * before that step, so the order is add, show, measure. Tests that force a colour scheme or
 * reduced motion change a theme object shared by the whole process, and they release it again
 * before they end.
 */
#include "ui/kit/ActionLink.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KeyboardFocusRing.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;

namespace {

// A host window of a given width whose column stacks the widget under test, laid out offscreen.
struct Host {
    QWidget window;
    QBoxLayout* layout;
    explicit Host(int width, int height = 400) {
        layout = vbox(&window, 0);
        window.resize(width, height);
    }
    // The layout makes the window the widget's parent, so the returned pointer is valid only as
    // long as the host.
    template <class W> W* add(W* widget, Qt::Alignment alignment = {}) {
        layout->addWidget(widget, 0, alignment);
        return widget;
    }
    void show() {
        // The stretch takes the spare height below the widgets, which would otherwise be shared
        // out among them. It has to come last, so add() is called before show().
        layout->addStretch(1);
        window.show();
        QCoreApplication::processEvents();
        // Activating the layout applies any pass still pending, so the sizes read next are final.
        window.layout()->activate();
    }
};

TEST(SmallButtonGeometry, EveryKindIsTwentyHighAndIconsAreSquare) {
    using Kind = SettingsSmallButtonKind;
    for (Kind kind : {Kind::primary, Kind::secondary, Kind::text, Kind::destructiveText, Kind::icon}) {
        for (bool fills : {false, true}) {
            // A fresh host for each combination keeps one button's size from influencing the next.
            Host host(300);
            auto* button =
                host.add(new SettingsSmallButton(QStringLiteral("A rather long button title"), kind, fills));
            host.show();
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " fills " << fills);
            EXPECT_EQ(button->height(), 20);
            // The icon kind is tested first because it stays 20 px wide even when asked to fill
            // the host.
            if (kind == Kind::icon) {
                EXPECT_EQ(button->width(), 20);
            } else if (fills) {
                // The layout has no margins, so filling means the full 300 px of the host.
                EXPECT_EQ(button->width(), 300);
            } else {
                // Never truncated: the button takes the label's full width plus its padding.
                const double text = QFontMetricsF(button->font()).horizontalAdvance(button->text());
                // The text is measured in fractions of a pixel but the width is whole, so the
                // check below allows 1 px for rounding.
                EXPECT_EQ(button->width(), button->sizeHint().width());
                EXPECT_GE(button->width(), text + 2 * SettingsSmallButtonStyle::horizontalPadding(kind) - 1);
            }
        }
    }
}

TEST(SmallButtonGeometry, DisabledButtonNeverHovers) {
    // The shown colours are read right after the button is disabled, with no wait, so motion is
    // switched off first.
    SettingsTheme::shared().setForcedReduceMotion(true);
    Host host(200);
    auto* button = host.add(
        new SettingsSmallButton(QStringLiteral("Save"), SettingsSmallButtonKind::secondary), Qt::AlignLeft);
    host.show();
    QTest::mouseMove(button, button->rect().center());
    // The enter event is sent by hand, so hovering does not depend on the window system delivering
    // one.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->isHovered());
    // Disabling has to drop a hover that is already on, and the second enter event must not bring
    // it back.
    button->setEnabled(false);
    EXPECT_FALSE(button->isHovered());
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_FALSE(button->isHovered());
    const auto shown = button->shownAppearance();
    // A disabled button goes back to its resting fill, and only the opacity of 0.42 marks it as
    // disabled.
    EXPECT_EQ(shown.fill, SettingsPalette::color(PaletteColor::surface));
    EXPECT_DOUBLE_EQ(shown.opacity, 0.42);
    SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
}

TEST(KitGeometry, FixedHeightsHoldWhateverTheTexts) {
    const QString longText =
        QStringLiteral("A very long title that would never fit into the column it is shown in");
    // At 224 px the long title cannot fit on one line, so each widget below has to wrap, cut or
    // grow.
    Host host(224);
    int clicks = 0;
    auto* row = host.add(new SettingsCategoryNavigationRow(QStringLiteral("Short"), QStringLiteral("Detail"),
                                                           true, [&] { ++clicks; }));
    // A sidebar row too narrow for its texts wraps them and grows, every word shown.
    auto* longRow = host.add(new SettingsCategoryNavigationRow(longText, longText, false, {}));
    auto* header =
        host.add(new SettingsPanelHeader(longText, longText + longText, SettingsPanelHeaderStyle::primary));
    auto* listRow = host.add(new SettingsListRow(false, new QLabel(QStringLiteral("x"))));
    auto* cardLink =
        host.add(new ActionLink(QStringLiteral("Docs"), QString(), SystemColor::secondaryLabel, std::nullopt,
                                ActionLink::Layout::card, ActionLink::Indicator::external, {}));
    host.show();
    // 46 px is the row's height when its texts fit and its minimum when they do not.
    EXPECT_EQ(row->height(), 46);
    EXPECT_GT(longRow->height(), 46);
    for (auto* label : longRow->findChildren<ThemedLabel*>()) {
        // Wrapped labels need no tooltip. A height of at least heightForWidth() at the label's
        // real width shows that no line is cut off.
        EXPECT_TRUE(label->wordWrap());
        EXPECT_EQ(label->toolTip(), QString());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }
    // The header keeps its 60 px even though the title is too long and the subtitle is twice as
    // long again.
    EXPECT_EQ(header->height(), 60);
    EXPECT_EQ(listRow->height(), 54);
    EXPECT_GE(cardLink->height(), 64); // 48 of content plus 8 above and below
    // A click in the empty middle of the row runs its action.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
    EXPECT_EQ(clicks, 1);
}

// A text cut to fit shows whole in its tooltip; one that fits carries none, and a menu field never
// asks for less than its whole selection.
TEST(KitGeometry, ElidedTextsAreWholeInTheirTooltips) {
    const QString longText = QStringLiteral("A very long title that would never fit into the column");
    const QString selection = QStringLiteral("System Default");
    Host host(224);
    auto* cut = host.add(new ThemedLabel(longText, FontRole::rowTitle));
    cut->setElidedSingleLine();
    auto* fits = host.add(new ThemedLabel(QStringLiteral("Short"), FontRole::detail));
    fits->setElidedSingleLine();
    auto* narrow = host.add(new SettingsMenuField(selection, QStringLiteral("Language"), false, new QMenu()));
    // A fixed width overrides the field's own minimum, which is the only way here to make it cut
    // its selection.
    narrow->setFixedWidth(60);
    auto* wide = host.add(new SettingsMenuField(selection, QStringLiteral("Language"), false, new QMenu()));
    host.show();
    EXPECT_EQ(cut->toolTip(), longText);
    EXPECT_EQ(fits->toolTip(), QString());
    EXPECT_EQ(narrow->toolTip(), selection);
    EXPECT_EQ(wide->toolTip(), QString());
    // The minimum has to cover the text and 14 px more, or a tight layout could squeeze the
    // selection into an ellipsis.
    EXPECT_GE(wide->minimumSizeHint().width(), wide->fontMetrics().horizontalAdvance(selection) + 14);
    EXPECT_GE(wide->textRect().width(), wide->fontMetrics().horizontalAdvance(selection));
}

// Tab and Shift-Tab put the ring 2 px around any control, the kit's or the toolkit's; a click does not.
TEST(KeyboardFocusRing, ControlsReachedWithTheKeyboardShowIt) {
    Host host(300);
    auto* button =
        host.add(new SettingsSmallButton(QStringLiteral("First"), SettingsSmallButtonKind::secondary));
    auto* field = host.add(
        new SettingsMenuField(QStringLiteral("Global"), QStringLiteral("Scope"), false, new QMenu()));
    auto* check = host.add(new QCheckBox(QStringLiteral("Passthrough")));
    host.show();
    // A widget has focus only inside the active window, so without this the hasFocus() checks
    // would fail.
    QApplication::setActiveWindow(&host.window);
    // Starting on the middle control with a mouse reason shows that focus alone brings no ring.
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(KeyboardFocusRing::ringAround(field));
    // Backtab moves from the field to the button before it, so the loop starts at the first
    // control with keyboard focus.
    QTest::keyClick(field, Qt::Key_Backtab);
    for (QWidget* control : std::initializer_list<QWidget*>{button, field, check}) {
        ASSERT_TRUE(control->hasFocus()) << control->metaObject()->className();
        const QWidget* ring = KeyboardFocusRing::ringAround(control);
        ASSERT_TRUE(ring) << control->metaObject()->className();
        // The ring widget reaches 4 px beyond the control on each side: a control of 100 by 20
        // gets a ring widget of 108 by 28.
        EXPECT_EQ(ring->geometry(), control->geometry().adjusted(-4, -4, 4, 4));
        EXPECT_TRUE(control->property(KeyboardFocusRing::keyboardFocusProperty).toBool());
        // Moves focus on for the next pass. After the check box it wraps round to the button.
        QTest::keyClick(control, Qt::Key_Tab);
    }
    ASSERT_TRUE(button->hasFocus()); // Tab after the last control comes round to the first
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(KeyboardFocusRing::ringAround(field));
    // The button had a ring from the keyboard, and it must go once focus leaves.
    EXPECT_FALSE(KeyboardFocusRing::ringAround(button));
}

TEST(KitGeometry, BadgesKeepTheirSizeAndAreNeverTruncated) {
    auto* one = new SettingsCountBadge(7, false);
    auto* many = new SettingsCountBadge(123456, true);
    auto* badge = new SettingsBadge(QStringLiteral("A badge with a long text"), SystemColor::green);
    // The layout hands the three badges to this widget, which then frees them at the end of the
    // test.
    QWidget row;
    auto* layout = hbox(&row, 0);
    layout->addWidget(one);
    layout->addWidget(many);
    layout->addWidget(badge);
    // The stretch factor makes this label compete for the space, so a badge willing to shrink
    // would be squeezed.
    layout->addWidget(new QLabel(QStringLiteral("neighbour that would like all the space")), 1);
    row.resize(60, 30); // far too narrow
    row.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(one->size(), QSize(22, 16));
    EXPECT_GT(many->width(), 22);
    // The badge is as wide as its text plus 12 px of padding in all, although the whole row has
    // only 60 px.
    EXPECT_EQ(badge->width(),
              badge->fontMetrics().horizontalAdvance(QStringLiteral("A badge with a long text")) + 12);
}

TEST(KitGeometry, CardRowAndContentStackPadding) {
    auto* content = new QLabel(QStringLiteral("content"));
    SettingsCardRow row(content);
    row.resize(300, 60);
    row.show();
    QCoreApplication::processEvents();
    // The content's geometry is relative to the row, so its top left corner is the row's padding:
    // 14 across and 10 down.
    EXPECT_EQ(content->geometry().left(), 14);
    EXPECT_EQ(content->geometry().top(), 10);
    EXPECT_EQ(row.layout()->contentsMargins(), QMargins(14, 10, 14, 10));
    SettingsContentStack stack;
    // The stack is not laid out here, so its padding is read from the layout and not from a
    // child's position.
    EXPECT_EQ(stack.layout()->contentsMargins(), QMargins(15, 16, 15, 16));
    EXPECT_EQ(stack.layout()->spacing(), 16);
}

TEST(KitColours, DestructiveCardAndSchemeSwitchWithoutRebuilding) {
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QColor red = SettingsPalette::system(SystemColor::red, scheme);
        // Fill and border are the scheme's own red, at 4 and 35 percent, so they change with the
        // scheme.
        EXPECT_EQ(SettingsCard::fillColor(SettingsCardTone::destructive, scheme),
                  SettingsPalette::withAlpha(red, 0.04));
        EXPECT_EQ(SettingsCard::borderColor(SettingsCardTone::destructive, scheme),
                  SettingsPalette::withAlpha(red, 0.35));
    }
    // One card is drawn under both schemes, which shows that it looks its colours up when painting
    // and does not keep those it was built with.
    SettingsCard card;
    card.resize(100, 40);
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    const QImage light = card.grab().toImage();
    SettingsTheme::shared().setForcedScheme(ColorScheme::dark);
    const QImage dark = card.grab().toImage();
    SettingsTheme::shared().setForcedScheme(std::nullopt);
    // The sample lies in the middle of the 100 by 40 card, away from the border and the corners.
    EXPECT_EQ(light.pixelColor(50, 20), QColor(255, 255, 255));
    EXPECT_EQ(dark.pixelColor(50, 20),
              SettingsPalette::system(SystemColor::controlBackground, ColorScheme::dark));
}

TEST(InspectorPanel, FooterOnlyWhenGivenAndEscapeCloses) {
    int closes = 0;
    // The null argument is the footer. Without one the panel has a single divider, and a footer
    // brings a second.
    InspectorPanel bare(
        QStringLiteral("Title"), QStringLiteral("Sub"), [&] { ++closes; }, nullptr, new QLabel("x"));
    InspectorPanel withFooter(QStringLiteral("Title"), QStringLiteral("Sub"), {}, new QWidget(),
                              new QLabel("x"));
    EXPECT_FALSE(bare.hasFooter());
    EXPECT_EQ(bare.findChildren<HairlineDivider*>().size(), 1);
    EXPECT_EQ(withFooter.findChildren<HairlineDivider*>().size(), 2);
    // Key events go straight to the panel, so it does not have to be shown or active.
    QTest::keyClick(&bare, Qt::Key_Escape);
    auto* close = bare.findChild<SettingsCloseButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->toolTip(), QStringLiteral("Close Inspector"));
    // The size hint is compared because the panel is not laid out, so the button has no real size
    // yet.
    EXPECT_EQ(close->sizeHint(), QSize(20, 20));
    close->click();
    // One close came from Escape and one from the button, so both run the same callback exactly
    // once.
    EXPECT_EQ(closes, 2);
}

TEST(StatusViews, LabeledControlRowStacksWhenNarrowAndToggleWritesAtOnce) {
    auto* control =
        new SettingsSmallButton(QStringLiteral("A fairly wide control"), SettingsSmallButtonKind::secondary);
    SettingsLabeledControlRow row(QStringLiteral("App Language with a long title"), QStringLiteral("Detail"),
                                  control);
    // 600 px has room for the title and the control side by side, while 150 px does not and puts
    // them in a stack.
    row.resize(600, 60);
    row.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(row.isStacked());
    row.resize(150, 120);
    QCoreApplication::processEvents();
    EXPECT_TRUE(row.isStacked());

    // Declared before the toggle row because the row's callback writes into it.
    std::vector<bool> writes;
    SettingsToggleRow toggle(QStringLiteral("Launch at Login"), std::nullopt, false,
                             [&](bool on) { writes.push_back(on); });
    toggle.toggle()->click();
    // Exactly one write, with the new value: the switch starts off, so one click reports true.
    EXPECT_EQ(writes, std::vector<bool>{true});
    EXPECT_EQ(toggle.toggle()->accessibleName(), QStringLiteral("Launch at Login"));
    EXPECT_EQ(statusToneColor(SettingsStatusTone::paused), statusToneColor(SettingsStatusTone::warning));
}

} // namespace
