#include "support/TsFileTranslator.h"
#include "support/VisibleLabels.h"
#include "ui/input_sources/InputSourceShortcutInspector.h"
#include "ui/input_sources/InputSourcesPageFixture.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QLabel>

namespace velmora::inputsourcespagetest {
namespace {

class InputSourcesPageTranslated : public InputSourcesPageTest {
protected:
    QStringList visibleLabels() const {
        settle();
        return velmora::testing::visibleLabelTexts(*page);
    }
    // A shortcut to German, an application rule, a website rule and one automatic switch.
    void storeSample() {
        settings.setDefaultSourceID("xkb:us");
        settings.setAutomaticInputSourceSwitching(true);
        storeAppRule("org.example.Editor", "Text Editor", "xkb:de");
        storeWebRule("example.org", "xkb:gone");
        ActionMapping shortcut = mapping("keyboard", R"({"keyCode":2,"modifiers":4096})", "switchInputSource",
                                         R"({"sourceID":"xkb:de"})", std::nullopt, "Switch to German");
        context.insert(shortcut);
        context.save();
        service.applyAutomaticSwitch("org.example.Editor", "xkb:us", true, std::nullopt);
        scheduler.runDue();
    }
};

// Every text of the page, its panels and its editors is looked up under the context lupdate recorded for
// it, so the shipped translations reach the window; the page then reads in German, counts included.
TEST_F(InputSourcesPageTranslated, EveryTextIsLookedUpWhereTheTranslationsHoldIt) {
    test::ScopedTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    storeSample();
    openPage();
    EXPECT_TRUE(visibleLabels().contains("Eingabequellen"));
    EXPECT_TRUE(visibleLabels().contains("Text Editor: zu German gewechselt"));
    EXPECT_EQ(find<SettingsSummaryCard>("switchingStatus")->accessibleName(), "Automatisches Umschalten an");
    EXPECT_EQ(find<InputSourceSummaryRow>("sourceRow-xkb:de")->findChild<QLabel*>("countsText")->text(),
              "1\u00A0Tastenkürzel \u00B7 1\u00A0Regel");
    EXPECT_EQ(find<InputSourceSummaryRow>("sourceRow-xkb:fr")->findChild<QLabel*>("countsText")->text(),
              "0\u00A0Tastenkürzel \u00B7 0\u00A0Regeln");

    selectCategory("shortcuts");
    clickNamed("shortcutRow-xkb:de");
    ASSERT_TRUE(qobject_cast<InputSourceShortcutInspector*>(page->inspectorView()));
    selectCategory("appRules");
    clickNamed("appRuleRow-org.example.Editor");
    ASSERT_TRUE(appInspector());
    clickNamed("addRuleButton");
    ASSERT_TRUE(appInspector());
    ASSERT_TRUE(choose(inspectorField("applicationChooser"), "Text Editor"));
    EXPECT_TRUE(appInspector()->isDuplicateShown());
    selectCategory("webRules");
    EXPECT_TRUE(visibleLabels().contains("Die Eingabequelle der Regel ist nicht installiert."));
    clickNamed("webRuleRow-example.org");
    ASSERT_TRUE(webInspector());
    selectCategory("overview");

    const QStringList unknown = german.translator().askedUnderUnknownContexts();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join('\n').toStdString();
}

TEST_F(InputSourcesPageTranslated, AnEmptyListOffersItsFirstRuleInTheLanguage) {
    test::ScopedTranslation french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    openPage();
    for (const auto& [category, button] : {std::pair{"appRules", "Ajouter une règle d’application"},
                                           std::pair{"webRules", "Ajouter une règle web"}}) {
        selectCategory(category);
        auto* add = find<SettingsSmallButton>("emptyAddButton");
        ASSERT_TRUE(add);
        EXPECT_EQ(add->text(), button);
    }
    const QStringList unknown = french.translator().askedUnderUnknownContexts();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join('\n').toStdString();
}

} // namespace
} // namespace velmora::inputsourcespagetest
