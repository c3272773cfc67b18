#include "ui/input_sources/InputSourcesPageFixture.h"

#include "actions/InputSourceCatalog.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "ui/input_sources/InputSourceShortcutInspector.h"
#include "ui/keyboard/KeyboardTriggerRecorderField.h"
#include "ui/kit/ActionLink.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QLabel>
#include <QScopeGuard>

namespace velmora::inputsourcespagetest {
namespace {

using InputSourcesPage = InputSourcesPageTest;

std::optional<InputSourceSwitchDecision> lastDecision(const InputSourceService& service) {
    if (service.recentAutomaticSwitches().empty()) return std::nullopt;
    return service.recentAutomaticSwitches().front().decision;
}

TEST_F(InputSourcesPage, AnApplicationRuleMadeInTheInspectorIsStoredAndDecidesTheSource) {
    openPage();
    selectCategory("appRules");
    clickNamed("addRuleButton");
    ASSERT_TRUE(appInspector());
    EXPECT_TRUE(drafts.isEditing());
    EXPECT_FALSE(appInspector()->saveButton()->isEnabled()); // no application yet

    ASSERT_TRUE(choose(inspectorField("applicationChooser"), "Text Editor"));
    ASSERT_TRUE(choose(inspectorField("sourcePicker"), "German"));
    EXPECT_TRUE(drafts.isDirty());
    click(appInspector()->saveButton());

    const auto rules = context.fetch<AppInputMapping>();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].bundleID, "org.example.Editor");
    EXPECT_EQ(rules[0].name, "Text Editor");
    EXPECT_EQ(rules[0].sourceID, "xkb:de");
    EXPECT_TRUE(rules[0].createdAt && rules[0].updatedAt);
    EXPECT_FALSE(page->selection());
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty());
    EXPECT_TRUE(find<QWidget>("appRuleRow-org.example.Editor"));

    // The switching engine uses the stored rule the next time it decides.
    service.applyAutomaticSwitch("org.example.Editor", "xkb:us", true, std::nullopt);
    scheduler.runDue();
    EXPECT_EQ(selector.selected, "xkb:de");
    EXPECT_EQ(lastDecision(service),
              (InputSourceSwitchDecision{"xkb:de", InputSourceSwitchDecision::Application{"Text Editor"}}));
}

TEST_F(InputSourcesPage, AWebsiteRuleMadeInTheInspectorIsStoredBareAndDecidesTheSource) {
    openPage();
    selectCategory("webRules");
    clickNamed("emptyAddButton"); // the empty state's "Add Web Rule"
    ASSERT_TRUE(webInspector());
    typeDomain("  HTTPS://user:secret@WWW.Example.com:8443/docs?q=1#top ");
    ASSERT_TRUE(choose(inspectorField("sourcePicker"), "French"));
    EXPECT_EQ(webInspector()->domainField()->text(),
              "  HTTPS://user:secret@WWW.Example.com:8443/docs?q=1#top ");
    click(webInspector()->saveButton());

    const auto rules = context.fetch<WebInputMapping>();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].domain, "example.com");
    EXPECT_EQ(rules[0].sourceID, "xkb:fr");
    EXPECT_FALSE(rules[0].name);
    EXPECT_TRUE(find<QWidget>("webRuleRow-example.com"));

    // A page below the stored host is matched by it.
    service.applyAutomaticSwitch("firefox", "xkb:us", true,
                                 BrowserContext{"firefox", "https://docs.example.com/", "docs.example.com"});
    scheduler.runDue();
    EXPECT_EQ(selector.selected, "xkb:fr");
    EXPECT_EQ(lastDecision(service),
              (InputSourceSwitchDecision{"xkb:fr", InputSourceSwitchDecision::Website{"example.com"}}));
}

