/*
 * Lets tests operate the Input Sources page as a user would, over scripted sources, a private
 * store and a live dispatcher. A test prepares sources, applications and stored rules, calls
 * openPage(), then finds widgets by object name and clicks, chooses or types. The page puts some
 * of its changes off to a later turn, so opening and clicking end with settle(), which runs that
 * work before the test looks again. Calls that would leave the page, such as opening system
 * settings, are only counted.
 */
#pragma once

#include "actions/DispatcherFixture.h"
#include "input_sources/ConfigurationService.h"
#include "input_sources/InputSourceService.h"
#include "input_sources/KnownBrowsers.h"
#include "platform/sim/SimInputSourceSelector.h"
#include "ui/input_sources/InputSourcesPage.h"
#include "ui/input_sources/InputSourcesPageServices.h"
#include "ui/input_sources/InputSourcesPanels.h"
#include "ui/input_sources/RuleInspectors.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace velmora::inputsourcespagetest {

inline InputSourceInfo layout(const QString& id, const QString& name, bool enabled = true) {
    return {id, keyboardLayoutType, name, QStringLiteral("xkb"), enabled, true};
}

// The program as the page sees it: a private store, the switching service over scripted sources and the
// fixture's live dispatcher.
class FakeInputSourcesServices final : public InputSourcesPageServices {
public:
    // The references are kept, so their objects must outlive this one. The selector isn't kept but
    // gets a callback holding this, so it must send no notice once this object is gone.
    FakeInputSourcesServices(StoreContext& context, SettingsStore& settings, InputSourceService& service,
                             SimInputSourceSelector& selector, ActionDispatcher& dispatcher)
        : context_(context), settings_(settings), service_(service), dispatcher_(dispatcher) {
        // As the program does: the desktop's change notice reaches the page as "sources changed".
        selector.observeSourcesChanged([this] { emit sourcesChanged(); });
    }
    StoreContext& context() override { return context_; }
    SettingsStore& settings() override { return settings_; }
    InputSourceService& inputSources() override { return service_; }
    ActionDispatcher* dispatcher() override { return &dispatcher_; }
    bool isMasterSwitchOn() const override { return masterOn; }
    bool accessibilityGranted() const override { return true; }
    bool inputMonitoringGranted() const override { return false; }
    void openAccessibilitySettings() override { ++accessibilityOpened; }
    void openInputMonitoringSettings() override { ++inputMonitoringOpened; }
    // Counts the request and applies nothing, so a test sees that the page asked without any
    // source being switched.
    void applyInputSourceRules() override { ++rulesApplied; }
    std::vector<ApplicationChoice> applications() override { return choices; }
    std::optional<QString> switchingUnavailableReason() override { return switchingUnavailable; }
    std::optional<QString> websiteRulesUnavailableReason() override { return websitesUnavailable; }

    bool masterOn = true;
    int accessibilityOpened = 0;
    int inputMonitoringOpened = 0;
    int rulesApplied = 0;
    std::vector<ApplicationChoice> choices;
    // No value means the feature is available; a text is the reason the page is given.
    std::optional<QString> switchingUnavailable;
    std::optional<QString> websitesUnavailable;

private:
    StoreContext& context_;
    SettingsStore& settings_;
    InputSourceService& service_;
    ActionDispatcher& dispatcher_;
};

// The members are declared in the order they depend on each other: the service takes the selector
// and configuration, the services take the service, and the page comes last. Destruction runs the
// other way, so the page goes before what it refers to.
class InputSourcesPageTest : public test::DispatcherFixture {
public:
    SettingsStore settings{defaults};
    SimInputSourceSelector selector;
    ConfigurationService config;
    // Browsers are recognised by the program's own KnownBrowsers, while the last two suppliers
    // give fixed answers, so results don't depend on the machine running the test.
    InputSourceService service{InputSourceService::Dependencies{
        selector, context, config, clock, scheduler,
        [](const QString& bundleID) { return KnownBrowsers::familyOf(bundleID).has_value(); },
        [] { return std::vector<AppProperty>{}; }, [] { return QStringLiteral("en"); }}};
    // The dispatcher is dereferenced while the members are being built, so the base fixture must
    // have made it in its constructor; SetUp() would be too late.
    FakeInputSourcesServices services{context, settings, service, selector, *dispatcher};
    SettingsDraftCoordinator drafts;
    std::unique_ptr<InputSourcesPage> page;

