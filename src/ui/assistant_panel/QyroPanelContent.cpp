/*
 * Builds the assistant's floating panel as a stack of four pages (menu, running, result and error)
 * and shows the one the shared state names. State flows in through refresh, which runs on each
 * change signal and writes the current values into the widgets. Clicks flow out through the
 * callbacks, while text edits and the edit toggle are written to the state and published, which
 * leads back to refresh. The widgets hold no truth of their own, so a new control needs its state
 * set in refresh. The state is held by reference and must outlive the panel.
 */
#include "ui/assistant_panel/QyroPanelContent.h"

#include "ui/assistant_panel/QyroResultView.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSizeGrip>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace velmora {

namespace {

constexpr int barHeight = 24;
// Caps the title alone; with choiceWidth's 10 px of padding the widest button is 130.
constexpr int maxTitleWidth = 120;

// Measuring and painting share this font, so a button's width matches its title. It is made once,
// on first use, and then stays the same.
QFont measuringFont() {
    static const QFont font = [] {
        QFont f = SettingsFont::font(FontRole::body);
        f.setPixelSize(11);
        f.setWeight(QFont::Medium);
        return f;
    }();
    return font;
}

bool isDark() {
    return SettingsTheme::shared().scheme() == ColorScheme::dark;
}

// A flat button of the action bar: its title (or symbol) over a faint fill while hovered or pressed.
class ActionButton final : public QToolButton {
public:
    ActionButton(const QyroActionChoice& choice, QyroActionDisplayMode mode, QWidget* parent)
        : QToolButton(parent), choice_(choice), mode_(mode) {
        setObjectName(QStringLiteral("qyroAction:") + choice.id);
        setToolTip(choice.title);
        setAccessibleName(choice.title);
        setFocusPolicy(Qt::StrongFocus);
        // The width comes from choiceWidth, which menuWidth also adds up, so the row and the
        // computed window width agree.
        setFixedSize(QyroPanelContent::choiceWidth(choice, mode), 20);
        setAutoRaise(true);
        // Makes Qt repaint when the pointer enters or leaves, which the hover fill depends on.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor label = SettingsPalette::system(SystemColor::label);
        // Pressed wins over hovered, and keyboard focus looks the same as hovering.
        const double fill = isDown() ? 0.10 : (underMouse() || hasFocus()) ? 0.06 : 0.0;
        if (fill > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(SettingsPalette::withAlpha(label, fill));
            painter.drawRoundedRect(QRectF(rect()), 3, 3);
        }
        if (mode_ == QyroActionDisplayMode::icon) {
            const QRectF box(width() / 2.0 - 6, height() / 2.0 - 6, 12, 12);
            // A symbol the kit can't draw is replaced by the title's first letter: "Translate"
            // shows "T".
            if (isKnownSymbol(choice_.symbol)) {
                paintSymbol(painter, choice_.symbol, box, label);
            } else {
                painter.setPen(label);
                painter.setFont(measuringFont());
                painter.drawText(rect(), Qt::AlignCenter, choice_.title.left(1));
            }
            return;
        }
        painter.setPen(label);
        painter.setFont(measuringFont());
        // These 5 px on each side are the 10 that choiceWidth adds, so only titles beyond the 120
        // px cap should need the ellipsis.
        const QRect text = rect().adjusted(5, 0, -5, 0);
        painter.drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(measuringFont()).elidedText(choice_.title, Qt::ElideRight, text.width()));
    }

private:
    QyroActionChoice choice_;
    QyroActionDisplayMode mode_;
};

// A small square button with a kit symbol.
SettingsSmallButton* iconButton(const QString& symbol, const QString& tip, const QString& name,
                                const std::function<void()>& action, QWidget* parent) {
    auto* button = new SettingsSmallButton(QString(), SettingsSmallButtonKind::icon, false, parent);
    button->setSymbol(symbol);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setObjectName(name);
    // The page is the context object, so the connection ends with it. The check covers the
    // function passed in, not a callback that function calls in turn.
    QObject::connect(button, &QAbstractButton::clicked, parent, [action] {
        if (action) action();
    });
    return button;
}

