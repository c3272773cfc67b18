#pragma once

#include "actions/DispatcherFixture.h"
#include "core/DiagnosticStores.h"
#include "core/UserDefaults.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "platform/HotKeyRegistrar.h"
#include "platform/Platform.h"
#include "platform/sim/SimHotKeyRegistrar.h"
#include "ui/keyboard/KeyboardPageServices.h"
#include "ui/keyboard/KeyboardPageViews.h"
#include "ui/keyboard/KeyboardShortcutInspector.h"
#include "ui/keyboard/KeyboardTriggerRecorderField.h"
#include "ui/keyboard/KeyboardView.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/settings/SettingsDraftCoordinator.h"

#include <QAbstractButton>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace velmora::keyboardpagetest {

// The hot keys every keyboard mapping of this binary is bound through: the registrar of the test that
// runs (a real X server's, or a simulated one), put in the platform before anything binds a hot key.
class SwitchableHotKeyRegistrar final : public HotKeyRegistrar {
public:
    static SwitchableHotKeyRegistrar& installed() {
        static SwitchableHotKeyRegistrar* instance = [] {
            auto owned = std::make_unique<SwitchableHotKeyRegistrar>();
            auto* raw = owned.get();
            Platform::current().hotKeyRegistrar = std::move(owned);
            return raw;
        }();
        return *instance;
    }
    // Null: none (every registration refused as unsupported).
    void use(HotKeyRegistrar* target) {
        target_->observeDesktopAnswers(nullptr);
        target_ = target ? target : &none_;
        if (sink_) target_->installEventSink(*sink_);
        target_->setDelivery(hotKeys_, rawKeys_);
        target_->observeDesktopAnswers(answers_);
    }
    HotKeyStatus registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers, HotKeyId id) override {
        return target_->registerHotKey(keyCode, modifiers, id);
    }
    void unregisterHotKey(HotKeyId id) override { target_->unregisterHotKey(id); }
    bool installEventSink(HotKeyEventSink& sink) override {
        sink_ = &sink;
        target_->installEventSink(sink);
        return true;
    }
    void setDelivery(bool hotKeys, bool rawKeys) override {
        hotKeys_ = hotKeys;
        rawKeys_ = rawKeys;
        target_->setDelivery(hotKeys, rawKeys);
    }
    void observeMenuTracking(std::function<void(bool)>) override {}
    std::optional<std::vector<SystemHotKey>> systemHotKeys() const override { return std::nullopt; }
    std::optional<bool> isBoundByDesktop(HotKeyId id) const override { return target_->isBoundByDesktop(id); }
    HotKeyService hotKeyService() const override { return target_->hotKeyService(); }
    void observeDesktopAnswers(std::function<void()> observer) override {
        answers_ = std::move(observer);
        target_->observeDesktopAnswers(answers_);
    }

private:
    UnsupportedHotKeyRegistrar none_;
    std::function<void()> answers_;
    HotKeyRegistrar* target_ = &none_;
    HotKeyEventSink* sink_ = nullptr;
    bool hotKeys_ = true;
    bool rawKeys_ = false;
};

// The program as the Keyboard page sees it: the fixture's store and live dispatcher.
class FakeKeyboardPageServices final : public KeyboardPageServices {
public:
    FakeKeyboardPageServices(StoreContext& context, ActionDispatcher& dispatcher, UserDefaults& defaults,
                             KeyboardSpecialKeyCenter& center)
        : context_(context), dispatcher_(dispatcher), defaults_(defaults), center_(center) {}

    StoreContext& context() override { return context_; }
    ActionDispatcher* dispatcher() override { return &dispatcher_; }
    UserDefaults& editorDefaults() override { return defaults_; }
    KeyboardSpecialKeyCenter* specialKeyCenter() override { return &center_; }
    bool isMasterSwitchOn() const override { return masterOn; }
    void setMasterSwitchOn(bool on) override {
        masterOn = on;
        emit statusChanged();
    }
    bool accessibilityGranted() const override { return granted; }
    void openAccessibilitySettings() override { ++accessibilityOpened; }
    std::vector<ApplicationChoice> launchableApplications() override { return applicationChoices; }
    QCoro::Task<QStringList> listShortcuts() override { co_return QStringList(); }
    std::optional<QString> systemActionUnavailableReason(SystemSettingType) override { return std::nullopt; }
    std::optional<QString> shortcutsUnavailableReason() override { return std::nullopt; }

