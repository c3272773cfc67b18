/*
 * Builds the general settings page as three columns: category rows, the chosen category's content
 * and a matching inspector. refresh() reads the services again and replaces all three, both when
 * another category is chosen and when the services report a change. Controls write through the
 * services or the settings store. Support can also change its inspector without a rebuild: a
 * presentation object switches between a summary and detail panels and stays until the next
 * refresh. The free functions make links and filter the counts for the status panel.
 */
#include "ui/settings/GeneralPage.h"

#include "core/SettingsStore.h"
#include "platform/AlertPresenter.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsStatusViews.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/settings/AppLogo.h"
#include "ui/settings/LanguageManager.h"
#include "ui/settings/SettingsServices.h"
#include "ui/settings/SettingsWorkspaceLayout.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QUrlQuery>

namespace velmora {

namespace {

using Category = GeneralSettingsCategory;
// The rows of the left column appear in this order. A new category needs an entry here, a case in
// texts() and one in both buildContent() and buildInspector().
constexpr std::array<Category, 4> allCategories = {Category::general, Category::permissions, Category::about,
                                                   Category::support};

struct CategoryTexts {
    QString title, detail, subtitle;
};

// A free function has no tr(), so the context is spelled out and must stay the class's name for
// the texts to be found beside those of tr(). permissionsReady changes just the detail of the
// permissions row, to "Permission required" when false.
CategoryTexts texts(Category category, bool permissionsReady) {
    switch (category) {
    case Category::general:
        return {QCoreApplication::translate("velmora::GeneralPage", "General"),
                QCoreApplication::translate("velmora::GeneralPage", "Startup and behavior"),
                QCoreApplication::translate("velmora::GeneralPage", "Choose how Velmora behaves")};
    case Category::permissions:
        return {
            QCoreApplication::translate("velmora::GeneralPage", "Permissions"),
            permissionsReady ? QCoreApplication::translate("velmora::GeneralPage", "System access")
                             : QCoreApplication::translate("velmora::GeneralPage", "Permission required"),
            QCoreApplication::translate("velmora::GeneralPage", "Review the system access Velmora needs")};
    case Category::about:
        return {QCoreApplication::translate("velmora::GeneralPage", "About"),
                QCoreApplication::translate("velmora::GeneralPage", "Version and legal"),
                QCoreApplication::translate("velmora::GeneralPage",
                                            "Version, product facts and legal documents")};
    case Category::support:
        return {QCoreApplication::translate("velmora::GeneralPage", "Support"),
                QCoreApplication::translate("velmora::GeneralPage", "Help and diagnostics"),
                QCoreApplication::translate("velmora::GeneralPage", "Get help or collect diagnostics")};
    }
    return {};
}

// buildInspector() compares these strings when it picks a panel, so both places must change
// together. Anything but weChat gives the diagnostics key.
QString supportKey(SupportInspector inspector) {
    return inspector == SupportInspector::weChat ? QStringLiteral("weChat") : QStringLiteral("diagnostics");
}

// The product logo that counts single clicks (three within 2 s switch the session diagnostics).
class TapLogo final : public AppLogo {
public:
    TapLogo(std::function<void()> onTap) : AppLogo(50), onTap_(std::move(onTap)) {}

protected:
    // Reports each left press and leaves the counting to the callback. Qt's default double-click
    // handler calls this one too, so the second press of a fast series isn't lost: three quick
    // clicks give three calls.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

ActionLink* link(const QString& title, const QString& detail, ActionLink::Layout layout,
                 ActionLink::Indicator indicator, std::function<void()> action) {
    return new ActionLink(title, detail, SystemColor::secondaryLabel, std::nullopt, layout, indicator,
                          std::move(action));
}

SettingsCard* cardWith(QWidget* child) {
    auto* card = new SettingsCard();
    card->addWidget(child);
    return card;
}

} // namespace

// The path is appended as it stands, so callers pass it with its leading slash, as in
// "/docs/intro".
QUrl GeneralLinks::page(const QString& path) {
    return QUrl(QString::fromLatin1(webSite) + path);
}

// Builds a mailto URL whose body is a prompt, a separator and the system information. The subject
// isn't translated, so support mail carries the same one in each language.
QUrl GeneralLinks::supportEmail(const QString& systemInformation) {
    const QString body =
        QCoreApplication::translate("velmora::GeneralPage", "Please describe what happened:") +
        QStringLiteral("\n\n\n---\n") + systemInformation;
    QUrlQuery query;
    // Full encoding: '&', '=', '+' and line feeds in the texts stay inside their values.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Velmora Support"))));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromLatin1(supportAddress));
    // The values are already percent-encoded, so the query is taken out in encoded form and set in
    // strict mode, which expects valid encoding and corrects nothing.
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

// Leaves out a mouse only when both its vendor and its product are listed, in any of the four
// pairings: 0x05AC with 0x0269 is skipped, while 0x05AC with an unlisted product counts.
qint64 countedMice(const std::vector<ConnectedMouse>& mice) {
    qint64 count = 0;
    for (const ConnectedMouse& mouse : mice) {
        const bool builtInVendor = mouse.vendorID == 0x05AC || mouse.vendorID == 0x004C;
        const bool builtInProduct = mouse.productID == 0x0269 || mouse.productID == 0x030D;
        if (!(builtInVendor && builtInProduct)) ++count;
    }
    return count;
}

// A mapping without a type counts as well, because an empty optional differs from a string:
// "switchInputSource", nullopt and one other type give 2.
qint64 countedShortcuts(const std::vector<std::optional<QString>>& actionTypes) {
    qint64 count = 0;
    for (const auto& type : actionTypes)
        if (type != QStringLiteral("switchInputSource")) ++count;
    return count;
}

// The holders and the layout around them are made once and stay; refresh() swaps the columns
// inside. Each holder gets its layout before the first refresh() puts a column in. The page keeps
// a reference to the services, which must outlive it.
GeneralPage::GeneralPage(SettingsServices& services, QWidget* parent) : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("generalPage"));
    contextHolder_ = new QWidget();
    contentHolder_ = new QWidget();
    inspectorHolder_ = new QWidget();
    for (QWidget* holder : {contextHolder_, contentHolder_, inspectorHolder_})
        vbox(holder, 0);
    vbox(this, 0)->addWidget(new SettingsWorkspaceLayout(contextHolder_, contentHolder_, inspectorHolder_));
    connect(&services_, &SettingsServices::changed, this, &GeneralPage::refresh);
    refresh();
}

// The pointer to the support presentation is cleared first because its widget goes with the old
// inspector. buildInspector() sets it again for the support category; elsewhere it stays null.
// Clearing it last would lose the new one.
void GeneralPage::refresh() {
    supportPresentation_ = nullptr;
    replaceColumnView(context_, contextHolder_, buildContext());
    replaceColumnView(content_, contentHolder_, buildContent());
    replaceColumnView(inspector_, inspectorHolder_, buildInspector());
}

// Choosing the current category again does nothing, so an open support panel stays. A real change
// drops the support selection before the rebuild, so coming back to Support starts at its summary.
void GeneralPage::selectCategory(GeneralSettingsCategory category) {
    if (category == category_) return;
    supportInspector_.reset();
    category_ = category;
    refresh();
}

// Stores the selection, then passes it to the live presentation without rebuilding the page. The
// stored value outlasts a refresh, since buildInspector() applies it to the new presentation; with
// no presentation it is just stored.
void GeneralPage::setSupportInspector(std::optional<SupportInspector> inspector) {
    supportInspector_ = inspector;
    if (supportPresentation_)
        supportPresentation_->setSelection(inspector ? std::optional<QString>(supportKey(*inspector))
                                                     : std::nullopt);
}

AppReadiness GeneralPage::readiness() const {
    return appReadiness(services_.accessibilityGranted(), services_.inputMonitoringGranted(),
                        services_.isMasterSwitchOn());
}

AppStatusCounts GeneralPage::counts() const {
    return {services_.sessionAutoSwitchCount(), services_.appInputRuleCount() + services_.webInputRuleCount(),
            countedMice(services_.connectedMice()), countedShortcuts(services_.keyboardMappingActionTypes())};
}

// The About page, the support summary and the support mail draw on this one source; an absent
// version or build number becomes the translated "Unknown".
SupportInformation GeneralPage::supportInformation() const {
    return {services_.appVersion().value_or(tr("Unknown")), services_.buildNumber().value_or(tr("Unknown")),
            services_.osVersion(), services_.deviceModel()};
}

QWidget* GeneralPage::buildContext() {
    const bool ready = services_.accessibilityGranted() && services_.inputMonitoringGranted();
    const auto [column, layout, rowLayout] = makeSettingsCategoryColumn(
        tr("General"), tr("Behavior, permissions, about and support"), tr("SETTINGS"));
    for (Category category : allCategories) {
        const CategoryTexts t = texts(category, ready);
        QWidget* trailing = nullptr;
        if (category == Category::permissions && !ready) {
            auto* symbol =
                new SymbolView(QStringLiteral("exclamationmark.circle.fill"), 13, SystemColor::orange);
            symbol->setAccessibleName(tr("Needs attention"));
            symbol->setObjectName(QStringLiteral("attentionSymbol"));
            trailing = symbol;
        }
        // The category is captured by value, since the loop variable is gone by the time the row
        // is clicked.
        rowLayout->addWidget(new SettingsCategoryNavigationRow(
            t.title, t.detail, category == category_, [this, category] { selectCategory(category); },
            trailing));
    }
    layout->addStretch(1);
    // The stretch above keeps the card at the bottom. Its readiness also takes in the master
    // switch, while the attention symbol depends on the two permissions alone, so the two can tell
    // different things.
    auto* card = new AppReadinessCard(readiness());
    card->setContentsMargins(12, 0, 12, 12);
    layout->addWidget(card);
    return column;
}

QWidget* GeneralPage::buildContent() {
    const CategoryTexts t =
        texts(category_, services_.accessibilityGranted() && services_.inputMonitoringGranted());
    QWidget* body = nullptr;
    switch (category_) {
    case Category::general:
        body = generalContent();
        break;
    case Category::permissions:
        body = permissionsContent();
        break;
    case Category::about:
        body = aboutContent();
        break;
    case Category::support:
        body = supportContent();
        break;
    }
    return new SettingsContentColumn(
        new SettingsPanelHeader(t.title, t.subtitle, SettingsPanelHeaderStyle::primary),
        makeVerticalScroll(body));
}

// Three categories return their panel straight away; Support leaves the switch to build a
// presentation that can change its panel without refresh(). About returns an empty widget, so the
// column still has one to hold.
QWidget* GeneralPage::buildInspector() {
    const bool accessibility = services_.accessibilityGranted();
    const bool inputMonitoring = services_.inputMonitoringGranted();
    switch (category_) {
    case Category::general:
        return new AppStatusPanel(
            readiness(), accessibility, inputMonitoring, counts(),
            [this] { services_.openAccessibilitySettings(); },
            [this] { services_.openInputMonitoringSettings(); });
    case Category::permissions:
        return new PermissionGuidePanel(accessibility && inputMonitoring, services_.mouseAccessMissing());
    case Category::about:
        return new QWidget();
    case Category::support:
        break;
    }
    auto* presentation = new InspectorPresentation(
        [this] {
            return new SupportSummaryPanel(supportInformation(),
                                           [this](const QString& text) { services_.copyToClipboard(text); });
        },
        [this](const QString& key) -> QWidget* {
            // The key "weChat" gives its own panel; any other key leads to diagnostics. Closing
            // goes through setSupportInspector(), so the stored selection and the presentation
            // stay in agreement.
            if (key == QStringLiteral("weChat"))
                return new WeChatSupportPanel([this] { setSupportInspector(std::nullopt); });
            // Acts only while diagnostics is still selected: a close that comes after the user has
            // moved to the WeChat panel must not shut that one.
            auto closeDiagnostics = [this] {
                if (supportInspector_ == SupportInspector::diagnostics) setSupportInspector(std::nullopt);
            };
            // The services may return null here; then a placeholder panel with the same close
            // action stands in for the diagnostics center.
            if (QWidget* center = services_.makeDiagnosticsCenter(closeDiagnostics)) return center;
            return new InspectorPanel(
                tr("Diagnostics Center"), tr("Recent input and action events"), closeDiagnostics, nullptr,
                new SettingsEmptyState(std::nullopt, tr("Not available in this version yet"), std::nullopt,
                                       SettingsEmptyState::Style::compact));
        });
    // Puts an open panel back after a refresh, for example one caused by a change in the services.
    if (supportInspector_) presentation->setSelection(supportKey(*supportInspector_), false);
    supportPresentation_ = presentation;
    return presentation;
}

QWidget* GeneralPage::generalContent() {
    // Two rows below hold this reference in their callbacks, so the store must live as long as the
    // rows do.
    SettingsStore& settings = services_.settings();
    auto* stack = new SettingsContentStack();

    auto* control = new SettingsCardSection(tr("APP CONTROL"));
    control->addWidget(new SettingsToggleRow(
        tr("Enable Velmora"), tr("Pause configured actions without quitting Velmora"),
        services_.isMasterSwitchOn(), [this](bool on) { services_.setMasterSwitchOn(on); }));
    stack->addWidget(control);

    auto* startup = new SettingsCardSection(tr("STARTUP & VISIBILITY"));
    startup->addWidget(
        new SettingsToggleRow(tr("Launch at Login"), tr("Start Velmora automatically after signing in"),
                              services_.isLaunchAtLogin(), [this](bool on) { setLaunchAtLogin(on); }));
    startup->addDivider();
    // The stored setting says hidden while the row says shown, so the value is inverted:
    // hideMenuBarIcon() false shows the switch on. A change goes through
    // confirmMenuBarIconVisibility(), where hiding can still be cancelled.
    auto* menuBar = new SettingsToggleRow(
        tr("Show Tray Icon"),
        tr("If hidden, start Velmora again (from the application menu or a terminal) to open this "
           "window and restore the icon. Velmora keeps running."),
        !settings.hideMenuBarIcon(), [this](bool on) { confirmMenuBarIconVisibility(on); });
    menuBar->setObjectName(QStringLiteral("showMenuBarIcon"));
    startup->addWidget(menuBar);
    stack->addWidget(startup);

    auto* behavior = new SettingsCardSection(tr("BEHAVIOR"));
    // The divider is added together with the update row, so without a feed the section starts
    // directly with the feedback row.
    if (services_.hasUpdateFeed()) {
        behavior->addWidget(new SettingsToggleRow(
            tr("Automatic Updates"), tr("Check for stable updates automatically"), settings.checkUpdate(),
            [&settings](bool on) { settings.setCheckUpdate(on); }));
        behavior->addDivider();
    }
    behavior->addWidget(new SettingsToggleRow(
        tr("Show Action Feedback"), tr("Briefly confirm keyboard and mouse actions on screen"),
        settings.showActionFeedback(), [&settings](bool on) { settings.setShowActionFeedback(on); }));
    stack->addWidget(behavior);

    LanguageManager& languages = services_.languageManager();
    auto* menu = new QMenu();
    // Starts as the language code, so the picker still has a text when no supported language
    // matches; a match replaces it with the language's name.
    QString shown = languages.currentLanguage();
    for (const Language& language : languages.supportedLanguages()) {
        if (language.code == languages.currentLanguage()) shown = language.name;
        QAction* action = menu->addAction(language.name); // names are shown as they stand
        action->setCheckable(true);
        action->setChecked(language.code == languages.currentLanguage());
        const QString code = language.code;
        connect(action, &QAction::triggered, this, [this, code] {
            // The language is set before the refresh, so the new menu marks the chosen entry and
            // the picker shows its name.
            services_.languageManager().setCurrentLanguage(code);
            refresh();
        });
    }
    auto* picker = new SettingsMenuField(shown, tr("App Language"), false, menu);
    picker->setObjectName(QStringLiteral("languagePicker"));
    // 96 px, or wider where a language's name needs it.
    picker->setFixedWidth(std::max(96, picker->minimumSizeHint().width()));
    auto* language = new SettingsCardSection(tr("LANGUAGE"));
    language->addWidget(new SettingsLabeledControlRow(
        tr("App Language"), tr("Restart Velmora to apply a language change"), picker));
    stack->addWidget(language);
    if (QWidget* desktop = desktopServicesSection()) stack->addWidget(desktop);
    return stack;
}

// What the Wayland desktop lends the program; only where the session says something about it.
QWidget* GeneralPage::desktopServicesSection() {
    const auto shortcuts = services_.globalShortcutsState();
    const auto frontmost = services_.frontmostApplicationState();
    // Null tells generalContent() to leave the section out. Either state may be absent by itself;
    // one that is present but unavailable still gets a row, with a warning status.
    if (!shortcuts && !frontmost) return nullptr;
    auto* section = new SettingsCardSection(tr("DESKTOP"));
    const auto row = [](const QString& title, const DesktopServiceState& state, const char* name) {
        auto* status = new SettingsStatusLabel(state.available ? tr("Available") : tr("Unavailable"),
                                               state.available ? SettingsStatusTone::ready
                                                               : SettingsStatusTone::warning);
        auto* line = new SettingsLabeledControlRow(title, state.detail, status);
        line->setObjectName(QLatin1String(name));
        return line;
    };
    if (shortcuts) section->addWidget(row(tr("Global Shortcuts"), *shortcuts, "globalShortcutsState"));
    if (shortcuts && frontmost) section->addDivider();
    if (frontmost)
        section->addWidget(row(tr("Frontmost Application"), *frontmost, "frontmostApplicationState"));
    return section;
}

// Showing the icon takes effect at once; hiding it asks first. In both cases the setting is
// written before the notice goes out, so a receiver that reads the store finds the new value.
void GeneralPage::confirmMenuBarIconVisibility(bool visible) {
    SettingsStore& settings = services_.settings();
    if (visible) {
        settings.setHideMenuBarIcon(false);
        services_.postMenuBarVisibilityChanged();
        return;
    }
    AlertRequest request;
    request.message = tr("Hide Tray Icon?");
    request.informativeText = tr("Velmora will continue running. Start Velmora again (from the application "
                                 "menu or a terminal) to open this window and restore the icon.");
    request.style = AlertStyle::informational;
    request.buttons = {tr("Cancel"), tr("Hide")};
    // The result is compared with the button's position in the list: 0 is Cancel, 1 is Hide.
    // Reordering the buttons without changing this number would hide the icon on Cancel.
    if (services_.alerts().runModal(request) == 1) {
        settings.setHideMenuBarIcon(true);
        services_.postMenuBarVisibilityChanged();
    }
    refresh(); // a cancelled hide shows the switch on again
}

void GeneralPage::setLaunchAtLogin(bool on) {
    // The result holds the reason when the change failed and is empty on success. The alert's
    // message follows the requested state: a failed switch-off says that Velmora still starts at
    // login.
    const auto failure = services_.setLaunchAtLogin(on);
    if (!failure) return;
    AlertRequest request;
    request.message = on ? tr("Velmora can't start at login") : tr("Velmora still starts at login");
    request.informativeText = *failure;
    request.style = AlertStyle::warning;
    request.buttons = {tr("OK")};
    services_.alerts().runModal(request);
}

QWidget* GeneralPage::permissionsContent() {
    // In the system's own terms; a granted access needs no button, a missing one says how to get it.
    auto* stack = new SettingsContentStack();
    const bool accessibility = services_.accessibilityGranted();
    stack->addWidget(cardWith(new PermissionSettingRow(
        QStringLiteral("hand.raised.fill"), tr("Sending keys and scrolls"),
        tr("Lets Velmora perform shortcuts, scrolling and window actions."), accessibility,
        accessibility ? QString() : tr("How to Allow"), [this] { services_.openAccessibilitySettings(); })));
    // This one value picks three things in the row: while access is missing, the detail is the
    // reason given by the services instead of the description, the state is off and the button has
    // a title.
    const bool mice = services_.inputMonitoringGranted();
    stack->addWidget(cardWith(new PermissionSettingRow(
        QStringLiteral("keyboard.badge.eye"), tr("Reading the mice"),
        mice ? tr("Lets Velmora detect mouse buttons and gestures.") : services_.mouseAccessMissing(), mice,
        mice ? QString() : tr("How to Allow"), [this] { services_.openInputMonitoringSettings(); })));
    return stack;
}

QWidget* GeneralPage::aboutContent() {
    const SupportInformation info = supportInformation();
    auto* stack = new SettingsContentStack();
    auto* product = new QWidget();
    auto* productLayout = vbox(product, 4);
    productLayout->setContentsMargins(14, 18, 14, 18);
    productLayout->addWidget(new TapLogo([this] { services_.registerDiagnosticsTap(); }), 0,
                             Qt::AlignHCenter);
    auto* name = new ThemedLabel(QStringLiteral("Velmora"), FontRole::panelTitle);
    name->setContentsMargins(0, 4, 0, 0);
    productLayout->addWidget(name, 0, Qt::AlignHCenter);
    // Both values go into one arg() call, which fills the places in a single pass: 2.1 and 340
    // give "Version 2.1 (340)", and a "%2" inside the version text would stay as it is.
    productLayout->addWidget(new ThemedLabel(tr("Version %1 (%2)").arg(info.appVersion, info.buildID),
                                             FontRole::detail, SystemColor::secondaryLabel),
                             0, Qt::AlignHCenter);
    productLayout->addWidget(new ThemedLabel(tr("Made with ❤️ for power users"), FontRole::detail,
                                             SystemColor::secondaryLabel),
                             0, Qt::AlignHCenter);
    stack->addWidget(cardWith(product));

    auto* facts = new SettingsCardSection(tr("PRODUCT"));
    // Updates come through the package manager unless the program has a feed of its own.
    facts->addWidget(new AboutProductRow(tr("Release Channel"),
                                         services_.hasUpdateFeed()
                                             ? tr("Stable releases with automatic updates")
                                             : tr("Stable releases, updated with your system's packages"),
                                         tr("Stable")));
    facts->addDivider();
    facts->addWidget(new AboutProductRow(tr("System Compatibility"), tr("Linux desktops with Wayland or X11"),
                                         tr("Supported")));
    stack->addWidget(facts);

    auto* legal = new SettingsCardSection(tr("LEGAL"));
    // Returns a callback that keeps the bare pointer and builds the URL on the click, so the path
    // must outlive the link; string literals do.
    const auto open = [this](const char* path) {
        return [this, path] { services_.openUrl(GeneralLinks::page(QString::fromLatin1(path))); };
    };
    legal->addWidget(link(tr("Service Agreement"), tr("Terms for using Velmora"), ActionLink::Layout::row,
                          ActionLink::Indicator::external, open("/terms/service-agreement/")));
    legal->addDivider();
    legal->addWidget(link(tr("Qyro Service Terms"), tr("Additional terms for Qyro"), ActionLink::Layout::row,
                          ActionLink::Indicator::external, open("/terms/qyro-service-addendum/")));
    legal->addDivider();
    legal->addWidget(link(tr("Privacy Policy"), tr("How Velmora handles your data"), ActionLink::Layout::row,
                          ActionLink::Indicator::external, open("/terms/privacy-policy/")));
    stack->addWidget(legal);
    return stack;
}

// The system information is read at the click, not when the page is built.
void GeneralPage::openSupportEmail() {
    services_.openUrl(GeneralLinks::supportEmail(supportInformation().systemInformation()));
}

QWidget* GeneralPage::supportContent() {
    auto* stack = new SettingsContentStack();
    const auto pair = [](QWidget* a, QWidget* b) {
        auto* row = new QWidget();
        auto* layout = hbox(row, 8);
        layout->addWidget(a, 1);
        layout->addWidget(b, 1);
        return row;
    };
    using L = ActionLink::Layout;
    using I = ActionLink::Indicator;
    auto* grid = new QWidget();
    auto* gridLayout = vbox(grid, 8);
    // Links marked external hand a URL to the services; those marked disclosure open a panel in
    // the inspector column of this page.
    gridLayout->addWidget(
        pair(cardWith(link(tr("Documentation"), tr("Setup and feature guides"), L::card, I::external,
                           [this] { services_.openUrl(GeneralLinks::page(QStringLiteral("/docs/intro"))); })),
             cardWith(link(tr("Email Support"), tr("Include system information"), L::card, I::external,
                           [this] { openSupportEmail(); }))));
    gridLayout->addWidget(
        pair(cardWith(link(QStringLiteral("X"), tr("Updates and direct contact"), L::card, I::external,
                           [this] { services_.openUrl(QUrl(QString::fromLatin1(GeneralLinks::xProfile))); })),
             cardWith(link(QStringLiteral("WeChat"), tr("Scan the support QR code"), L::card, I::disclosure,
                           [this] { setSupportInspector(SupportInspector::weChat); }))));
    stack->addWidget(new SettingsSection(tr("HELP"), SettingsCardTone::standard, nullptr, grid));
    auto* diagnostics = new SettingsCardSection(tr("DIAGNOSTICS"));
    // The selection reaches the inspector through supportPresentation_, so this column isn't
    // rebuilt.
    diagnostics->addWidget(link(tr("Diagnostics Center"), tr("Inspect recent input and action events"),
                                L::row, I::disclosure,
                                [this] { setSupportInspector(SupportInspector::diagnostics); }));
    stack->addWidget(diagnostics);
    return stack;
}

} // namespace velmora