QLabel* oneLineLabel(const QString& name, int pixelSize, QFont::Weight weight, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Titles and labels are shown literally, even if they contain tags.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    // With its own width ignored, a long text can't widen the panel; the layout decides the room.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The result card's header: dragging it moves the panel.
class DragHeader final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Hands the drag to the window system, so no move events are handled here. The window
        // handle is null until the native window exists.
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }
};

// The result card's corner: a resize ends with the new size handed back.
class ResizeCorner final : public QSizeGrip {
public:
    ResizeCorner(QWidget* parent, std::function<void()> ended)
        : QSizeGrip(parent), ended_(std::move(ended)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The grip finishes its own work first; only then is the size reported, once per drag
        // rather than at each step.
        QSizeGrip::mouseReleaseEvent(event);
        if (ended_) ended_();
    }

private:
    std::function<void()> ended_;
};

} // namespace

int QyroPanelContent::choiceWidth(const QyroActionChoice& choice, QyroActionDisplayMode mode) {
    if (mode == QyroActionDisplayMode::icon) return 20;
    // Rounded up so that a fraction of a pixel doesn't cut the title: 52.3 becomes 53 and the
    // button 63, while a 200 px title is capped to 120 and gives 130.
    const int measured =
        static_cast<int>(std::ceil(QFontMetricsF(measuringFont()).horizontalAdvance(choice.title)));
    return std::min(measured, maxTitleWidth) + 10;
}

int QyroPanelContent::menuWidth(const std::vector<QyroActionChoice>& actions, QyroActionDisplayMode mode) {
    // Margins 3 + 3, glyph 16, one gap of 1 and the more button's 20 make 43.
    if (actions.empty()) return 43;
    int sum = 0;
    for (const QyroActionChoice& choice : actions)
        sum += choiceWidth(choice, mode);
    // Adds to the 43 the rule's 3 px and its gap, which gives 47, then one gap for each action.
    // Two icon actions: 47 + 2 + 40 = 89. Room for the more button is counted whether or not there
    // is overflow to put in it.
    return 47 + static_cast<int>(actions.size()) + sum;
}

// onStop, onClose, onCopy, onReplace and onRetry are called without a check and must be set;
// onRun, onOpenLink and onResultResized may be empty.
QyroPanelContent::QyroPanelContent(QyroPanelState& state, QyroPanelCallbacks callbacks, QWidget* parent)
    : QWidget(parent), state_(state), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("qyroPanelContent"));
    // Leaves the corners outside the rounded card see-through; paintEvent draws the card itself.
    setAttribute(Qt::WA_TranslucentBackground);
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);
    // The order gives the page numbers 0 to 3 that refresh switches to.
    pages_->addWidget(makeMenuPage());
    pages_->addWidget(makeRunningPage());
    pages_->addWidget(makeResultPage());
    pages_->addWidget(makeErrorPage());
    connect(&state_, &QyroPanelState::changed, this, &QyroPanelContent::refresh);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
    // Must follow the page builders, because refresh writes to the widgets they create.
    refresh();
}

void QyroPanelContent::setReplaceUnavailable(const std::optional<QString>& reason) {
    // The reason both disables Replace and becomes its tooltip; nullopt lifts the block, leaving
    // the other conditions in refresh.
    replaceUnavailable_ = reason;
    refresh();
}

QWidget* QyroPanelContent::makeMenuPage() {
    menuPage_ = new QWidget(this);
    menuRow_ = new QHBoxLayout(menuPage_);
    // menuWidth counts these margins and the spacing as plain numbers, so they have to change
    // together.
    menuRow_->setContentsMargins(3, 0, 3, 0);
    menuRow_->setSpacing(1);
    return menuPage_;
}

