#include "ui/mouse/ActionEditors.h"

#include "core/AppLog.h"
#include "core_kit/Error.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/AppIconView.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsPalette.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextStream>

namespace velmora {

DesktopApplication desktopApplication(const QString& path) {
    DesktopApplication app{path, QFileInfo(path).completeBaseName()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return app;
    QTextStream stream(&file);
    bool inEntry = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Name="))) {
            const QString name = line.mid(5).trimmed();
            if (!name.isEmpty()) app.name = name;
            break;
        }
    }
    return app;
}

AppPickerInlineButton::AppPickerInlineButton(QString appPath, QString appName, ActionEditorChoices& choices,
                                             std::function<void(const QString&, const QString&)> onSelect,
                                             QWidget* parent)
    : QAbstractButton(parent), appPath_(std::move(appPath)), appName_(std::move(appName)), choices_(choices),
      onSelect_(std::move(onSelect)) {
    setFont(SettingsFont::font(FontRole::detail));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(appPath_.isEmpty() ? tr("Select Application...") : appName_);
    if (!appPath_.isEmpty()) {
        auto* icon =
            new AppIconView(appPath_, std::nullopt, 12, nullptr, AppIconThumbnailCache::shared(), this);
        icon->setGeometry(8, 7, 12, 12);
    }
    connect(this, &QAbstractButton::clicked, this, &AppPickerInlineButton::open);
}

void AppPickerInlineButton::open() {
    if (panelOpen_) return;
    panelOpen_ = true;
    QPointer<AppPickerInlineButton> self(this);
    const auto chosen = choices_.chooseApplication();
    if (!self) return;
    panelOpen_ = false;
    if (chosen && !chosen->isEmpty()) {
        const DesktopApplication app = desktopApplication(*chosen);
        onSelect_(app.path, app.name);
    }
}

void AppPickerInlineButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(shape, isDown() ? SettingsPalette::system(SystemColor::controlBackground)
                               : SettingsPalette::system(SystemColor::textBackground));
    p.setPen(SettingsPalette::system(SystemColor::separator));
    p.drawPath(shape);
    p.setFont(font());
    if (appPath_.isEmpty()) {
        p.setPen(SettingsPalette::system(SystemColor::secondaryLabel));
        p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   tr("Select Application..."));
        return;
    }
    p.setPen(SettingsPalette::system(SystemColor::label));
    const QRect text = rect().adjusted(24, 0, -8, 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(appName_, Qt::ElideRight, text.width()));
}

ShortcutsPickerView::ShortcutsPickerView(QString shortcutName, std::function<void(const QString&)> onSelect,
                                         ActionEditorChoices& choices, QWidget* parent)
    : SettingsMenuField(QString(), QStringLiteral("Shortcut"), false, new QMenu(), parent),
      shortcutName_(std::move(shortcutName)), onSelect_(std::move(onSelect)), choices_(choices) {
    rebuild();
}

QString ShortcutsPickerView::fieldText() const {
    const QString effective = !shortcutName_.isEmpty() ? shortcutName_
                              : !shortcuts_.isEmpty()  ? shortcuts_.front()
                                                       : QString();
    if (!effective.isEmpty()) return effective;
    return loading_ ? tr("Loading...") : tr("Choose a shortcut");
}

void ShortcutsPickerView::showEvent(QShowEvent* event) {
    SettingsMenuField::showEvent(event);
    loadShortcutsIfNeeded();
}

void ShortcutsPickerView::loadShortcutsIfNeeded() {
    if (loaded_ || loading_) return;
    loading_ = true;
    rebuild();
    load();
}

QCoro::Task<void> ShortcutsPickerView::load() {
    QPointer<ShortcutsPickerView> self(this);
    QStringList names;
    bool failed = false;
    try {
        names = co_await choices_.listShortcuts();
    } catch (const Error& error) {
        failed = true;
        logError(QStringLiteral("shortcuts list 失败：") + error.localizedDescription());
    } catch (const std::exception& error) {
        failed = true;
        logError(QStringLiteral("shortcuts list 失败：") + QString::fromUtf8(error.what()));
    }
    if (!self) co_return;
    shortcuts_ = failed ? QStringList() : names;
    if (!failed) {
        loaded_ = true;
        loading_ = false;
        if (shortcutName_.isEmpty() && !shortcuts_.isEmpty() && onSelect_) onSelect_(shortcuts_.front());
        if (!self) co_return;
    }
    loading_ = false;
    rebuild();
}

void ShortcutsPickerView::setShortcutName(const QString& name) {
    shortcutName_ = name;
    rebuild();
}

void ShortcutsPickerView::rebuild() {
    setText(fieldText());
    QMenu* m = menu();
    m->clear();
    if (shortcuts_.isEmpty()) {
        m->addAction(loading_ ? tr("Loading...") : tr("No shortcuts found"))->setEnabled(false);
    }
    for (const QString& name : shortcuts_) {
        QAction* action = m->addAction(menuEntryText(name));
        action->setCheckable(true);
        action->setChecked(name == shortcutName_);
        connect(action, &QAction::triggered, this, [this, name] {
            if (onSelect_) onSelect_(name);
        });
    }
    update();
}

} // namespace velmora
