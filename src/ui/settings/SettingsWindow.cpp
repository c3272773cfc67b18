#include "ui/settings/SettingsWindow.h"

#include "core/UserDefaults.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/kit/WheelFocusGuard.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsServices.h"
#include "ui/settings/SettingsShellView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace velmora {

SettingsWindow::SettingsWindow(SettingsServices& services, SettingsDraftCoordinator& drafts,
                               UserDefaults& defaults, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), drafts_(drafts), defaults_(defaults) {
    setWindowTitle(QStringLiteral("Velmora"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    WheelFocusGuard::install();
    auto* layout = vbox(this, 0);
    auto* toolbar = new QWidget();
    toolbar->setObjectName(QStringLiteral("VelmoraSettingsToolbar"));
    toolbar->setFixedHeight(toolbarHeight);
    auto* toolbarLayout = hbox(toolbar, 0);
    toolbarLayout->setContentsMargins(12, 0, 12, 0);
    storageNotice_ =
        new ThemedLabel(QString(), FontRole::detail, statusToneColor(SettingsStatusTone::warning));
    storageNotice_->setObjectName(QStringLiteral("VelmoraSettingsStorageNotice"));
    storageNotice_->setElidedSingleLine();
    toolbarLayout->addWidget(storageNotice_, 1, Qt::AlignVCenter);
    toolbarLayout->addStretch(0);
    enabledButton_ = new SettingsSmallButton(tr("Pause"), SettingsSmallButtonKind::secondary);
    enabledButton_->setObjectName(QStringLiteral("VelmoraSettingsEnabled"));
    enabledButton_->setSymbol(QStringLiteral("pause.fill"));
    // One width for both titles, so the button does not jump when the switch flips.
    enabledButton_->setReservedTitles({tr("Pause"), tr("Resume")});
    connect(enabledButton_, &QAbstractButton::clicked, this, [this] {
        services_.setMasterSwitchOn(!services_.isMasterSwitchOn());
        updateEnabledButton();
    });
    toolbarLayout->addWidget(enabledButton_, 0, Qt::AlignVCenter);
    layout->addWidget(toolbar);
    layout->addWidget(new HairlineDivider());
    shell_ = new SettingsShellView(services_, drafts_);
    layout->addWidget(shell_, 1);
    setMinimumSize(contentWidth, minimumFrameHeight);
    // Only Tab and Shift-Tab may put the focus on Pause: one a control's removal (a save, a page
    // switch) or the window's opening hands it goes back into the page, so a Space meant for the page
    // never pauses the program.
    enabledButton_->installEventFilter(this);
    qApp->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { rememberFocus(now); });
    connect(&services_, &SettingsServices::changed, this, &SettingsWindow::updateEnabledButton);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
    updateEnabledButton();
    if (const auto problem = defaults_.writeProblem()) settingsWriteProblem_ = *problem;
    // Emitted on the writing thread: queued to this one.
    connect(&defaults_, &UserDefaults::writeFailed, this, [this](const QString& cause) {
        settingsWriteProblem_ = cause;
        updateStorageNotice();
    });
    connect(&defaults_, &UserDefaults::valueChanged, this, [this] {
        if (defaults_.writeProblem()) return;
        settingsWriteProblem_.clear();
        updateStorageNotice();
    });
    connect(&services_, &SettingsServices::changed, this, &SettingsWindow::updateStorageNotice);
    updateStorageNotice();
    restoreFrame();
}

// The base's destructor moves the focus away, which must not reach this part once it is gone.
SettingsWindow::~SettingsWindow() {
    disconnect(focusWatch_);
    qApp->removeEventFilter(this);
}

void SettingsWindow::updateEnabledButton() {
    const bool on = services_.isMasterSwitchOn();
    enabledButton_->setText(on ? tr("Pause") : tr("Resume"));
    enabledButton_->setSymbol(on ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    enabledButton_->setToolTip(on ? tr("Pause Velmora") : tr("Enable Velmora"));
    enabledButton_->setAccessibleName(enabledButton_->toolTip());
}

QWidget* SettingsWindow::firstControl(QWidget* root) {
    if (!root) return nullptr;
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w)) continue;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

void SettingsWindow::rememberFocus(QWidget* now) {
    if (!now || !shell_->isAncestorOf(now)) return;
    focusTrail_.clear();
    for (QWidget* w = now; w && w != shell_; w = w->parentWidget())
        focusTrail_.emplace_back(w);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            tabbing_ = true;
            QTimer::singleShot(0, this, [this] { tabbing_ = false; });
        }
    } else if (watched == enabledButton_ && event->type() == QEvent::FocusIn && !tabbing_) {
        QMetaObject::invokeMethod(this, &SettingsWindow::returnFocusToPage, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsWindow::returnFocusToPage() {
    if (!enabledButton_->hasFocus()) return;
    // The control that had it, else the first control of its nearest ancestor still shown (the
    // editor that saved), else the page's first control.
    for (const QPointer<QWidget>& w : focusTrail_) {
        if (!w || !w->isVisible() || !shell_->isAncestorOf(w)) continue;
        QWidget* target =
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) ? w.data() : firstControl(w.data());
        if (target) {
            target->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (QWidget* first = firstControl(shell_->pageView())) {
        first->setFocus(Qt::OtherFocusReason);
        return;
    }
    enabledButton_->clearFocus();
}

QString SettingsWindow::storageNotice() const {
    return storageNotice_->text();
}

void SettingsWindow::updateStorageNotice() {
    QString text = services_.changesNotKeptReason();
    if (text.isEmpty() && !settingsWriteProblem_.isEmpty())
        text = tr("Your settings could not be saved: %1.").arg(settingsWriteProblem_);
    storageNotice_->setText(text);
    storageNotice_->setVisible(!text.isEmpty());
}

QRect SettingsWindow::frameOnScreens(const QRect& frame, const std::vector<QRect>& screens) {
    if (screens.empty()) return frame;
    for (const QRect& screen : screens)
        if (screen.contains(frame)) return frame;
    const auto overlap = [&](const QRect& screen) {
        const QRect common = screen.intersected(frame);
        return qint64(common.width()) * common.height();
    };
    const auto distance = [&](const QRect& screen) {
        const QPoint d = screen.center() - frame.center();
        return qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
    };
    const QRect* target = &screens.front();
    for (const QRect& screen : screens) {
        const qint64 a = overlap(screen), b = overlap(*target);
        if (a > b || (a == b && a == 0 && distance(screen) < distance(*target))) target = &screen;
    }
    // A frame larger than the screen keeps its size with its top left corner (the title bar) on it.
    const int x = std::max(target->left(), std::min(frame.x(), target->right() - frame.width() + 1));
    const int y = std::max(target->top(), std::min(frame.y(), target->bottom() - frame.height() + 1));
    return {QPoint(x, y), frame.size()};
}

// A frame saved or left on a screen since removed would open the window where nobody sees it.
void SettingsWindow::placeOnVisibleScreen() {
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    const QRect frame = frameGeometry();
    const QRect placed = frameOnScreens(frame, screens);
    if (placed != frame) move(placed.topLeft());
}

void SettingsWindow::makeKeyAndOrderFront() {
    if (isMinimized()) showNormal();
    placeOnVisibleScreen();
    show();
    raise();
    activateWindow();
    // The window opens on the page's first control.
    if (!focusWidget() || focusWidget() == enabledButton_)
        if (QWidget* first = firstControl(shell_->pageView())) first->setFocus(Qt::OtherFocusReason);
}

void SettingsWindow::close() {
    programmaticClose_ = true;
    QWidget::close();
    programmaticClose_ = false;
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // A close by the user discards an open edit without asking; close() cleared the flags already.
    if (!programmaticClose_) drafts_.clear();
    saveFrame();
    event->accept();
    if (onWillClose_) onWillClose_();
}

void SettingsWindow::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), SettingsPalette::color(PaletteColor::windowBackground));
}

void SettingsWindow::restoreFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At a large scale (200 % on a 1080-line screen) the default frame is taller than the screen: the
    // window takes what the screen has, and its columns scroll.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!available.isEmpty())
        setMinimumSize(std::min(contentWidth, available.width()),
                       std::min(minimumFrameHeight, available.height()));
    const auto saved = defaults_.stringValue(frameKey);
    // A frame the user left is theirs (restoreGeometry brings it back onto a screen).
    if (saved && restoreGeometry(QByteArray::fromBase64(saved->toLatin1()))) return;
    QSize size(contentWidth, contentHeight + toolbarHeight);
    if (!available.isEmpty()) size = size.boundedTo(available.size());
    resize(size);
    if (screen) move(available.center() - rect().center());
}

void SettingsWindow::saveFrame() {
    defaults_.set(frameKey, QString::fromLatin1(saveGeometry().toBase64()));
}

} // namespace velmora