void QyroPanelContent::rebuildMenu() {
    // refresh calls this on each state change in menu mode. Rebuilding without need would delete
    // buttons under the pointer and close an open menu. menuBuilt_ forces the first build, when
    // empty lists would already compare equal.
    if (menuBuilt_ && shownActions_ == state_.actions && shownMore_ == state_.moreActions &&
        shownMode_ == state_.displayMode)
        return;
    menuBuilt_ = true;
    shownActions_ = state_.actions;
    shownMore_ = state_.moreActions;
    shownMode_ = state_.displayMode;
    // takeAt gives back only the layout item; the widget still belongs to the page and has to be
    // deleted too. The stretch at the end has no widget, and delete on null does nothing.
    while (QLayoutItem* item = menuRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* glyph = new SymbolView(QStringLiteral("sparkles"), 12, PaletteColor::accent, menuPage_);
    glyph->setFixedSize(16, barHeight);
    menuRow_->addWidget(glyph);
    for (const QyroActionChoice& choice : shownActions_) {
        auto* button = new ActionButton(choice, shownMode_, menuPage_);
        // The choice is captured by value, so the handler doesn't depend on the stored list.
        connect(button, &QAbstractButton::clicked, this, [this, choice] {
            if (callbacks_.onRun) callbacks_.onRun(choice);
        });
        menuRow_->addWidget(button);
    }
    std::vector<QyroActionChoice> overflow;
    for (const QyroActionChoice& choice : shownMore_) {
        // Pinned actions are matched by id and left out: with a and b pinned, a more list of a, b,
        // c offers only c.
        const bool pinned = std::any_of(shownActions_.begin(), shownActions_.end(),
                                        [&](const QyroActionChoice& p) { return p.id == choice.id; });
        if (!pinned) overflow.push_back(choice);
    }
    if (!overflow.empty()) {
        // Without pinned actions there is nothing to divide from the more button.
        if (!shownActions_.empty()) {
            auto* rule = new QWidget(menuPage_);
            rule->setFixedSize(3, 11);
            rule->setStyleSheet(
                QStringLiteral("border-left: 1px solid transparent; border-right: 1px solid "
                               "transparent; background: %1;")
                    .arg(SettingsPalette::system(SystemColor::separator).name(QColor::HexArgb)));
            menuRow_->addWidget(rule);
        }
        auto* more = new QToolButton(menuPage_);
        more->setObjectName(QStringLiteral("qyroMore"));
        // Sized in device pixels, 24 by 24 at a ratio of 2, while the ratio set below lets the
        // painter keep to 12 by 12 coordinates.
        QPixmap dots(12 * more->devicePixelRatioF(), 12 * more->devicePixelRatioF());
        dots.setDevicePixelRatio(more->devicePixelRatioF());
        dots.fill(Qt::transparent);
        {
            // The braces end this painter before the pixmap is copied into the icon.
            QPainter painter(&dots);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(SettingsPalette::system(SystemColor::secondaryLabel));
            for (const double x : {2.0, 6.0, 10.0})
                painter.drawEllipse(QPointF(x, 6), 1.2, 1.2);
        }
        more->setIcon(QIcon(dots));
        more->setIconSize(QSize(12, 12));
        more->setToolTip(tr("Open Qyro actions"));
        more->setAccessibleName(tr("Open Qyro actions"));
        more->setFixedSize(20, 20);
        more->setAutoRaise(true);
        // The menu opens on the press itself, and as the dots already announce it, the style's own
        // arrow is hidden.
        more->setPopupMode(QToolButton::InstantPopup);
        more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
        // Owned by the button, so a rebuild removes both together.
        auto* menu = new QMenu(more);
        bool builtIn = false;
        // An action without an instruction counts as built in, one with an instruction as custom.
        for (const QyroActionChoice& choice : overflow)
            builtIn = builtIn || !choice.instruction;
        bool dividerDone = false;
        // Two passes put the built-in actions first and keep the given order within each group;
        // the separator comes only between two groups that both have entries. Custom X, built-in
        // Y, custom Z are listed as Y, separator, X, Z.
        for (const bool custom : {false, true}) {
            for (const QyroActionChoice& choice : overflow) {
                if (choice.instruction.has_value() != custom) continue;
                if (custom && builtIn && !dividerDone) {
                    menu->addSeparator();
                    dividerDone = true;
                }
                QAction* entry = menu->addAction(choice.title);
                entry->setObjectName(QStringLiteral("qyroMoreAction:") + choice.id);
                connect(entry, &QAction::triggered, this, [this, choice] {
                    if (callbacks_.onRun) callbacks_.onRun(choice);
                });
            }
        }
        more->setMenu(menu);
        menuRow_->addWidget(more);
    }
    // Takes up spare width, so the buttons stay together at the left.
    menuRow_->addStretch(1);
}

QWidget* QyroPanelContent::makeRunningPage() {
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(5, 4, 5, 4);
    row->setSpacing(5);
    auto* busy = new QProgressBar(page);
    // An empty range makes Qt show a busy indicator instead of a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(28, 6);
    row->addWidget(busy);
    runningTitle_ = oneLineLabel(QStringLiteral("qyroRunningTitle"), 11, QFont::Normal, page);
    row->addWidget(runningTitle_, 1);
    row->addWidget(iconButton(
        QStringLiteral("pause.fill"), tr("Cancel request"), QStringLiteral("qyroStop"),
        [this] { callbacks_.onStop(); }, page));
    row->addWidget(iconButton(
        QStringLiteral("xmark"), tr("Close"), QStringLiteral("qyroClose"), [this] { callbacks_.onClose(); },
        page));
    return page;
}

// Stacks the header, the text area, a status line and the buttons. The rendered view and the
// editor share the text area, and refresh shows one of them at a time.
QWidget* QyroPanelContent::makeResultPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new DragHeader(page);
    header->setFixedHeight(26);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(6, 0, 6, 0);
    headerRow->setSpacing(5);
    auto* glyph = new SymbolView(QStringLiteral("sparkles"), 12, PaletteColor::accent, header);
    headerRow->addWidget(glyph);
    resultTitle_ = oneLineLabel(QStringLiteral("qyroTitle"), 11, QFont::Medium, header);
    headerRow->addWidget(resultTitle_, 1);
    headerRow->addWidget(iconButton(
        QStringLiteral("xmark"), tr("Close"), QStringLiteral("qyroResultClose"),
        [this] { callbacks_.onClose(); }, header));
    column->addWidget(header);

    auto divider = [page] {
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: %1; border: none;")
                                .arg(SettingsPalette::system(SystemColor::separator).name(QColor::HexArgb)));
        return line;
    };
    column->addWidget(divider());

    resultView_ = new QyroResultView(page);
    resultView_->setObjectName(QStringLiteral("qyroResult"));
    resultView_->openLink = [this](const QUrl& url) {
        if (callbacks_.onOpenLink) callbacks_.onOpenLink(url);
    };
    column->addWidget(resultView_, 1);
    editor_ = new QPlainTextEdit(page);
    editor_->setObjectName(QStringLiteral("qyroEditor"));
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->hide();
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in refresh also raises this signal. The comparison ends that echo, which
        // would otherwise publish again; edits made by the user differ from the state and go
        // through.
        if (!state_.isEditingResult || editor_->toPlainText() == state_.resultText()) return;
        state_.setResultText(editor_->toPlainText());
        state_.publish();
    });
    column->addWidget(editor_, 1);
    column->addWidget(divider());

    // The status line, and where the text went with the user's consent.
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(6, 2, 6, 2);
    statusRow->setSpacing(8);
    status_ = oneLineLabel(QStringLiteral("qyroStatus"), 10, QFont::Normal, page);
    // Undoes the ignored width from oneLineLabel: the status keeps the room its text asks for and
    // the footer gets the rest.
    status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    statusRow->addWidget(status_);
    footer_ = oneLineLabel(QStringLiteral("qyroFooter"), 10, QFont::Normal, page);
    footer_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusRow->addWidget(footer_, 1);
    column->addLayout(statusRow);

    auto* footer = new QWidget(page);
    footer->setFixedHeight(26);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(6, 0, 6, 0);
    footerRow->setSpacing(5);
    copy_ = new SettingsSmallButton(tr("Copy"), SettingsSmallButtonKind::secondary, false, footer);
    copy_->setObjectName(QStringLiteral("qyroCopy"));
    connect(copy_, &QAbstractButton::clicked, this, [this] { callbacks_.onCopy(); });
    footerRow->addWidget(copy_);
    replace_ = new SettingsSmallButton(tr("Replace"), SettingsSmallButtonKind::secondary, false, footer);
    replace_->setObjectName(QStringLiteral("qyroReplace"));
    connect(replace_, &QAbstractButton::clicked, this, [this] { callbacks_.onReplace(); });
    footerRow->addWidget(replace_);
    retry_ = new SettingsSmallButton(tr("Retry"), SettingsSmallButtonKind::secondary, false, footer);
    retry_->setObjectName(QStringLiteral("qyroRetry"));
    connect(retry_, &QAbstractButton::clicked, this, [this] { callbacks_.onRetry(); });
    footerRow->addWidget(retry_);
    footerRow->addStretch(1);
    edit_ = new SettingsSmallButton(QString(), SettingsSmallButtonKind::icon, false, footer);
    edit_->setObjectName(QStringLiteral("qyroEdit"));
    edit_->setText(QStringLiteral("\u270E"));
    connect(edit_, &QAbstractButton::clicked, this, [this] {
        // Only the flag changes here; publishing it brings refresh to swap the view and the
        // editor.
        state_.isEditingResult = !state_.isEditingResult;
        state_.publish();
    });
    footerRow->addWidget(edit_);
    // Stops a request while its text is already arriving, when the running page is no longer
    // shown; refresh hides it once the state isn't busy.
    footerStop_ = iconButton(
        QStringLiteral("pause.fill"), tr("Cancel request"), QStringLiteral("qyroFooterStop"),
        [this] { callbacks_.onStop(); }, footer);
    footerRow->addWidget(footerStop_);
    auto* corner = new ResizeCorner(footer, [this] {
        // This is the whole panel's size, not the corner's.
        if (callbacks_.onResultResized) callbacks_.onResultResized(size());
    });
    corner->setFixedSize(10, 10);
    footerRow->addWidget(corner, 0, Qt::AlignBottom | Qt::AlignRight);
    column->addWidget(footer);
    return page;
}

