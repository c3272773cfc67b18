#pragma once

#include "FakeSettingsServices.h"

#include "core_kit/Clock.h"
#include "ui/kit/SettingsFields.h"
#include "ui/onboarding/OnboardingCoordinator.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/settings/GeneralPage.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsPage.h"
#include "ui/settings/SettingsWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace velmora::testing {

// What the translated windows are built on: the settings services on sample data, and an onboarding
// host whose grants pick the step.
struct LanguageWorld final : OnboardingHost {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeSettingsServices services{scheduler};
    SettingsDraftCoordinator drafts;
    std::unique_ptr<OnboardingCoordinator> flow;
    bool ax = false, im = false, hook = false;

    LanguageWorld() {
        services.inputMonitoring = false; // the permission rows, the attention cards and the guide steps
        services.autoSwitches = 12;
        services.mice = {{0x046D, 0xC52B}};
    }
    bool accessibilityEnabled() override { return ax; }
    bool inputMonitoringEnabled() override { return im; }
    bool hookProbe() override { return hook; }
    bool onboardingCompleted() override { return false; }
    void setOnboardingCompleted(bool) override {}
    void requestAccessibility() override {}
    void requestInputMonitoring() override {}
    void restartApp() override {}
    void closePopover() override {}
    // The mice are read directly.
    PermissionStatus mouseAccess() override { return {true, {}}; }
};

// One window as the user meets it, built after the language is installed.
struct LanguageScreen {
    QString name;
    std::function<std::unique_ptr<QWidget>(LanguageWorld&)> build;
};

inline std::function<std::unique_ptr<QWidget>(LanguageWorld&)>
generalPage(GeneralSettingsCategory category, std::optional<SupportInspector> inspector = std::nullopt) {
    return [=](LanguageWorld& world) -> std::unique_ptr<QWidget> {
        world.services.page = toString(SettingsPage::general);
        auto window = std::make_unique<SettingsWindow>(world.services, world.drafts, world.services.defaults);
        window->resize(SettingsWindow::contentWidth,
                       SettingsWindow::contentHeight + SettingsWindow::toolbarHeight);
        window->show();
        if (auto* page = window->findChild<GeneralPage*>()) {
            page->selectCategory(category);
            if (inspector) page->setSupportInspector(*inspector);
        }
        return window;
    };
}

// The settings window on another page, built by the factory registered for it with
// SettingsShellView::registerPage (a page without one shows its placeholder).
inline std::function<std::unique_ptr<QWidget>(LanguageWorld&)> windowOn(SettingsPage page) {
    return [=](LanguageWorld& world) -> std::unique_ptr<QWidget> {
        world.services.page = toString(page);
        auto window = std::make_unique<SettingsWindow>(world.services, world.drafts, world.services.defaults);
        window->resize(SettingsWindow::contentWidth,
                       SettingsWindow::contentHeight + SettingsWindow::toolbarHeight);
        window->show();
        return window;
    };
}

inline std::function<std::unique_ptr<QWidget>(LanguageWorld&)> onboardingStep(bool ax, bool im, bool hook) {
    return [=](LanguageWorld& world) -> std::unique_ptr<QWidget> {
        world.ax = ax;
        world.im = im;
        world.hook = hook;
        world.flow = std::make_unique<OnboardingCoordinator>(world, world.scheduler);
        world.flow->evaluate();
        auto window = std::make_unique<OnboardingWindow>(*world.flow, world.scheduler);
        window->makeKeyAndOrderFront();
        return window;
    };
}

// The windows that must show no English in another language. A page joins with one line, e.g.
// {"mouse", windowOn(SettingsPage::mouse)} once its factory is registered.
inline std::vector<LanguageScreen> languageScreens() {
    using C = GeneralSettingsCategory;
    return {
        {"general-general", generalPage(C::general)},
        {"general-permissions", generalPage(C::permissions)},
        {"general-about", generalPage(C::about)},
        {"general-support", generalPage(C::support)},
        {"general-support-wechat", generalPage(C::support, SupportInspector::weChat)},
        {"onboarding-accessibility", onboardingStep(false, false, false)},
        {"onboarding-input-monitoring", onboardingStep(true, false, false)},
        {"onboarding-restart", onboardingStep(true, true, false)},
        {"onboarding-welcome", onboardingStep(true, true, true)},
    };
}

// Every text the window shows or speaks: labels, buttons, tooltips, accessible names, its title and
// the items of its pop-up menus.
inline QStringList shownTexts(QWidget& top) {
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty()) texts << text;
    };
    add(top.windowTitle());
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&top)) continue; // replaced views wait hidden for their deletion
        if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
        add(widget->toolTip());
        add(widget->accessibleName());
        if (auto* field = qobject_cast<SettingsMenuField*>(widget); field && field->menu())
            for (QAction* action : field->menu()->actions())
                add(action->text());
    }
    return texts;
}

// Shown as they stand in every language: product names, the sample machine, and the language
// picker's names (each written in its own language).
inline const QSet<QString> keptNames = {
    QStringLiteral("Velmora"), QStringLiteral("Qyro"),     QStringLiteral("WeChat"),
    QStringLiteral("X"),       QStringLiteral("ThinkPad"), QStringLiteral("X1"),
    QStringLiteral("English"), QStringLiteral("Deutsch"),  QStringLiteral("Français"),
    QStringLiteral("Bahasa"),  QStringLiteral("Indonesia")};
// Words a language writes as English does.
inline const QHash<QString, QSet<QString>> sameWords = {
    {QStringLiteral("de"),
     {QStringLiteral("Version"), QStringLiteral("System"), QStringLiteral("SYSTEM"), QStringLiteral("Global"),
      QStringLiteral("Support"), QStringLiteral("OK"), QStringLiteral("Tabs"), QStringLiteral("Navigation")}},
    {QStringLiteral("ja"), {QStringLiteral("OK")}},
};

// A text that reads as English: it has a Latin word that is neither a kept name nor written the same
// in the language.
inline bool readsAsEnglish(const QString& text, const QString& language) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression latin(QStringLiteral("^[A-Za-z]+$"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (latin.match(w).hasMatch() && !keptNames.contains(w) && !sameWords.value(language).contains(w))
            return true;
    }
    return false;
}

} // namespace velmora::testing
