/*
 * Assembles the frame around an editor: a header with a close button, a hairline, the scrolling
 * content and, if given, a footer row. The close button and the Escape key both end in the panel's
 * one onClose_ callback. The panel does not hide or delete itself, so what closing means is up to
 * that callback.
 */
#include "ui/kit/InspectorPanel.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsHeaders.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>

namespace velmora {

SettingsCloseButton::SettingsCloseButton(std::function<void()> action, QWidget* parent)
    : SettingsSmallButton(QString(), SettingsSmallButtonKind::icon, false, parent) {
    setSymbol(QStringLiteral("xmark"));
    setAccessibleName(tr("Close Inspector"));
    setToolTip(tr("Close Inspector"));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

SettingsInspectorActions::SettingsInspectorActions(const QList<QWidget*>& buttons, QWidget* parent)
    : QWidget(parent) {
    auto* layout = hbox(this, 6);
    for (QWidget* button : buttons)
        layout->addWidget(button, 0, Qt::AlignVCenter);
    layout->addStretch(1);
}

InspectorPanel::InspectorPanel(const QString& title, const QString& subtitle, std::function<void()> onClose,
                               QWidget* footer, QWidget* content, QWidget* parent)
    : QWidget(parent), onClose_(std::move(onClose)), hasFooter_(footer != nullptr) {
    // Lets the panel itself take the focus by Tab or click, so Escape can reach keyPressEvent even
    // when no child has the focus.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = vbox(this, 0);
    // The button's lambda must read the onClose_ member: the onClose parameter has already been
    // moved from.
    layout->addWidget(new SettingsPanelHeader(title, subtitle, SettingsPanelHeaderStyle::inspector,
                                              new SettingsCloseButton([this] {
                                                  if (onClose_) onClose_();
                                              })));
    layout->addWidget(new HairlineDivider());
    layout->addWidget(makeInspectorScroll(content, false, title), 1);
    if (footer) {
        layout->addWidget(new HairlineDivider());
        // The row's own layout has no margins, so the 12 px are set here; the stretch at its end
        // keeps the footer at the leading edge.
        auto* actions = new SettingsInspectorActions({footer});
        actions->layout()->setContentsMargins(12, 12, 12, 12);
        layout->addWidget(actions);
    }
}

void InspectorPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (onClose_) onClose_();
        // Escape stops here even with an empty onClose_; other keys go to the base class.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora
