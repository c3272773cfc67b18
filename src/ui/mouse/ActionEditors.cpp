/*
 * Builds the form editors for three kinds of mouse action: opening an application, running a
 * shortcut and running a script. Each takes the stored values and a callback, and reports edits
 * through the callback instead of storing them. The shortcuts picker fills in two stages, since
 * its names arrive from a coroutine after the widget is first shown. The script editor takes its
 * lock from a defaults key: dismissing the banner writes the key, and the change signal unlocks
 * the fields. Collaborators passed by reference must outlive the widgets.
 */
#include "ui/mouse/ActionEditors.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "core_kit/Error.h"
#include "ui/kit/AppIconThumbnailCache.h"
#include "ui/kit/AppIconView.h"
#include "ui/kit/ApplicationChooserField.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <map>

namespace velmora {

UserDefaults& ActionEditorChoices::editorDefaults() {
    return UserDefaults::standard();
}

OpenApplicationPicker::OpenApplicationPicker(const QString& appPath, const QString& appName,
                                             ActionEditorChoices& choices,
                                             std::function<void(const QString&, const QString&)> onSelect,
                                             QWidget* parent)
    : QWidget(parent) {
    auto* row = hbox(this, 8);
    // The application's own icon once it has loaded; the action's symbol until then, and without one.
    auto* icon =
        new AppIconView(appPath.isEmpty() ? std::nullopt : std::optional<QString>(appPath), std::nullopt, 16,
                        new SymbolView(QStringLiteral("app.fill"), 12, SystemColor::secondaryLabel),
                        AppIconThumbnailCache::shared());
    icon->setFixedSize(16, 16);
    row->addWidget(icon);
    // The field asks for applications through a callback that holds choices by reference, so
    // choices must stay alive as long as the field can call it.
    field_ = new ApplicationChooserField(
        appName, [&choices] { return choices.launchableApplications(); },
        [onSelect = std::move(onSelect)](const ApplicationChoice& choice) {
            // The first argument can be an id instead of a path: a choice with an empty entryPath
            // and the bundleID "org.example.App" passes that id, so the receiver must take both.
            onSelect(choice.entryPath.isEmpty() ? choice.bundleID : choice.entryPath, choice.name);
        });
    row->addWidget(field_, 1);
}

ShortcutsPickerView::ShortcutsPickerView(QString shortcutName, std::function<void(const QString&)> onSelect,
                                         ActionEditorChoices& choices, QWidget* parent)
    : SettingsMenuField(QString(), tr("Shortcut"), false, new QMenu(), parent),
      shortcutName_(std::move(shortcutName)), onSelect_(std::move(onSelect)), choices_(choices) {
    rebuild();
}

// The stored name wins even when the list lacks it; with no name the first listed one stands in,
// and the hints appear only when both are empty. With no name and {"Lamp", "Music"} the field
// reads "Lamp".
QString ShortcutsPickerView::fieldText() const {
    const QString effective = !shortcutName_.isEmpty() ? shortcutName_
                              : !shortcuts_.isEmpty()  ? shortcuts_.front()
                                                       : QString();
    if (!effective.isEmpty()) return effective;
    return loading_ ? tr("Loading…") : tr("Choose a shortcut");
}

void ShortcutsPickerView::showEvent(QShowEvent* event) {
    SettingsMenuField::showEvent(event);
    loadShortcutsIfNeeded();
}

// Does nothing while a read is running or after one has succeeded, so repeated show events start
// no further reads. loading_ is set before rebuild so that the field and the menu can show it, and
// before load so that a second call cannot start another read.
void ShortcutsPickerView::loadShortcutsIfNeeded() {
    if (loaded_ || loading_) return;
    loading_ = true;
    rebuild();
    load();
}

// Runs detached: the caller drops the task, so failures are handled here, and the coroutine can
// outlast the widget.
QCoro::Task<void> ShortcutsPickerView::load() {
    // Lives in the coroutine frame and turns null when the widget is destroyed, so it can be
    // tested after the await, when the widget may be gone.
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
        // The state is settled before onSelect_ runs, because the owner may react by calling
        // setShortcutName, which rebuilds, or by destroying this widget, hence the second test of
        // self. With no stored name and {"Lamp", "Music"}, the owner is told "Lamp", the same name
        // the field shows.
        loaded_ = true;
        loading_ = false;
        if (shortcutName_.isEmpty() && !shortcuts_.isEmpty() && onSelect_) onSelect_(shortcuts_.front());
        if (!self) co_return;
    }
    // After a failure loaded_ is still false, so the next show event tries again.
    loading_ = false;
    rebuild();
}

// Does not call onSelect_, so an owner may call this from its callback without a loop.
void ShortcutsPickerView::setShortcutName(const QString& name) {
    shortcutName_ = name;
    rebuild();
}

// Rewrites the field text and the whole menu from shortcuts_, shortcutName_ and loading_; call it
// after changing any of them.
void ShortcutsPickerView::rebuild() {
    setText(fieldText());
    QMenu* m = menu();
    m->clear();
    if (shortcuts_.isEmpty()) {
        m->addAction(loading_ ? tr("Loading…") : tr("No shortcuts found"))->setEnabled(false);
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

namespace {

// The orange warning laid over a locked script: title, detail and a dismiss button.
class ScriptRiskBanner final : public QWidget {
public:
    // Clicking dismiss only runs onDismiss; the banner does not hide itself. The strings name the
    // editor's translation context explicitly because, without Q_OBJECT, tr would look them up
    // under QWidget.
    explicit ScriptRiskBanner(std::function<void()> onDismiss) {
        setObjectName(QStringLiteral("scriptRiskBanner"));
        auto* row = hbox(this, 6);
        row->setContentsMargins(8, 6, 6, 6);
        auto* texts = new QWidget();
        auto* column = vbox(texts, 2);
        auto* titleRow = new QWidget();
        auto* titleLayout = hbox(titleRow, 8);
        titleLayout->addWidget(
            new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12, SystemColor::orange));
        auto* title = new ThemedLabel(
            QCoreApplication::translate("velmora::CustomScriptEditor", "Scripts are powerful"),
            FontRole::detail);
        title->setFontWeight(QFont::DemiBold);
        titleLayout->addWidget(title, 1);
        column->addWidget(titleRow);
        auto* detail = new ThemedLabel(QCoreApplication::translate("velmora::CustomScriptEditor",
                                                                   "Untrusted scripts can harm your system."),
                                       FontRole::detail, SystemColor::secondaryLabel);
        detail->setWrapping();
        column->addWidget(detail);
        row->addWidget(texts, 1);
        dismiss = new SettingsSmallButton(QString(), SettingsSmallButtonKind::icon);
        dismiss->setSymbol(QStringLiteral("xmark"));
        dismiss->setObjectName(QStringLiteral("dismissScriptRisk"));
        dismiss->setToolTip(QCoreApplication::translate("velmora::CustomScriptEditor", "Dismiss"));
        dismiss->setAccessibleName(dismiss->toolTip());
        QObject::connect(dismiss, &QAbstractButton::clicked, this, std::move(onDismiss));
        row->addWidget(dismiss, 0, Qt::AlignTop);
    }
    SettingsSmallButton* dismiss = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 4, 4);
        // Opaque under the tint, so the locked script does not show through the warning.
        p.fillPath(shape, SettingsPalette::system(SystemColor::textBackground));
        p.fillPath(shape, SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::orange), 0.15));
    }
};

QString templateCategory(ScriptTemplate scriptTemplate) {
    return scriptTemplate == ScriptTemplate::restartPanel
               ? QCoreApplication::translate("velmora::CustomScriptEditor", "System Control")
               : QCoreApplication::translate("velmora::CustomScriptEditor", "Productivity");
}

} // namespace

CustomScriptEditor::CustomScriptEditor(const QString& scriptName, const QString& scriptContent,
                                       UserDefaults& defaults,
                                       std::function<void(const QString&, const QString&)> onChange,
                                       QWidget* parent)
    : QWidget(parent), defaults_(defaults), onChange_(std::move(onChange)) {
    setObjectName(QStringLiteral("customScriptEditor"));
    auto* layout = vbox(this, 10);
    name_ = new QLineEdit(scriptName);
    name_->setObjectName(QStringLiteral("scriptName"));
    name_->setPlaceholderText(tr("e.g., Toggle Light/Dark Mode"));
    name_->setFont(SettingsFont::font(FontRole::detail));
    layout->addWidget(new SettingsFlatField(tr("Name"), nullptr, name_));

    auto* scriptBlock = new QWidget();
    auto* scriptLayout = vbox(scriptBlock, 7);
    auto* header = new QWidget();
    auto* headerLayout = hbox(header, 8);
    headerLayout->addWidget(new SettingsSectionLabel(tr("SCRIPT")));
    headerLayout->addStretch(1);
    auto* templates = new QToolButton();
    templates->setObjectName(QStringLiteral("scriptTemplates"));
    templates->setText(tr("Templates"));
    templates->setFont(SettingsFont::font(FontRole::detail));
    templates->setAutoRaise(true);
    templates->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(templates);
    // The map sorts by translated category name, so the menu order depends on the language; in
    // English, Productivity comes before System Control. A category with no offered template gets
    // no section.
    std::map<QString, std::vector<ScriptTemplate>> byCategory;
    for (ScriptTemplate t : offeredScriptTemplates(ScriptTemplateSession::current()))
        byCategory[templateCategory(t)].push_back(t);
    hasTemplates_ = !byCategory.empty();
    if (!hasTemplates_)
        templates->setToolTip(tr("This session has none of the tools the templates use (xclip, xdotool, "
                                 "wl-copy or the desktop's panel)."));
    for (const auto& [category, list] : byCategory) {
        menu->addSection(category);
        for (ScriptTemplate t : list)
            connect(menu->addAction(menuEntryText(displayName(t))), &QAction::triggered, this,
                    [this, t] { applyTemplate(t); });
    }
    templates->setMenu(menu);
    templates_ = templates;
    headerLayout->addWidget(templates);
    scriptLayout->addWidget(header);

    auto* stack = new QWidget();
    auto* grid = new QGridLayout(stack);
    grid->setContentsMargins(0, 0, 0, 0);
    content_ = new QPlainTextEdit(scriptContent);
    content_->setObjectName(QStringLiteral("scriptContent"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(SettingsFont::pixelSize(FontRole::detail));
    content_->setFont(mono);
    content_->setFixedHeight(60 + 14);
    grid->addWidget(content_, 0, 0);
    // Only records the dismissal; the banner hides when valueChanged comes back to refreshLock, in
    // this editor and in others on the same defaults object.
    auto* banner = new ScriptRiskBanner([this] { defaults_.set(QLatin1String(acknowledgedKey), true); });
    banner_ = banner;
    dismiss_ = banner->dismiss;
    // Editor and banner share one grid cell; the banner is added later and so lies on top.
    grid->addWidget(banner_, 0, 0);
    grid->setAlignment(banner_, Qt::AlignCenter);
    banner_->setContentsMargins(4, 4, 4, 4);
    scriptLayout->addWidget(stack);
    layout->addWidget(scriptBlock);

    // Connected after the fields hold their initial values, so building the editor does not report
    // a change.
    connect(name_, &QLineEdit::textChanged, this, &CustomScriptEditor::emitChange);
    connect(content_, &QPlainTextEdit::textChanged, this, &CustomScriptEditor::emitChange);
    connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(acknowledgedKey)) refreshLock();
    });
    refreshLock();
}

// A key that was never written counts as not acknowledged, so the editor starts locked.
bool CustomScriptEditor::isLocked() const {
    return !defaults_.boolValue(QLatin1String(acknowledgedKey)).value_or(false);
}

void CustomScriptEditor::refreshLock() {
    const bool locked = isLocked();
    content_->setEnabled(!locked);
    // Unlocking must not enable a template menu that has no entries.
    templates_->setEnabled(!locked && hasTemplates_);
    banner_->setVisible(locked);
}

void CustomScriptEditor::applyTemplate(ScriptTemplate scriptTemplate) {
    // Each setter can fire textChanged; unsuppressed, the owner would first hear the new name with
    // the old script. The flag holds both back, and emitChange then reports the finished pair.
    applying_ = true;
    name_->setText(displayName(scriptTemplate));
    content_->setPlainText(scriptText(scriptTemplate, ScriptTemplateSession::current()).value_or(QString()));
    applying_ = false;
    emitChange();
}

void CustomScriptEditor::emitChange() {
    if (applying_) return; // one change for both fields
    if (onChange_) onChange_(name_->text(), content_->toPlainText());
}

} // namespace velmora