TEST_F(InputSourcesPage, AFailedSaveLeavesTheStoreAsItWasAndSaysSo) {
    struct Case {
        const char* name;
        const char* trigger;
        std::function<void(InputSourcesPage&)> edit;
    };
    const std::vector<Case> cases = {
        {"new application rule",
         R"(CREATE TRIGGER fail_app BEFORE INSERT ON "AppInputMapping" BEGIN SELECT RAISE(ABORT, 'disk full'); END)",
         [](InputSourcesPage& t) {
             t.selectCategory("appRules");
             t.clickNamed("addRuleButton");
             ASSERT_TRUE(t.choose(t.inspectorField("applicationChooser"), "Mail"));
             t.click(t.appInspector()->saveButton());
         }},
        {"edited website rule",
         R"(CREATE TRIGGER fail_web BEFORE UPDATE ON "WebInputMapping" BEGIN SELECT RAISE(ABORT, 'disk full'); END)",
         [](InputSourcesPage& t) {
             t.selectCategory("webRules");
             t.clickNamed("webRuleRow-kept.org");
             ASSERT_TRUE(t.webInspector());
             t.typeDomain("changed.org");
             t.click(t.webInspector()->saveButton());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebInputMapping kept;
        kept.domain = "kept.org";
        kept.sourceID = "xkb:de";
        context.insert(kept);
        context.save();
        openPage();
        sabotage(c.trigger);
        c.edit(*this);

        EXPECT_TRUE(context.fetch<AppInputMapping>().empty());
        const auto webs = context.fetch<WebInputMapping>();
        ASSERT_EQ(webs.size(), 1u);
        EXPECT_EQ(webs[0].domain, "kept.org");
        EXPECT_FALSE(context.hasChanges());
        // The editor stays open with the message, and the draft is still an unsaved edit.
        auto* error = page->inspectorView()->findChild<QLabel*>("errorMessage");
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->text().contains("disk full"));
        EXPECT_TRUE(page->selection());
        EXPECT_TRUE(drafts.isEditing());
        EXPECT_TRUE(drafts.isDirty());

        page.reset();
        sabotage("DROP TRIGGER IF EXISTS fail_app");
        sabotage("DROP TRIGGER IF EXISTS fail_web");
        for (const auto& row : context.fetch<WebInputMapping>())
            context.remove(row);
        context.save();
        drafts.clear();
    }
}

TEST_F(InputSourcesPage, ASecondRuleForTheSameKeyIsRefused) {
    storeAppRule("org.example.Editor", "Text Editor", "xkb:fr");
    storeWebRule("example.com", "xkb:fr");
    context.save();
    openPage();

    // Another application rule for the same application.
    selectCategory("appRules");
    clickNamed("addRuleButton");
    ASSERT_TRUE(choose(inspectorField("applicationChooser"), "Text Editor"));
    EXPECT_TRUE(appInspector()->isDuplicateShown());
    EXPECT_FALSE(appInspector()->saveButton()->isEnabled());
    ASSERT_TRUE(choose(inspectorField("applicationChooser"), "Mail"));
    EXPECT_FALSE(appInspector()->isDuplicateShown());
    EXPECT_TRUE(appInspector()->saveButton()->isEnabled());

    // The rule itself, unchanged, is no duplicate of itself.
    clickNamed("appRuleRow-org.example.Editor");
    ASSERT_TRUE(appInspector());
    EXPECT_FALSE(appInspector()->isDuplicateShown());
    EXPECT_TRUE(appInspector()->saveButton()->isEnabled());

    // Website spellings that store the same host.
    selectCategory("webRules");
    clickNamed("addRuleButton");
    for (const char* typed : {"example.com", "http://WWW.EXAMPLE.COM/path", "example.com.:80"}) {
        SCOPED_TRACE(typed);
        typeDomain(typed);
        EXPECT_TRUE(webInspector()->isDuplicateShown());
        EXPECT_FALSE(webInspector()->saveButton()->isEnabled());
    }
    for (const char* typed : {"sub.example.com", "ftp://example.org", "   "}) {
        SCOPED_TRACE(typed);
        typeDomain(typed);
        EXPECT_FALSE(webInspector()->isDuplicateShown());
    }
    typeDomain("ftp://example.org");
    EXPECT_FALSE(webInspector()->saveButton()->isEnabled()); // not a website
}

TEST_F(InputSourcesPage, EditingAndDeletingARuleChangeOnlyThatRule) {
    AppInputMapping app;
    app.bundleID = "org.example.Editor";
    app.sourceID = "xkb:fr";
    context.insert(app);
    context.save();
    openPage();
    selectCategory("appRules");
    clickNamed("appRuleRow-org.example.Editor");
    ASSERT_TRUE(appInspector());
    EXPECT_EQ(appInspector()->sourceID(), "xkb:fr");
    EXPECT_EQ(inspectorField("applicationChooser")->text(), "Choose Application\u2026"); // no stored name
    ASSERT_TRUE(choose(inspectorField("sourcePicker"), "German"));
    click(appInspector()->saveButton());
    auto rules = context.fetch<AppInputMapping>();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].objectID, app.objectID);
    EXPECT_EQ(rules[0].sourceID, "xkb:de");
    EXPECT_EQ(rules[0].name, ""); // written as it stood

    clickNamed("appRuleRow-org.example.Editor");
    ASSERT_TRUE(appInspector() && appInspector()->deleteButton());
    click(appInspector()->deleteButton());
    EXPECT_TRUE(context.fetch<AppInputMapping>().empty());
    EXPECT_FALSE(page->selection());
    EXPECT_TRUE(find<QWidget>("emptyAddButton"));
}