    void SetUp() override {
        // Runs before openPage(), so the page finds these from the start. The current id must be
        // one of the listed ones.
        selector.sources = {layout("xkb:us", "English (US)"), layout("xkb:de", "German"),
                            layout("xkb:fr", "French")};
        selector.current = "xkb:us";
        services.choices = {{"org.example.Editor", "Text Editor", "", true},
                            {"org.example.Mail", "Mail", "", false}};
    }

    void openPage() {
        // On a second call the new page is built before the old one is destroyed, with the same
        // services and drafts, which is how a test can reopen it.
        page = std::make_unique<InputSourcesPage>(services, drafts);
        page->resize(1100, 700);
        page->show();
        settle();
    }
    // Runs what the page put off to a later turn (replacing a column, presenting an editor).
    static void settle() {
        // Handling one event may post another, so three rounds follow chains of that depth.
        // Deferred deletions are asked for by type because the plain call doesn't deliver those
        // posted at the current event loop level.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    template <class T> T* find(const QString& name) const {
        // Several widgets can share a name, for instance while a column is being replaced, so
        // hidden ones are passed over. The result is null when none is visible.
        for (T* widget : page->findChildren<T*>(name))
            if (widget->isVisibleTo(page.get())) return widget;
        return nullptr;
    }
    void click(QAbstractButton* button) {
        ASSERT_TRUE(button);
        // QAbstractButton::click() does nothing on a disabled button, so without this check the
        // test would go on as if it had clicked.
        ASSERT_TRUE(button->isEnabled());
        button->click();
        // The click may have replaced the button itself; look it up again rather than reuse the
        // pointer.
        settle();
    }
    // Chooses the entry of a menu field as a person does: the menu's action with that text.
    static bool choose(SettingsMenuField* field, const QString& text) {
        // A missing field, a missing entry and a disabled entry all give false. Unlike click(),
        // this doesn't settle, so the caller does so before reading widgets the choice may have
        // replaced.
        if (!field) return false;
        for (QAction* action : field->menu()->actions())
            if (action->text() == menuEntryText(text) && action->isEnabled()) {
                action->trigger();
                return true;
            }
        return false;
    }
    void selectCategory(const QString& raw) { clickNamed(QStringLiteral("category-") + raw); }
    void clickNamed(const QString& name) {
        // Adds the widget's name to a failure inside click(), which knows only the pointer.
        SCOPED_TRACE(name.toStdString());
        click(find<QAbstractButton>(name));
    }
    // Null when no inspector is open or when it is of the other kind. The page must have been
    // opened first.
    AppRuleInspector* appInspector() const { return qobject_cast<AppRuleInspector*>(page->inspectorView()); }
    WebRuleInspector* webInspector() const { return qobject_cast<WebRuleInspector*>(page->inspectorView()); }
    SettingsMenuField* inspectorField(const QString& name) const {
        return page->inspectorView() ? page->inspectorView()->findChild<SettingsMenuField*>(name) : nullptr;
    }
    // A second connection adds a trigger that makes every later write of that kind fail.
    void sabotage(const QString& statement) {
        {
            // The inner block ends the life of the query and the database handle before
            // removeDatabase(), which requires that nothing uses the connection any more. The
            // trigger stays in the store file and so affects the page's own connection too.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "input_sources_saboteur");
            db.setDatabaseName(persistence.storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(statement));
        }
        QSqlDatabase::removeDatabase("input_sources_saboteur");
    }
    // Stored rows, not yet saved.
    void storeAppRule(const QString& bundleID, const QString& name, const QString& sourceID) {
        AppInputMapping app;
        app.bundleID = bundleID;
        app.name = name;
        app.sourceID = sourceID;
        context.insert(app);
    }
    void storeWebRule(const QString& domain, const QString& sourceID) {
        WebInputMapping web;
        web.domain = domain;
        web.sourceID = sourceID;
        context.insert(web);
    }
    void typeDomain(const QString& text) {
        // Needs an open web rule inspector. Selecting everything makes the first key replace the
        // old text; an empty text sends no keys and leaves the field as it was.
        QLineEdit* field = webInspector()->domainField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

} // namespace velmora::inputsourcespagetest