    bool masterOn = true;
    bool granted = true;
    int accessibilityOpened = 0;
    std::vector<ApplicationChoice> applicationChoices;

private:
    StoreContext& context_;
    ActionDispatcher& dispatcher_;
    UserDefaults& defaults_;
    KeyboardSpecialKeyCenter& center_;
};

inline constexpr std::int64_t keyK = 40, keyJ = 38, keyL = 37;
inline constexpr std::int64_t carbonControl = 0x1000, carbonOption = 0x800;

class KeyboardPageFixture : public test::DispatcherFixture {
protected:
    KeyboardPageFixture() {
        SettingsTheme::shared().setForcedReduceMotion(true);
        registrars.use(nullptr);
    }
    ~KeyboardPageFixture() override {
        page.reset();
        dispatcher->unregisterAllMappings(); // no hot key outlives its test
        QCoreApplication::processEvents();
        registrars.use(nullptr);
    }

    KeyboardView& openPage() {
        page = std::make_unique<KeyboardView>(services, drafts);
        page->resize(1100, 640);
        page->show();
        settle();
        return *page;
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    template <class T = QWidget> T* find(const QString& name) const {
        settle(); // replaced columns go on a later turn
        for (T* widget : page->findChildren<T*>(name))
            if (widget->isVisibleTo(page.get())) return widget;
        return nullptr;
    }
    void click(QAbstractButton* button) {
        ASSERT_TRUE(button);
        button->click();
        settle();
    }
    static bool trigger(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->menu() && trigger(action->menu(), text)) return true;
            if (action->text() == text) {
                action->trigger();
                settle();
                return true;
            }
        }
        return false;
    }
    KeyboardShortcutInspector* inspector() const {
        settle();
        return page->inspector();
    }
    void record(int key, Qt::KeyboardModifiers modifiers) {
        ASSERT_TRUE(inspector());
        QTest::keyClick(inspector()->recorder(), Qt::Key(key), modifiers);
        settle();
    }
    void chooseMenuEntry(const QString& field, const QString& entry) {
        auto* menuField = find<SettingsMenuField>(field);
        ASSERT_TRUE(menuField) << field.toStdString();
        ASSERT_TRUE(trigger(menuField->menu(), entry)) << entry.toStdString();
    }
    std::vector<ActionMapping> storedKeyboardMappings() {
        return context.fetch<ActionMapping>(StoreQuery().where("triggerType", "keyboard"));
    }
    ActionMapping storedShortcut(std::int64_t keyCode, std::int64_t modifiers, const QString& name,
                                 const QString& controlJson = test::playPause, int ageSeconds = 0) {
        ActionMapping row = mapping(QStringLiteral("keyboard"), triggerJson(keyCode, modifiers),
                                    QStringLiteral("mediaControl"), controlJson, std::nullopt, name);
        row.createdAt = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
        row = stored(row);
        dispatcher->registerMapping(row);
        return row;
    }
    static QString triggerJson(std::int64_t keyCode, std::int64_t modifiers) {
        return QStringLiteral(R"({"keyCode":%1,"modifiers":%2})").arg(keyCode).arg(modifiers);
    }
    KeyboardShortcutRow* row(const ActionMapping& mapping) const {
        return find<KeyboardShortcutRow>(QStringLiteral("shortcutRow-") +
                                         mapping.id->toString(QUuid::WithoutBraces));
    }
    void sabotage(const QString& sql) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "keyboard_saboteur");
            db.setDatabaseName(persistence.storePath());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(sql));
        }
        QSqlDatabase::removeDatabase("keyboard_saboteur");
    }

    SwitchableHotKeyRegistrar& registrars = SwitchableHotKeyRegistrar::installed();
    SimHotKeyRegistrar sim; // outlives the hot keys the destructor lets go
    UserDefaults editorDefaults{dir.path() + QStringLiteral("/editor-defaults.json")};
    KeyboardSpecialKeyCenter specialKeys{RealtimeEventStore::shared()};
    FakeKeyboardPageServices services{context, *dispatcher, editorDefaults, specialKeys};
    SettingsDraftCoordinator drafts;
    std::unique_ptr<KeyboardView> page;
};

} // namespace velmora::keyboardpagetest