TEST_F(InputSourcesPage, ARuleDeletedElsewhereLeavesAnEmptyEditorButKeepsTheSelection) {
    WebInputMapping web;
    web.domain = "example.com";
    web.sourceID = "xkb:de";
    context.insert(web);
    context.save();
    openPage();
    selectCategory("webRules");
    clickNamed("webRuleRow-example.com");
    ASSERT_TRUE(webInspector());
    context.remove(web);
    context.save();
    settle();
    EXPECT_FALSE(webInspector());
    EXPECT_TRUE(page->selection());
    EXPECT_TRUE(find<QWidget>("emptyAddButton"));
}

TEST_F(InputSourcesPage, TheListsFollowTheDesktopsSourceChangeNotice) {
    openPage();
    EXPECT_TRUE(find<QWidget>("sourceRow-xkb:de"));
    EXPECT_FALSE(find<QWidget>("sourceRow-xkb:ru"));
    selector.sources.push_back(layout("xkb:ru", "Russian"));
    selector.current = "xkb:ru";
    selector.announceChange();
    settle();
    ASSERT_EQ(page->sources().size(), 4u);
    EXPECT_EQ(page->currentSourceID(), "xkb:ru");
    auto* row = find<InputSourceSummaryRow>("sourceRow-xkb:ru");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->badges(), QStringList{"Current"});
}

