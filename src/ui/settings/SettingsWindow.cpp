#include "ui/settings/SettingsWindow.h"

#include "core/UserDefaults.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/WheelFocusGuard.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsServices.h"
#include "ui/settings/SettingsShellView.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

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
    toolbarLayout->addStretch(1);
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
    connect(&services_, &SettingsServices::changed, this, &SettingsWindow::updateEnabledButton);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
    updateEnabledButton();
    restoreFrame();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::updateEnabledButton() {
    const bool on = services_.isMasterSwitchOn();
    enabledButton_->setText(on ? tr("Pause") : tr("Resume"));
    enabledButton_->setSymbol(on ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    enabledButton_->setToolTip(on ? tr("Pause Velmora") : tr("Enable Velmora"));
    enabledButton_->setAccessibleName(enabledButton_->toolTip());
}

void SettingsWindow::makeKeyAndOrderFront() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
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
    const auto saved = defaults_.stringValue(frameKey);
    if (saved && restoreGeometry(QByteArray::fromBase64(saved->toLatin1()))) return;
    resize(contentWidth, contentHeight + toolbarHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SettingsWindow::saveFrame() {
    defaults_.set(frameKey, QString::fromLatin1(saveGeometry().toBase64()));
}

} // namespace velmora
