#include "ui/kit/ApplicationChooserField.h"

#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/KitText.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

namespace velmora {

namespace {

constexpr double menuIconPoints = 16;

// Each action's icon from its entry, read on the pool; an action gone by then is skipped.
void loadIcons(QMenu* menu, const std::vector<std::pair<QPointer<QAction>, QString>>& entries) {
    const IconPixelMetrics metrics = iconPixelMetrics(menuIconPoints, menu->devicePixelRatioF());
    AppIconThumbnailCache* cache = &AppIconThumbnailCache::shared(); // made here, on the GUI thread
    for (const auto& [action, path] : entries)
        QThreadPool::globalInstance()->start([cache, action, path, metrics] {
            std::optional<QImage> image = cache->thumbnail(path, metrics.pixelSize, metrics.scale);
            if (!image) return;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [action, image] {
                if (action) action->setIcon(QIcon(QPixmap::fromImage(*image)));
            });
        });
}

} // namespace

ApplicationChooserField::ApplicationChooserField(const QString& name,
                                                 const std::vector<ApplicationChoice>& choices,
                                                 std::function<void(const ApplicationChoice&)> onChoose,
                                                 QWidget* parent)
    : SettingsMenuField(name.isEmpty() ? tr("Choose Application\u2026") : name, tr("Application"), false,
                        new QMenu(), parent) {
    setObjectName(QStringLiteral("applicationChooser"));
    setToolTip(name.isEmpty() ? tr("Choose Application\u2026") : name);
    addChoices(menu(), choices, onChoose);
}

void ApplicationChooserField::addChoices(QMenu* menu, const std::vector<ApplicationChoice>& choices,
                                         const std::function<void(const ApplicationChoice&)>& onChoose) {
    if (choices.empty()) menu->addAction(tr("No applications found"))->setEnabled(false);
    bool running = false;
    bool installed = false;
    std::vector<std::pair<QPointer<QAction>, QString>> icons;
    for (const auto& choice : choices) {
        if (choice.running && !running) {
            menu->addSection(tr("Running"));
            running = true;
        }
        if (!choice.running && !installed) {
            menu->addSection(tr("Installed"));
            installed = true;
        }
        QAction* action = menu->addAction(menuEntryText(choice.name));
        action->setToolTip(choice.bundleID);
        action->setData(choice.bundleID);
        if (!choice.entryPath.isEmpty()) icons.emplace_back(action, choice.entryPath);
        QObject::connect(action, &QAction::triggered, menu, [onChoose, choice] { onChoose(choice); });
    }
    if (icons.empty()) return;
    auto* once = new QObject(menu);
    QObject::connect(menu, &QMenu::aboutToShow, once, [menu, icons, once] {
        loadIcons(menu, icons);
        once->deleteLater(); // the connection goes with it
    });
}

} // namespace velmora
