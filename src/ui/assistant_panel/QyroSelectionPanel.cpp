/*
 * Shows a floating card beside a text selection and takes it from an action menu through a running
 * state to a result or an error. present() stores the selection and its anchor, run() checks
 * consent, and startRun() launches a coroutine on the shared workspace model. That model's change
 * signal feeds receiveResult() while text arrives, and finishRun() settles the end. A state change
 * is published first and then given its window by layout(), which needs both the selection and the
 * anchor to be set. dismiss() clears all of this at once and leaves the window to be freed by a
 * later scheduled release, so callbacks and coroutines that come back late must check that their
 * run or panel still exists.
 */
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include "assistant/QyroProviderSettings.h"
#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "platform/Clipboard.h"
#include "platform/MemoryPressure.h"
#include "platform/WindowPlacement.h"
#include "ui/assistant_panel/QyroPanelContent.h"
#include "ui/assistant_panel/QyroResultView.h"
#include "ui/kit/FloatingSurface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <qcoro/qcorosignal.h>

#include <cmath>
#include <utility>

namespace velmora {

namespace {

// These are sizes of the card alone; layout() adds the margin for the shadow on each side.
constexpr QSize runningSize{200, 28};
constexpr QSize errorSize{260, 40};
// Serves both as the size when nothing usable is stored and as the floor for stored and dragged
// sizes.
constexpr QSize minimumResultSize{360, 220};
// A shown window reaches the desktop's list a little later: it is looked for this often, this long.
constexpr double placementRetryDelay = 0.02;
// Fifty tries have 49 delays between them, so the search gives up after 49 x 0.02 = 0.98 of the
// scheduler's time unit.
constexpr int placementAttempts = 50;

// A missing, non-finite or fractional value gives 0: 2.0 is read as 2, but 2.5 as 0. The clamp
// comes before the cast because casting a double beyond the range of int is undefined.
int storedInteger(const UserDefaults& defaults, const char* key) {
    const std::optional<double> value = defaults.doubleValue(QString::fromLatin1(key));
    if (!value || !std::isfinite(*value) || std::floor(*value) != *value) return 0;
    return static_cast<int>(std::clamp(*value, -1e6, 1e6));
}

// The rendered result as rich editors take it from the clipboard: one paragraph goes in as inline
// text, where the selection was, instead of as a paragraph of its own.
QString clipboardHtml(const QString& markdown) {
    // Trimmed first, since a line break after the last tag would make the test for the closing tag
    // fail.
    QString html = qyroMarkdownToHtml(markdown).trimmed();
    const QLatin1String open("<p>"), close("</p>");
    // The count matters: two paragraphs also start with the opening tag and end with the closing
    // one, and cutting only the outer pair would leave broken markup. One paragraph "<p>one</p>"
    // becomes "one".
    if (html.startsWith(open) && html.endsWith(close) && html.count(open) == 1)
        html = html.mid(open.size(), html.size() - open.size() - close.size());
    // HTML travels on the clipboard as bytes, so the encoding is declared for readers that would
    // otherwise assume another one.
    return QStringLiteral("<meta charset=\"utf-8\">") + html;
}

} // namespace

// A borderless floating window that shows without being activated. It accepts the keyboard only
// once the user has clicked into it, so a selection's application keeps its focus until then.
class QyroSelectionPanel::Window final : public QWidget {
public:
    std::function<void()> onEscape;

    Window()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint) {
        setObjectName(QStringLiteral("qyroSelectionPanel"));
        setWindowTitle(QyroSelectionPanel::windowTitle());
        setAttribute(Qt::WA_ShowWithoutActivating);
        prepareFloatingWindow(*this);
        setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(margin, margin, margin, margin);
        // Installed on the application, not on this window, because a press is delivered to the
        // child widget under the pointer and would not pass through a filter on the parent.
        qApp->installEventFilter(this);
    }
    ~Window() override { qApp->removeEventFilter(this); }

    // The result card is raised higher than the action bar: its shadow is deeper, its corners rounder.
    std::function<bool()> isElevated;