TEST_F(InputSourcesPage, ARuleThatCannotWorkHereShowsItsReasonOnItsRow) {
    AppInputMapping app;
    app.bundleID = "org.example.Editor";
    app.sourceID = "xkb:de";
    context.insert(app);
    AppInputMapping gone;
    gone.bundleID = "org.example.Mail";
    gone.sourceID = "xkb:jp";
    context.insert(gone);
    context.save();

    openPage();
    selectCategory("appRules");
    auto problemOf = [&](const QString& row) -> QString {
        auto* widget = find<QWidget>(row);
        if (!widget) return "<no row>";
        auto* label = widget->findChild<QLabel*>("ruleProblem");
        return label ? label->text() : QString();
    };
    EXPECT_EQ(problemOf("appRuleRow-org.example.Editor"), "");
    EXPECT_EQ(problemOf("appRuleRow-org.example.Mail"), "Its input source is not installed.");

    services.switchingUnavailable = "GNOME Shell lets no other program choose the input source.";
    emit services.changed();
    settle();
    EXPECT_EQ(problemOf("appRuleRow-org.example.Editor"), *services.switchingUnavailable);
    auto* status = find<SettingsSummaryCard>("switchingStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->accessibleName(), "Automatic switching unavailable");
    clickNamed("addRuleButton");
    EXPECT_TRUE(page->inspectorView()->findChild<QWidget*>("unavailableReason"));
}

TEST_F(InputSourcesPage, SummaryRowsShowBadgesAndCounts) {
    settings.setDefaultSourceID("xkb:us");
    selector.sources.push_back(layout("xkb:ru", "Russian", false));
    AppInputMapping app;
    app.bundleID = "a";
    app.sourceID = "xkb:de";
    context.insert(app);
    WebInputMapping web;
    web.domain = "b.org";
    web.sourceID = "xkb:de";
    context.insert(web);
    // Two shortcuts to German, one without a trigger, one with an action that does not decode.
    for (auto [data, trigger] : std::vector<std::pair<QString, std::optional<QString>>>{
             {R"({"sourceID":"xkb:de"})", R"({"keyCode":2,"modifiers":256})"},
             {R"({"sourceID":"xkb:de"})", std::nullopt},
             {"not json", R"({"keyCode":3,"modifiers":256})"}}) {
        ActionMapping row = mapping("keyboard", trigger.value_or(""), "switchInputSource", data);
        row.triggerData = trigger;
        context.insert(row);
    }
    context.save();
    openPage();
    struct Case {
        const char* id;
        QStringList badges;
        QString counts;
    };
    for (const auto& c :
         std::vector<Case>{{"xkb:us", {"Default", "Current"}, "0\u00A0shortcuts \u00B7 0\u00A0rules"},
                           {"xkb:de", {"Ready"}, "1\u00A0shortcuts \u00B7 2\u00A0rules"},
                           {"xkb:fr", {"Ready"}, "0\u00A0shortcuts \u00B7 0\u00A0rules"}}) {
        SCOPED_TRACE(c.id);
        auto* row = find<InputSourceSummaryRow>(QStringLiteral("sourceRow-") + c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->badges(), c.badges);
        EXPECT_EQ(row->findChild<QLabel*>("countsText")->text(), c.counts);
    }
    // Listed sources are the enabled ones only; a disabled source that is shown says so.
    EXPECT_FALSE(find<QWidget>("sourceRow-xkb:ru"));
    InputSourceSummaryRow disabled(layout("xkb:ru", "Russian", false), false, false, 0, 0);
    EXPECT_EQ(disabled.badges(), QStringList{"Unavailable"});
    InputSourceSummaryRow disabledDefault(layout("xkb:ru", "Russian", false), true, false, 0, 0);
    EXPECT_EQ(disabledDefault.badges(), QStringList{"Default"});
    InputSourceMark empty(layout("x", ""));
    EXPECT_EQ(empty.letter(), "");
}

TEST_F(InputSourcesPage, TheDefaultSourcePickerOffersUnavailableUntilAListedSourceIsChosen) {
    settings.setDefaultSourceID("xkb:gone");
    openPage();
    auto* picker = find<SettingsMenuField>("defaultSourcePicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->text(), "Unavailable");
    ASSERT_TRUE(choose(picker, "German"));
    EXPECT_EQ(settings.defaultSourceID(), "xkb:de");
    settle();
    picker = find<SettingsMenuField>("defaultSourcePicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->text(), "German");
    EXPECT_FALSE(choose(picker, "Unavailable")); // gone once the stored id is listed
    EXPECT_EQ(services.rulesApplied, 0);         // choosing a default applies nothing by itself
}

TEST_F(InputSourcesPage, TheAutomaticSwitchWritesTheSettingThenAppliesTheRules) {
    settings.setAutomaticInputSourceSwitching(true);
    openPage();
    auto* row = find<SettingsToggleRow>("automaticSwitchingRow");
    ASSERT_TRUE(row);
    row->toggle()->click();
    EXPECT_FALSE(settings.automaticInputSourceSwitching());
    EXPECT_EQ(services.rulesApplied, 1);
    settle();
    EXPECT_EQ(find<SettingsSummaryCard>("switchingStatus")->accessibleName(), "Automatic switching off");
    clickNamed("inputMonitoringRow");
    EXPECT_EQ(services.inputMonitoringOpened, 1);
}

TEST_F(InputSourcesPage, AShortcutSavedInTheInspectorIsStoredRegisteredAndConflictsAreRefused) {
    ActionMapping french = mapping("keyboard", R"({"keyCode":3,"modifiers":4096})", "switchInputSource",
                                   R"({"sourceID":"xkb:fr"})", std::nullopt, "Switch to French");
    french.createdAt = QDateTime::currentDateTime();
    context.insert(french);
    context.save();
    openPage();
    selectCategory("shortcuts");
    clickNamed("shortcutRow-xkb:de");
    auto* inspector = qobject_cast<InputSourceShortcutInspector*>(page->inspectorView());
    ASSERT_TRUE(inspector);
    EXPECT_FALSE(inspector->clearButton());
    EXPECT_FALSE(inspector->saveButton()->isEnabled());

    // French's trigger is refused; another one is taken.
    inspector->setTrigger(SourceShortcutTrigger{GlobalShortcuts::Shortcut(3, 0x1000), {}, false});
    EXPECT_TRUE(inspector->conflictingMapping());
    EXPECT_FALSE(inspector->saveButton()->isEnabled());
    for (auto trigger : {SourceShortcutTrigger{GlobalShortcuts::Shortcut(3, 0x1000 | 0x200), {}, false},
                         SourceShortcutTrigger{std::nullopt, "k3", false}}) {
        inspector->setTrigger(trigger);
        EXPECT_FALSE(inspector->conflictingMapping());
    }
    inspector->setTrigger(SourceShortcutTrigger{GlobalShortcuts::Shortcut(2, 0x1000), {}, false});
    click(inspector->saveButton());

    const auto stored = context.fetch<ActionMapping>();
    ASSERT_EQ(stored.size(), 2u);
    const ActionMapping& german = stored[1];
    EXPECT_EQ(german.name, "Switch to German");
    EXPECT_EQ(german.actionData, R"({"sourceID":"xkb:de"})");
    EXPECT_EQ(german.triggerType, "keyboard");
    EXPECT_EQ(german.triggerData, R"({"keyCode":2,"modifiers":4096})");
    EXPECT_TRUE(dispatcher->isRegistered(*german.id));
    EXPECT_EQ(find<QWidget>("shortcutRow-xkb:de")->findChild<QLabel*>("triggerText")->text(),
              GlobalShortcuts::Shortcut(2, 0x1000).description());
    EXPECT_EQ(find<QWidget>("shortcutRow-xkb:us")->findChild<QLabel*>("triggerText")->text(), "Set");

    // Clearing removes the record and the registration.
    clickNamed("shortcutRow-xkb:de");
    inspector = qobject_cast<InputSourceShortcutInspector*>(page->inspectorView());
    ASSERT_TRUE(inspector && inspector->clearButton());
    click(inspector->clearButton());
    EXPECT_EQ(context.fetch<ActionMapping>().size(), 1u);
    EXPECT_FALSE(dispatcher->isRegistered(*german.id));
}

// A keyboard shortcut on the same keys was set aside while the input-source shortcut held them; once
// that shortcut moves to other keys or is cleared, the set-aside one is bound again.
TEST_F(InputSourcesPage, AShortcutSetAsideOnTheSameKeysIsBoundAgainWhenTheKeysAreLeft) {
    const char* keys = R"({"keyCode":2,"modifiers":4096})";
    for (const bool clear : {false, true}) {
        for (const auto& row : context.fetch<ActionMapping>())
            context.remove(row);
        dispatcher->unregisterAllMappings();
        ActionMapping german = mapping("keyboard", keys, "switchInputSource", R"({"sourceID":"xkb:de"})",
                                       std::nullopt, "Switch to German");
        ActionMapping mute =
            mapping("keyboard", keys, "mediaControl", R"({"controlType":"mute"})", std::nullopt, "Mute it");
        context.insert(german);
        context.insert(mute);
        context.save();
        ASSERT_TRUE(dispatcher->registerMapping(german));
        ASSERT_FALSE(dispatcher->isRegistered(*mute.id)) << "one mapping holds a trigger";
        openPage();
        selectCategory("shortcuts");
        clickNamed("shortcutRow-xkb:de");
        auto* inspector = qobject_cast<InputSourceShortcutInspector*>(page->inspectorView());
        ASSERT_TRUE(inspector && inspector->clearButton());
        if (clear) {
            click(inspector->clearButton());
        } else {
            inspector->setTrigger(SourceShortcutTrigger{GlobalShortcuts::Shortcut(5, 0x1000), {}, false});
            click(inspector->saveButton());
            EXPECT_TRUE(dispatcher->isRegistered(*german.id));
        }
        EXPECT_TRUE(dispatcher->isRegistered(*mute.id)) << (clear ? "after clearing" : "after moving");
    }
}

// The input-source action selects through the service, as in the program.
class ServiceCatalog final : public InputSourceCatalog {
public:
    explicit ServiceCatalog(InputSourceService& service) : service_(service) {}
    std::vector<InstalledInputSource> installedSources() const override {
        std::vector<InstalledInputSource> sources;
        for (const auto& source : service_.installedSources())
            sources.push_back({source.id, source.name});
        return sources;
    }
    bool switchToSource(const QString& id) override { return service_.switchToSource(id); }

private:
    InputSourceService& service_;
};

TEST_F(InputSourcesPage, ASpecialKeyRecordedAsADirectShortcutIsStoredAndSwitchesToItsSource) {
    ServiceCatalog catalog(service);
    InputSourceCatalog::installShared(&catalog);
    const auto restore = qScopeGuard([&] {
        dispatcher->unregisterAllMappings(); // the shared centre outlives this dispatcher
        InputSourceCatalog::installShared(nullptr);
    });
    KeyboardSpecialKeyCenter& center = KeyboardSpecialKeyCenter::shared(); // the one stored triggers use
    const auto press = [&](const QString& keyID) {
        center.publish({keyID, KeyboardSpecialKeyEvent::Phase::Down, QDateTime::currentDateTimeUtc()});
        settle();
        scheduler.runDue();
        settle();
    };
    openPage();
    selectCategory("shortcuts");
    clickNamed("shortcutRow-xkb:de");
    auto* inspector = qobject_cast<InputSourceShortcutInspector*>(page->inspectorView());
    ASSERT_TRUE(inspector);

    press("logi.consumer.calculator"); // not recording: nothing
    EXPECT_FALSE(inspector->trigger());
    inspector->recorder()->beginRecording();
    press("logi.consumer.calculator");
    EXPECT_EQ(inspector->trigger(), (SourceShortcutTrigger{std::nullopt, "logi.consumer.calculator", false}));
    EXPECT_EQ(inspector->recorder()->displayText(), "Special: Calculator");
    EXPECT_TRUE(drafts.isDirty());
    click(inspector->saveButton());

    const auto stored = context.fetch<ActionMapping>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].triggerType, "keyboardSpecial");
    EXPECT_EQ(stored[0].triggerData, R"({"keyID":"logi.consumer.calculator","phase":"down"})");
    EXPECT_EQ(stored[0].actionData, R"({"sourceID":"xkb:de"})");
    EXPECT_TRUE(dispatcher->isRegistered(*stored[0].id));
    EXPECT_EQ(find<QWidget>("shortcutRow-xkb:de")->findChild<QLabel*>("triggerText")->text(),
              "Special: Calculator");

    // The key, pressed anywhere, selects the source; the stored trigger reads back into the recorder.
    ASSERT_EQ(selector.current, "xkb:us");
    press("logi.consumer.calculator");
    EXPECT_EQ(selector.current, "xkb:de");
    clickNamed("shortcutRow-xkb:de");
    inspector = qobject_cast<InputSourceShortcutInspector*>(page->inspectorView());
    ASSERT_TRUE(inspector);
    EXPECT_EQ(inspector->recorder()->displayText(), "Special: Calculator");
    EXPECT_EQ(
        inspector->recorder()->selection(),
        KeyboardTriggerSelection::special("logi.consumer.calculator", KeyboardSpecialKeyEvent::Phase::Down));
}

TEST_F(InputSourcesPage, AFailedShortcutSaveKeepsTheOldRecordAndItsRegistration) {
    ActionMapping german = mapping("keyboard", R"({"keyCode":2,"modifiers":4096})", "switchInputSource",
                                   R"({"sourceID":"xkb:de"})", std::nullopt, "Switch to German");
    context.insert(german);
    context.save();
    ASSERT_TRUE(dispatcher->registerMapping(german));
    openPage();
    selectCategory("shortcuts");
    clickNamed("shortcutRow-xkb:de");
    auto* inspector = qobject_cast<InputSourceShortcutInspector*>(page->inspectorView());
    ASSERT_TRUE(inspector);
    EXPECT_EQ(inspector->trigger(), (SourceShortcutTrigger{GlobalShortcuts::Shortcut(2, 0x1000), {}, false}));

    sabotage(
        R"(CREATE TRIGGER fail_update BEFORE UPDATE ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'read-only'); END)");
    inspector->setTrigger(SourceShortcutTrigger{GlobalShortcuts::Shortcut(3, 0x1000), {}, false});
    click(inspector->saveButton());
    EXPECT_EQ(context.fetch<ActionMapping>(), std::vector<ActionMapping>{german});
    EXPECT_FALSE(context.hasChanges());
    EXPECT_TRUE(dispatcher->isRegistered(*german.id)); // the old trigger still switches
    ASSERT_TRUE(inspector->errorMessage());
    EXPECT_TRUE(inspector->errorMessage()->contains("read-only"));
    EXPECT_EQ(page->inspectorView(), inspector);
    EXPECT_TRUE(drafts.isDirty());

    sabotage(
        R"(CREATE TRIGGER fail_delete BEFORE DELETE ON "ActionMapping" BEGIN SELECT RAISE(ABORT, 'read-only'); END)");
    click(inspector->clearButton());
    EXPECT_EQ(context.fetch<ActionMapping>().size(), 1u);
    EXPECT_TRUE(dispatcher->isRegistered(*german.id));
}

TEST_F(InputSourcesPage, ChangingCategoryClosesTheEditorButTheSameCategoryDoesNot) {
    openPage();
    selectCategory("webRules");
    clickNamed("addRuleButton");
    typeDomain("example.com");
    EXPECT_TRUE(drafts.isDirty());
    clickNamed("category-webRules");
    EXPECT_TRUE(webInspector());
    EXPECT_TRUE(drafts.isDirty());
    selectCategory("overview");
    EXPECT_FALSE(page->selection());
    EXPECT_FALSE(drafts.isEditing());
    EXPECT_FALSE(drafts.isDirty());
    EXPECT_TRUE(page->inspectorView()->findChild<QWidget*>("automaticSwitchingRow") ||
                page->inspectorView()->objectName() == "sourceSettingsPanel");
}

} // namespace
} // namespace velmora::inputsourcespagetest
