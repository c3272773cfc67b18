/*
 * Offers applications in a menu, running ones and installed ones under their own headings, and
 * passes the chosen one to a callback. The list is read at construction and again whenever the
 * menu is about to show; while it is open, the workspace reports changes in the running
 * applications and the list is reread. Hiding the menu or destroying the field ends that
 * observation. Icons come later from pool threads, so building the entries does not wait for them.
 */
#include "ui/kit/ApplicationChooserField.h"

#include "platform/Platform.h"
#include "platform/Workspace.h"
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
            // QPixmap belongs to the GUI thread, so the job hands over a QImage and the conversion
            // happens there. The action is also tested there, because clearing the menu deletes
            // actions on that same thread.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [action, image] {
                if (action) action->setIcon(QIcon(QPixmap::fromImage(*image)));
            });
        });
}

} // namespace

ApplicationChooserField::ApplicationChooserField(const QString& name, ChoiceSource source,
                                                 std::function<void(const ApplicationChoice&)> onChoose,
                                                 QWidget* parent)
    : SettingsMenuField(name.isEmpty() ? tr("Choose Application\u2026") : name, tr("Application"), false,
                        new QMenu(), parent),
      source_(std::move(source)), onChoose_(std::move(onChoose)) {
    setObjectName(QStringLiteral("applicationChooser"));
    setToolTip(name.isEmpty() ? tr("Choose Application\u2026") : name);
    choices_ = source_();
    addChoices(menu(), choices_, onChoose_);
    connect(menu(), &QMenu::aboutToShow, this, [this] {
        reread();
        // Zero means no observation; a nonzero one is kept, so repeated shows do not register
        // twice.
        if (observation_) return;
        Workspace* workspace = Platform::current().workspace.get();
        if (!workspace) return;
        QPointer<ApplicationChooserField> self(this);
        observation_ = workspace->observeRunningApplications([self] {
            if (self) self->reread();
        });
    });
    connect(menu(), &QMenu::aboutToHide, this, [this] { stopFollowing(); });
}

ApplicationChooserField::~ApplicationChooserField() {
    stopFollowing();
}

void ApplicationChooserField::stopFollowing() {
    if (!observation_) return;
    if (Workspace* workspace = Platform::current().workspace.get())
        workspace->stopObservingRunningApplications(observation_);
    observation_ = 0;
}

// The entries again when the applications changed; the one under the keyboard stays chosen.
void ApplicationChooserField::reread() {
    std::vector<ApplicationChoice> next = source_();
    // An unchanged list leaves the actions alone, along with their icons and the highlight.
    if (next == choices_) return;
    choices_ = std::move(next);
    QMenu* entries = menu();
    // Read before clear(), which deletes the actions. The identifier finds the same application
    // among the new ones; with no active entry, or one without data, the value is invalid and
    // nothing is highlighted.
    const QVariant active = entries->activeAction() ? entries->activeAction()->data() : QVariant();
    entries->clear();
    addChoices(entries, choices_, onChoose_);
    if (!entries->isVisible()) return;
    std::vector<std::pair<QPointer<QAction>, QString>> icons;
    for (QAction* action : entries->actions()) {
        if (active.isValid() && action->data() == active) entries->setActiveAction(action);
        for (const auto& choice : choices_)
            if (!choice.entryPath.isEmpty() && action->data() == choice.bundleID && !action->isSeparator())
                icons.emplace_back(action, choice.entryPath);
    }
    if (!icons.empty()) loadIcons(entries, icons); // shown already: the show that loads them is past
}

void ApplicationChooserField::addChoices(QMenu* menu, const std::vector<ApplicationChoice>& choices,
                                         const std::function<void(const ApplicationChoice&)>& onChoose) {
    if (choices.empty()) menu->addAction(tr("No applications found"))->setEnabled(false);
    bool running = false;
    bool installed = false;
    std::vector<std::pair<QPointer<QAction>, QString>> icons;
    // Each heading is added once, before the first entry of its kind, so running choices must come
    // first in the list. A running and B installed give Running, A, Installed, B.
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
        // The lambda keeps its own copies of the choice and the callback, so it does not depend on
        // choices_, which reread() replaces.
        QObject::connect(action, &QAction::triggered, menu, [onChoose, choice] { onChoose(choice); });
    }
    if (icons.empty()) return;
    // Icon reading waits for the next show and happens once for this set of actions, which then
    // keep their icons. The helper object is the connection's context, so deleting it disconnects
    // the handler; deleteLater() is used because the handler is still running at that point.
    auto* once = new QObject(menu);
    QObject::connect(menu, &QMenu::aboutToShow, once, [menu, icons, once] {
        loadIcons(menu, icons);
        once->deleteLater(); // the connection goes with it
    });
}

} // namespace velmora