    // The outline of the card inside the margin, shared by the window mask and the shadow so that
    // the two agree. Until makePanel() has set `isElevated`, the card counts as not raised.
    QPainterPath cardShape() const {
        const double radius = isElevated && isElevated() ? 8 : 5;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect().adjusted(margin, margin, -margin, -margin)), radius, radius);
        return shape;
    }

    // False as well while there is no native window yet, so callers that go on to change its flags
    // must test the handle themselves.
    bool acceptsFocus() const {
        return windowHandle() && !(windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    }
    // Takes back what a click granted. dismiss() calls it because the same window may be shown
    // again for the next selection, which must not lose its keyboard focus to it.
    void refuseFocus() {
        if (windowHandle()) windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click anywhere in the panel lets it take the keyboard from then on.
        if (event->type() == QEvent::MouseButtonPress) {
            // The application filter also sees objects that are not widgets, such as the native
            // window; the cast leaves those out.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == this && !acceptsFocus() && windowHandle()) {
                // The flag has to go before the activation is asked for: a window that still
                // declines focus would not be given it.
                windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
                activateWindow();
            }
        }
        // The press is never swallowed, so the click that brings the keyboard to the panel also
        // works the button beneath it.
        return false;
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        maskFloatingWindow(*this, cardShape());
    }
    // The card's shadow in the margin around it, where a compositor shows it.
    void paintEvent(QPaintEvent*) override {
        // Without a translucent background the margin can't blend into what lies behind the
        // window, so no shadow is drawn.
        if (!testAttribute(Qt::WA_TranslucentBackground)) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath shape = cardShape();
        if (isElevated && isElevated()) {
            paintFloatingShadow(painter, shape, 0.08, 1, 1);
            paintFloatingShadow(painter, shape, 0.18, 3.5, 2);
        } else {
            paintFloatingShadow(painter, shape, 0.12, 2, 1);
        }
    }
    // Keys arrive here when the focused child has not taken them, so a child that uses the arrows
    // itself keeps them. Otherwise the arrows move the focus backwards and forwards as Shift-Tab
    // and Tab do.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Escape:
            if (onEscape) onEscape();
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNextPrevChild(false);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNextPrevChild(true);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return presses the focused button and does nothing when the focus is on something
            // else.
            if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) button->click();
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }
};

// No window is made here; the first layout() does that. The stored size is read through deps_
// because the parameter has been moved from by then, so deps_ must stay declared before
// preferredResultSize_ in the class.
QyroSelectionPanel::QyroSelectionPanel(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)),
      preferredResultSize_(storedResultSize(deps_.defaults)) {
    connect(&deps_.workspace, &QyroWorkspaceModel::changed, this, &QyroSelectionPanel::receiveResult);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &QyroSelectionPanel::focusMovedTo);
}

// Another window of this program taking the keyboard (the settings window the consent card sends the
// user to) is a move away from the selection: the action bar and the error card make way for it,
// instead of floating above it. A run and a result stay until the user closes them.
void QyroSelectionPanel::focusMovedTo(QWindow* focused) {
    // A null window means that no window of this program has the focus, for example because the
    // user works in another application; that alone doesn't close the card.
    if (!focused || !panel_ || !panel_->isVisible() || !isIdle()) return;
    const Qt::WindowType type = focused->type();
    if (type == Qt::Popup || type == Qt::ToolTip) return; // the panel's own menus and tips
    // Walks up the chain of transient parents, so a window that was opened from the panel counts
    // as part of it.
    for (QWindow* window = focused; window; window = window->transientParent())
        if (window == panel_->windowHandle()) return;
    dismiss();
}

// A coroutine still waiting holds a QPointer to this object and ends quietly when it resumes. The
// window has no parent widget, so it is deleted by hand, and with it go the callbacks that capture
// `this`.
QyroSelectionPanel::~QyroSelectionPanel() {
    if (task_) task_->cancel();
    if (release_) deps_.scheduler.cancel(*release_);
    if (placement_) deps_.scheduler.cancel(*placement_);
    delete panel_;
}

QWidget* QyroSelectionPanel::window() const {
    return panel_;
}

// The pointer clears itself when the window is deleted with its content, so releaseContent()
// needn't reset it.
bool QyroSelectionPanel::hasContent() const {
    return !content_.isNull();
}

// True for the menu and the error card, and also when nothing is shown. A replacement under way
// counts as activity although the panel is hidden by then.
bool QyroSelectionPanel::isIdle() const {
    return !replacing_ && !state_.isBusy && state_.mode != QyroPanelState::Mode::result;
}

