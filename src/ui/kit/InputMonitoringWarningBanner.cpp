#include "ui/kit/InputMonitoringWarningBanner.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

InputMonitoringWarningBanner::InputMonitoringWarningBanner(QWidget* parent) : QWidget(parent) {
    auto* layout = hbox(this, 4);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(
        new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 13, SystemColor::orange), 0,
        Qt::AlignVCenter);
    auto* texts = new QWidget();
    auto* lines = vbox(texts, 1);
    auto* text = new ThemedLabel(tr("Mouse access required"), FontRole::detail);
    text->setWrapping();
    lines->addWidget(text);
    // What is missing and the one step that gives it, as the first run says it.
    auto* how =
        new ThemedLabel(QCoreApplication::translate("velmora::InputRoadPermissions",
                                                    "Velmora cannot read your mice directly yet. Log out "
                                                    "and in again so that the access Velmora installed "
                                                    "applies."),
                        FontRole::detail, SystemColor::secondaryLabel);
    how->setWrapping();
    how->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines->addWidget(how);
    layout->addWidget(texts, 1, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void InputMonitoringWarningBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(shape, SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::orange), 0.15));
}

} // namespace velmora