QWidget* QyroPanelContent::makeErrorPage() {
    auto* page = new QWidget(this);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(5);
    row->addWidget(
        new SymbolView(QStringLiteral("exclamationmark.circle.fill"), 14, SystemColor::orange, page));
    errorText_ = new QLabel(page);
    errorText_->setObjectName(QStringLiteral("qyroError"));
    errorText_->setTextFormat(Qt::PlainText); // a server's message is never markup
    errorText_->setWordWrap(true);
    // Together with word wrap, a long message grows downwards instead of widening the panel.
    errorText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(errorText_, 1);
    row->addWidget(iconButton(
        QStringLiteral("xmark"), tr("Close"), QStringLiteral("qyroErrorClose"),
        [this] { callbacks_.onClose(); }, page));
    return page;
}

// Copies the state into the page for its mode and brings that page to the front. It may run at any
// time and repeatedly, so steps that would disturb the user, such as resetting the editor, happen
// only on a real difference.
void QyroPanelContent::refresh() {
    switch (state_.mode) {
    case QyroPanelState::Mode::menu:
        rebuildMenu();
        pages_->setCurrentIndex(0);
        break;
    case QyroPanelState::Mode::running:
        runningTitle_->setText(state_.title);
        pages_->setCurrentIndex(1);
        break;
    case QyroPanelState::Mode::result: {
        resultTitle_->setText(state_.title);
        resultTitle_->setToolTip(state_.title);
        const bool completed = state_.resultState == QyroResultState::completed;
        // The flag alone isn't enough: if it is still set while a new result arrives, the view is
        // shown and not the editor.
        const bool editing = state_.isEditingResult && completed;
        if (editing) {
            // Setting equal text would send the cursor to the start and clear the undo history on
            // each keystroke, as typing itself leads back here.
            if (editor_->toPlainText() != state_.resultText()) editor_->setPlainText(state_.resultText());
            QPalette colours = editor_->palette();
            colours.setColor(QPalette::Text, SettingsPalette::system(SystemColor::label));
            // Lets the card's tint show through behind the text.
            colours.setColor(QPalette::Base, Qt::transparent);
            editor_->setPalette(colours);
            resultView_->hide();
            editor_->show();
        } else {
            // Markdown that is still arriving may have an unclosed fence or half a table, so it
            // stays plain text until receiving ends. Any other state is rendered, including a
            // result that isn't complete.
            const auto mode = state_.resultState == QyroResultState::receiving
                                  ? QyroResultRenderMode::plainText
                                  : QyroResultRenderMode::markdown;
            resultView_->showText(state_.resultText(), mode);
            editor_->hide();
            resultView_->show();
        }
        const std::optional<QString> message = state_.statusMessage();
        status_->setVisible(message.has_value());
        status_->setText(message.value_or(QString()));
        status_->setToolTip(message.value_or(QString()));
        copy_->setText(state_.didCopy ? tr("Copied") : tr("Copy"));
        copy_->setToolTip(state_.didCopy ? tr("Copied") : tr("Copy result"));
        copy_->setEnabled(!state_.resultText().isEmpty());
        // Replace needs a completed, non-empty result, no running request and no outside reason
        // against it.
        const bool canReplace =
            completed && !state_.isBusy && !state_.resultText().isEmpty() && !replaceUnavailable_;
        replace_->setEnabled(canReplace);
        QString replaceTip = tr("Put the result in place of the selection");
        // The outside reason goes before the one about an incomplete result. While busy, the
        // general tip stays, as the result may yet be completed.
        if (replaceUnavailable_)
            replaceTip = *replaceUnavailable_;
        else if (!completed && !state_.isBusy)
            replaceTip = tr("Only a complete result can replace the selection.");
        replace_->setToolTip(replaceTip);
        retry_->setEnabled(!state_.isBusy);
        retry_->setToolTip(tr("Run the action again"));
        // Stays enabled while the flag is set, so that editing can be switched off even when the
        // result is no longer complete.
        edit_->setEnabled(completed || state_.isEditingResult);
        edit_->setToolTip(state_.isEditingResult ? tr("Markdown preview") : tr("Edit source"));
        footerStop_->setVisible(state_.isBusy);
        const QString secondary =
            QStringLiteral("color: %1;")
                .arg(SettingsPalette::system(SystemColor::secondaryLabel).name(QColor::HexArgb));
        status_->setStyleSheet(secondary);
        footer_->setStyleSheet(secondary);
        const QFontMetrics metrics(footer_->font());
        // The 20 is the status row's margins of 6 + 6 and its spacing of 8. A 320 px panel with an
        // 80 px status leaves 220, and the label is never cut for less than 60.
        const int room = width() - 20 - (message ? metrics.horizontalAdvance(*message) : 0);
        // Cutting the middle keeps both ends of the label readable; the tooltip has it whole.
        footer_->setText(metrics.elidedText(state_.providerLabel, Qt::ElideMiddle, std::max(60, room)));
        footer_->setToolTip(state_.providerLabel);
        pages_->setCurrentIndex(2);
        break;
    }
    case QyroPanelState::Mode::error:
        errorText_->setText(state_.title);
        errorText_->setToolTip(state_.title);
        pages_->setCurrentIndex(3);
        break;
    }
    // The card's radius, tint and border depend on the mode, so it is painted anew too.
    update();
}

// The footer's address is elided to the card's width.
void QyroPanelContent::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the result page has text cut by hand to the width; the other pages follow through their
    // layouts.
    if (state_.mode == QyroPanelState::Mode::result) refresh();
}

void QyroPanelContent::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool result = state_.mode == QyroPanelState::Mode::result;
    const double radius = result ? 8 : 5;
    // Half a pixel inwards, the one-pixel border falls on whole pixels and isn't clipped at the
    // widget's edge.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);
    // Without a compositor the window is opaque: no see-through tint, and a border that shows.
    const bool translucent = window()->testAttribute(Qt::WA_TranslucentBackground);
    // Asks the top-level window, since this widget sets the same attribute on itself in its
    // constructor. The result card is nearly solid at 0.97, the other pages let more through.
    const QColor tint = isDark() ? QColor::fromRgbF(0.12, 0.12, 0.12, translucent ? (result ? 0.97 : 0.9) : 1)
                                 : QColor::fromRgbF(1, 1, 1, translucent ? (result ? 0.97 : 0.88) : 1);
    painter.fillPath(shape, tint);
    const QColor label = SettingsPalette::system(SystemColor::label);
    // Result cards use 0.32 in the dark scheme and 0.2 in the light one; the small pages use 0.12,
    // or 0.3 on an opaque window.
    const double border = result ? (isDark() ? 0.32 : 0.2) : translucent ? 0.12 : 0.3;
    painter.setPen(QPen(SettingsPalette::withAlpha(label, border), 1));
    painter.drawPath(shape);
}

} // namespace velmora