bool QyroSelectionPanel::sameSelection(const QyroSelectionSnapshot& a, const QyroSelectionSnapshot& b) {
    return a == b;
}

QString QyroSelectionPanel::consentMessage() {
    return message(QyroIssue::consent);
}

QSize QyroSelectionPanel::storedResultSize(const UserDefaults& defaults) {
    const double width = defaults.doubleValue(QString::fromLatin1(resultWidthKey)).value_or(0);
    const double height = defaults.doubleValue(QString::fromLatin1(resultHeightKey)).value_or(0);
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0)
        return minimumResultSize;
    const auto bounded = [](double value, int least) {
        return static_cast<int>(std::clamp(std::round(value), double(least), 100'000.0));
    };
    return {bounded(width, minimumResultSize.width()), bounded(height, minimumResultSize.height())};
}

// The point becomes a rectangle without size, so the card ends 12 above it or starts 12 below it.
QRect QyroSelectionPanel::panelFrame(QSize size, QPointF anchor, const QRect& visibleFrame) {
    return panelFrame(size, QRectF(anchor, QSizeF(0, 0)), visibleFrame);
}

// Take an area starting at (10, 10), a card of 200 x 28 and an anchor spanning x 300 to 500 and y
// 200 to 220. The card goes to y = 200 - 12 - 28 = 160 and x = 400 - 100 = 300. With the anchor at
// y 40 to 60 the upper place would be 0, above the area, so the card goes to 60 + 12 = 72.
QRect QyroSelectionPanel::panelFrame(QSize size, const QRectF& anchor, const QRect& visibleFrame) {
    const QRect area = visibleFrame.adjusted(margin, margin, -margin, -margin);
    const int w = std::min(area.width(), size.width());
    const int h = std::min(area.height(), size.height());
    const int top = static_cast<int>(std::round(anchor.top()));
    const int bottom = static_cast<int>(std::round(anchor.bottom()));
    const int ax = static_cast<int>(std::round(anchor.center().x()));
    // Above the anchor when there is room, else below it; the screen's y grows downwards here.
    int y = top - 12 - h >= area.top() ? top - 12 - h : bottom + 12;
    int x = ax - w / 2;
    // Width and height were cut to the area before, so the two limits can't cross. left() +
    // width() is used because QRect::right() is one less than that. When there is room neither
    // above nor below, the vertical clamp may put the card over the selection.
    x = std::min(area.left() + area.width() - w, std::max(area.left(), x));
    y = std::min(area.top() + area.height() - h, std::max(area.top(), y));
    return {x, y, w, h};
}

std::optional<QRectF> QyroSelectionPanel::selectionOnScreen(const std::optional<QRect>& windowFrame,
                                                            const std::optional<QRectF>& boundsInWindow) {
    // No window frame means no anchor at all, and contentFrame() then uses the corner of the
    // screen.
    if (!windowFrame || windowFrame->isEmpty()) return std::nullopt;
    // A box outside its own window is not where the selection is.
    if (boundsInWindow && QRectF(QPointF(0, 0), windowFrame->size()).intersects(*boundsInWindow))
        return boundsInWindow->translated(windowFrame->topLeft());
    // Without a usable box the anchor is the window's top edge, a line of no height: the card goes
    // above the window, or 12 below its top edge when there is no room there.
    return QRectF(windowFrame->x(), windowFrame->y(), windowFrame->width(), 0);
}

// The bottom right corner of the area, with the same margin and size limits as panelFrame().
QRect QyroSelectionPanel::outOfTheWayFrame(QSize size, const QRect& visibleFrame) {
    const QRect area = visibleFrame.adjusted(margin, margin, -margin, -margin);
    const int w = std::min(area.width(), size.width());
    const int h = std::min(area.height(), size.height());
    return {area.left() + area.width() - w, area.top() + area.height() - h, w, h};
}

// More than a caption: placeThroughDesktop() passes this text to the desktop to pick out the
// panel's window, so the title set on the window and this one must stay the same.
QString QyroSelectionPanel::windowTitle() {
    return tr("Velmora writing assistant");
}

// The whole window, including the margin around the card.
std::optional<QRectF> QyroSelectionPanel::visibleFrame() const {
    if (!panel_ || !panel_->isVisible()) return std::nullopt;
    return QRectF(panel_->frameGeometry());
}

bool QyroSelectionPanel::hasPointer() const {
    return panel_ && panel_->isVisible() && panel_->underMouse();
}

void QyroSelectionPanel::present(const QyroSelectionSnapshot& snapshot, QPointF anchorPoint) {
    // The window kept since the last dismissal is wanted again, so its release is called off.
    if (release_) {
        deps_.scheduler.cancel(*release_);
        release_.reset();
    }
    // A new selection never displaces a run or a result; those stay until they are dismissed.
    if (state_.isBusy || state_.mode == QyroPanelState::Mode::result) return;
    std::vector<QyroActionChoice> actions = deps_.library.pinnedChoices();
    std::vector<QyroActionChoice> more = deps_.library.moreChoices();
    const QyroActionDisplayMode displayMode = deps_.library.displayMode();
    // For an unchanged selection with the same actions the visible menu is left alone. If it has
    // to be rebuilt, the first anchor is kept, so the card doesn't follow the pointer. A new
    // selection also forgets the place the desktop reported for the old one.
    if (snapshot_ && sameSelection(*snapshot_, snapshot)) {
        if (state_.mode == QyroPanelState::Mode::menu && panel_ && panel_->isVisible() &&
            state_.actions == actions && state_.moreActions == more && state_.displayMode == displayMode)
            return;
        if (!anchorPoint_) anchorPoint_ = anchorPoint;
    } else {
        anchorPoint_ = anchorPoint;
        selectionOnScreen_.reset();
    }
    snapshot_ = snapshot;
    state_.actions = std::move(actions);
    state_.moreActions = std::move(more);
    state_.displayMode = displayMode;
    // With no action to offer there is no card; dismiss() also drops the snapshot stored just
    // above.
    if (state_.actions.empty() && state_.moreActions.empty()) {
        dismiss();
        return;
    }
    state_.mode = QyroPanelState::Mode::menu;
    state_.setResultText(QString());
    state_.resultState = QyroResultState::idle;
    state_.didCopy = false;
    state_.actionMessage.reset();
    state_.isEditingResult = false;
    state_.publish();
    layout({QyroPanelContent::menuWidth(state_.actions, state_.displayMode), 24});
}

// An empty `snapshot` means that the selection is gone, which closes the menu or the error card
// just as a different selection does.
void QyroSelectionPanel::refreshSelection(const std::optional<QyroSelectionSnapshot>& snapshot) {
    if (state_.isBusy || state_.mode == QyroPanelState::Mode::result || !snapshot_) return;
    if (!snapshot || !sameSelection(*snapshot, *snapshot_)) dismiss();
}

// Cancelling only asks the run to end. Because the run ID and the snapshot are cleared here,
// finishRun() ignores that run when it does end, and receiveResult() ignores changes the workspace
// reports meanwhile.
void QyroSelectionPanel::dismiss() {
    if (task_) task_->cancel();
    task_.reset();
    runID_.reset();
    snapshot_.reset();
    anchorPoint_.reset();
    selectionOnScreen_.reset();
    lastChoice_.reset();
    // While a generation is under way only the flag is set for the model; the result is cleared
    // from here only when none is running.
    if (deps_.workspace.isGenerating())
        deps_.workspace.shouldDiscardTransientResult = true;
    else
        deps_.workspace.clearResult();
    state_.reset();
    state_.publish();
    if (placement_) deps_.scheduler.cancel(*std::exchange(placement_, std::nullopt));
    if (panel_) {
        panel_->hide();
        panel_->refuseFocus();
    }
    // Each dismissal starts the delay anew, so at most one release is pending. A selection made
    // within the delay reuses the window.
    if (release_) deps_.scheduler.cancel(*release_);
    QPointer<QyroSelectionPanel> self(this);
    release_ = deps_.scheduler.schedule(releaseDelay, [self] {
        if (!self) return;
        self->release_.reset();
        self->releaseContent();
    });
}

void QyroSelectionPanel::releaseContent() {
    // The panel can be visible again with a release still pending, as when a failed replacement
    // shows its error, and then it keeps its window.
    if (!panel_ || panel_->isVisible()) return;
    // The window goes too: its native surface and backing store are most of what the panel holds.
    delete std::exchange(panel_, nullptr); // its content with it
    // What the content drew is cached apart from it; the heap keeps the freed pages otherwise.
    QPixmapCache::clear();
    // Comes last, once the window and the cached pixmaps have been freed.
    if (deps_.memoryPressure) deps_.memoryPressure->returnWindowMemory();
}

// Creates whatever is missing and otherwise returns the existing window, so it can be called for
// each layout.
QyroSelectionPanel::Window& QyroSelectionPanel::makePanel() {
    if (!panel_) {
        panel_ = new Window();
        panel_->onEscape = [this] { dismiss(); };
        panel_->isElevated = [this] { return state_.mode == QyroPanelState::Mode::result; };
    }
    if (!content_) {
        QyroPanelCallbacks callbacks;
        callbacks.onRun = [this](const QyroActionChoice& choice) { run(choice); };
        callbacks.onCopy = [this] { copyResult(); };
        callbacks.onReplace = [this] { replaceResult(); };
        callbacks.onRetry = [this] { retry(); };
        callbacks.onStop = [this] { stop(); };
        callbacks.onClose = [this] { dismiss(); };
        callbacks.onOpenLink = [this](const QUrl& url) {
            if (deps_.openLink) deps_.openLink(url);
        };
        callbacks.onResultResized = [this](QSize size) { resultResized(size); };
        auto* content = new QyroPanelContent(state_, std::move(callbacks), panel_);
        // Without a replacer the reason never changes, so it is set once here; with one, layout()
        // works it out again for the current selection.
        if (!deps_.replacer)
            content->setReplaceUnavailable(tr("Replacing the selection is not available here."));
        panel_->layout()->addWidget(content);
        content_ = content;
    }
    return *panel_;
}

// Returns the card's frame, without the shadow margin, and the screen area it was fitted into.
// Both the snapshot and the anchor point must be set, which layout() checks.
std::pair<QRect, QRect> QyroSelectionPanel::contentFrame(QSize size) {
    const auto areaAt = [&](QPointF point) {
        QScreen* screen = QGuiApplication::screenAt(point.toPoint());
        if (!screen) screen = QGuiApplication::primaryScreen();
        // Without any screen the requested size itself serves as the area.
        return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    };
    if (!deps_.placement) {
        const QRect area = areaAt(*anchorPoint_);
        return {panelFrame(size, *anchorPoint_, area), area};
    }
    // The pointer's place is not known here: the desktop says where the selection's window is, once
    // per selection (a click into the panel makes it the focused window).
    if (!selectionOnScreen_)
        selectionOnScreen_.emplace(
            selectionOnScreen(deps_.placement->frontmostWindowFrame(), snapshot_->boundsInWindow));
    // Two optionals are nested here: the outer one says whether the desktop has been asked for
    // this selection, the inner one whether it gave a usable place. A failed answer is kept too,
    // so the question isn't repeated.
    const std::optional<QRectF> anchor = *selectionOnScreen_;
    if (!anchor) {
        const QRect area = areaAt(QPointF());
        return {outOfTheWayFrame(size, area), area};
    }
    // Qt's screens on Wayland know nothing of the desktop's bars, which would push the panel aside.
    const QRect area = deps_.placement->workArea(anchor->center()).value_or(areaAt(anchor->center()));
    return {panelFrame(size, *anchor, area), area};
}

// Does nothing without a selection and its anchor, so a card can't appear after dismiss() unless
// both are set again first.
void QyroSelectionPanel::layout(QSize size) {
    if (!snapshot_ || !anchorPoint_) return;
    Window& panel = makePanel();
    if (deps_.replacer) content_->setReplaceUnavailable(replaceUnavailableReason());
    const auto [content, area] = contentFrame(size);
    const QRect frame = content.adjusted(-margin, -margin, margin, margin);
    // The limits are loosened before the geometry is set: the menu's fixed size would otherwise
    // hold the result card down to the menu's height.
    panel.setMinimumSize(1, 1);
    // The card was fitted into the area less its margins, so the frame with the margins added back
    // still fits this maximum.
    panel.setMaximumSize(area.size());
    panel.setGeometry(frame);
    // Only the result card can be resized by the user; the other cards are fixed to their frame.
    if (state_.mode == QyroPanelState::Mode::result) {
        panel.setMinimumSize(minimumResultSize + QSize(2 * margin, 2 * margin));
    } else {
        panel.setFixedSize(frame.size());
    }
    if (!panel.isVisible()) panel.show();
    // Asked after showing, since the desktop has to know the window before it can move it.
    if (deps_.placement) placeThroughDesktop(frame, placementAttempts);
}

// Cancels an earlier retry first, so two layouts in quick succession don't compete and only the
// latest frame is sought. The search ends when the window is placed, hidden or gone, or when the
// tries run out.
void QyroSelectionPanel::placeThroughDesktop(QRect frame, int attemptsLeft) {
    if (placement_) deps_.scheduler.cancel(*std::exchange(placement_, std::nullopt));
    if (!panel_ || !panel_->isVisible() || deps_.placement->placeOwnWindow(windowTitle(), frame)) return;
    if (attemptsLeft <= 1) {
        logWarning(
            QStringLiteral("qyro-panel: %1 did not list the panel window; it stays where the desktop put it")
                .arg(deps_.placement->name()));
        return;
    }
    QPointer<QyroSelectionPanel> self(this);
    placement_ = deps_.scheduler.schedule(placementRetryDelay, [self, frame, attemptsLeft] {
        if (!self) return;
        self->placement_.reset();
        self->placeThroughDesktop(frame, attemptsLeft - 1);
    });
}

// The message travels in the title. Ending the busy state here lets the user choose an action or
// retry straight from the error card.
void QyroSelectionPanel::showError(const QString& text) {
    state_.isBusy = false;
    state_.title = text;
    state_.mode = QyroPanelState::Mode::error;
    state_.publish();
    layout(errorSize);
}

QString QyroSelectionPanel::providerLabel(bool ownEndpoint) const {
    if (!ownEndpoint) return tr("Sent with your consent to the Qyro service");
    const QString base =
        deps_.defaults.stringValue(QString::fromLatin1(QyroProviderSettings::baseURLKey)).value_or(QString());
    const QUrl url(base);
    // Shows just the host when the address has one; text that doesn't parse to a host is shown as
    // it was entered.
    const QString where = url.host().isEmpty() ? base : url.host();
    return tr("Sent with your consent to %1").arg(where);
}

void QyroSelectionPanel::run(const QyroActionChoice& choice) {
    if (!snapshot_) return;
    std::optional<QString> credential = deps_.credential ? deps_.credential() : std::nullopt;
    const bool ownEndpoint = deps_.defaults.stringValue(QString::fromLatin1(QyroProviderSettings::modeKey)) ==
                             QStringLiteral("ownAPI");
    // Consent is kept separately for the two routes, so agreeing to one doesn't cover the other.
    // It must equal the current disclosure version, so a changed version asks again.
    const int consent = storedInteger(deps_.defaults, ownEndpoint ? directConsentKey : hostedConsentKey);
    if (consent != disclosureVersion) {
        showError(consentMessage());
        return;
    }
    std::optional<QString> target;
    if (choice.id == QLatin1String("translate")) target = deps_.library.translationTarget(snapshot_->text);
    startRun(choice, std::move(credential), ownEndpoint, std::move(target));
}

void QyroSelectionPanel::retry() {
    if (state_.isBusy || !lastChoice_) return;
    // A copy, because startRun() assigns to lastChoice_ while it still reads the choice it was
    // given. Going through run() reads the consent, the endpoint and the credential afresh.
    const QyroActionChoice choice = *lastChoice_;
    run(choice);
}

void QyroSelectionPanel::startRun(const QyroActionChoice& choice, std::optional<QString> credential,
                                  bool ownEndpoint, std::optional<QString> targetLanguage) {
    if (!snapshot_ || state_.isBusy) return;
    // The workspace may still be generating although this panel isn't busy, for instance while a
    // dismissed run winds down.
    if (deps_.workspace.isGenerating()) {
        showError(message(QyroIssue::requestInProgress));
        return;
    }
    state_.isBusy = true;
    state_.setResultText(QString());
    state_.isEditingResult = false;
    state_.actionMessage.reset();
    state_.resultState = QyroResultState::receiving;
    state_.mode = QyroPanelState::Mode::running;
    state_.title = choice.title;
    state_.providerLabel = providerLabel(ownEndpoint);
    lastChoice_ = choice;
    // A fresh ID for each run lets finishRun() tell this run from an earlier one on the same
    // selection.
    const QUuid runID = QUuid::createUuid();
    runID_ = runID;
    state_.publish();
    layout(runningSize);

    QyroRunRequest request;
    request.actionID = choice.id;
    request.customInstruction = choice.instruction;
    request.text = snapshot_->text;
    // A language set in the choice itself wins; the library's suggestion is used only for the
    // translate action.
    request.targetLanguage = choice.targetLanguage
                                 ? choice.targetLanguage
                                 : (choice.id == QLatin1String("translate") ? targetLanguage : std::nullopt);
    request.credential = std::move(credential);
    request.consentGiven = true; // checked above
    request.useOwnEndpoint = ownEndpoint;
    if (task_) task_->cancel();
    task_ = QyroCancellation();
    // The task runs on by itself; the panel keeps the means to cancel it.
    [[maybe_unused]] auto running = runTask(std::move(request), *snapshot_, runID, *task_);
}

// The parameters are taken by value because the coroutine outlives the call in startRun(), whose
// locals are gone by the time it resumes.
QCoro::Task<void> QyroSelectionPanel::runTask(QyroRunRequest request, QyroSelectionSnapshot snapshot,
                                              QUuid runID, QyroCancellation cancellation) {
    QPointer<QyroSelectionPanel> self(this);
    QyroWorkspaceModel& workspace = deps_.workspace;
    co_await workspace.generate(std::move(request), cancellation);
    // The panel may have been deleted during the wait, so no member may be touched before this
    // test.
    if (!self) co_return;
    self->finishRun(runID, snapshot);
}

// The workspace reports changes whoever causes them; they matter here only while this panel has a
// run going.
void QyroSelectionPanel::receiveResult() {
    if (!snapshot_ || !state_.isBusy) return;
    state_.setResultText(deps_.workspace.resultText());
    state_.resultState = deps_.workspace.resultState();
    // True just once per run, when the first text arrives. Later pieces don't lay the card out
    // again, so a size or place the user has given it meanwhile is kept.
    const bool opens = !state_.resultText().isEmpty() && state_.mode == QyroPanelState::Mode::running;
    if (opens) state_.mode = QyroPanelState::Mode::result;
    state_.publish();
    if (opens) layout(preferredResultSize_);
}

void QyroSelectionPanel::finishRun(const QUuid& runID, const QyroSelectionSnapshot& snapshot) {
    // A run that was dismissed or followed by a newer one ends here without touching the state.
    if (runID_ != runID || !snapshot_ || !sameSelection(*snapshot_, snapshot)) return;
    task_.reset();
    state_.isBusy = false;
    state_.resultState = deps_.workspace.resultState();
    const std::optional<QyroIssue>& issue = deps_.workspace.issue();
    // Text received before a failure is still worth showing, so an issue becomes an error card
    // only when there is no text. A request refused because another is in progress is an error in
    // any case, as text in the workspace then doesn't come from this run.
    if (issue && (*issue == QyroIssue::requestInProgress || deps_.workspace.resultText().isEmpty())) {
        runID_.reset();
        showError(deps_.workspace.issueMessage());
        return;
    }
    state_.setResultText(deps_.workspace.resultText());
    const QyroPanelState::Mode before = state_.mode;
    state_.mode = QyroPanelState::Mode::result;
    runID_.reset();
    state_.publish();
    // The card is already open if text arrived during the run; this opens it for a run that ended
    // before receiveResult() did so.
    if (before != QyroPanelState::Mode::result) layout(preferredResultSize_);
}

// Leaves the state alone: the run ends through finishRun(), which keeps the text received so far.
void QyroSelectionPanel::stop() {
    if (task_) task_->cancel();
}

void QyroSelectionPanel::copyResult() {
    if (state_.resultText().isEmpty()) return;
    deps_.clipboard.setPlainText(state_.resultText());
    // The clipboard is read back, so success is reported only when the text is really there. What
    // is copied is the Markdown source, whereas a replacement pastes rendered text.
    const bool copied = deps_.clipboard.plainText() == state_.resultText();
    state_.didCopy = copied;
    state_.actionMessage = copied ? std::nullopt : std::optional(tr("Could not copy the result."));
    state_.publish();
}

std::optional<QString> QyroSelectionPanel::replaceUnavailableReason() const {
    if (!deps_.replacer) return tr("Replacing the selection is not available here.");
    // Found only in the primary selection: the application shows no text to accessibility, and a
    // paste keystroke can't be trusted to land there (a terminal takes Control-V as a character).
    if (snapshot_ && snapshot_->source == QyroSelectionSource::primarySelection)
        return tr("Velmora can't replace text in this application: copy the result instead.");
    // An empty answer means that nothing stands in the way; that is also the answer when there is
    // no selection.
    return snapshot_ ? deps_.replacer->unavailableReason(*snapshot_) : std::nullopt;
}

void QyroSelectionPanel::replaceResult() {
    // Only a whole result may take the place of the user's text: a cut one would lose the rest.
    if (state_.isBusy || state_.resultState != QyroResultState::completed || state_.resultText().isEmpty() ||
        !snapshot_ || !anchorPoint_)
        return;
    std::optional<QString> unavailable = replaceUnavailableReason();
    if (unavailable) {
        state_.actionMessage = std::move(unavailable);
        state_.publish();
        return;
    }
    // Copies are taken because dismiss() clears the result text, the snapshot and the anchor.
    const QString text = state_.resultText();
    const QyroSelectionSnapshot snapshot = *snapshot_;
    const QPointF anchor = *anchorPoint_;
    // The panel goes first, so the keyboard is the application's again when the text is pasted.
    dismiss();
    [[maybe_unused]] auto replacing = replaceTask(text, snapshot, anchor);
}

QCoro::Task<void> QyroSelectionPanel::replaceTask(QString markdown, QyroSelectionSnapshot snapshot,
                                                  QPointF anchor) {
    QPointer<QyroSelectionPanel> self(this);
    // Present at this point: replaceResult() stops when replaceUnavailableReason() finds no
    // replacer.
    QyroResultReplacing& replacer = *deps_.replacer;
    // Until the paste is done the selection it replaces is still there: the paste keystroke's
    // release would otherwise bring the bar back over the text being replaced.
    replacing_ = true;
    // Runs at whichever co_return ends the coroutine, so the flag can't stay set and keep isIdle()
    // false for good.
    const auto replaced = qScopeGuard([self] {
        if (self) self->replacing_ = false;
    });
    // The paste must reach the application: wait until the hidden panel has let go of the keyboard
    // (the window manager hands it back to the window that had it).
    QPointer<QWidget> window = panel_;
    // Waits only if the panel still holds the focus; otherwise the signal may already have passed.
    // The wait ends after half a second at the latest, and the replacement then goes on to the
    // check below.
    if (window && window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle())
        co_await qCoro(qGuiApp, &QGuiApplication::focusWindowChanged, std::chrono::milliseconds(500));
    if (!self) co_return;
    // Another of the program's windows took the keyboard (Qt hands it to an open settings window):
    // the paste would land there, so nothing is pasted.
    std::optional<QString> failure;
    // Null when no window of this program has the focus, which is the usual case for pasting into
    // another application.
    const QWindow* holder = QGuiApplication::focusWindow();
    if (holder && holder->isVisible() && (!window || holder != window->windowHandle()))
        failure = tr("a Velmora window has the keyboard");
    else
        failure =
            co_await replacer.replace(snapshot, qyroMarkdownToPlainText(markdown), clipboardHtml(markdown));
    // A failure is not reported if a new selection has been presented meanwhile, since its card
    // would be overwritten.
    if (!self || !failure || self->snapshot_) co_return;
    // dismiss() cleared these, and without them layout() would not show the error.
    self->snapshot_ = snapshot;
    self->anchorPoint_ = anchor;
    self->showError(tr("Could not replace the selection: %1").arg(*failure));
}

void QyroSelectionPanel::resultResized(QSize contentSize) {
    // Size changes in the other modes come from layout() and must not be stored as the user's
    // choice.
    if (state_.mode != QyroPanelState::Mode::result) return;
    // Raised to the minimum and stored, so the size serves for the next result and, through
    // storedResultSize(), for the next panel object.
    preferredResultSize_ = contentSize.expandedTo(minimumResultSize);
    deps_.defaults.set(QString::fromLatin1(resultWidthKey), preferredResultSize_.width());
    deps_.defaults.set(QString::fromLatin1(resultHeightKey), preferredResultSize_.height());
}

} // namespace velmora
