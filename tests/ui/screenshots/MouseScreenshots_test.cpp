/*
 * Walks the Mouse page through its states on sample devices and faked services, and saves a
 * picture of each state reached. The tests prepare the data first, then open the page once or more
 * per colour scheme or language, click to a state by object name, save, and drop the page at the
 * end of the round. The services and the store outlive the page, so what a round stores or
 * switches off is still there for the next one unless it is undone. The steps in a round build on
 * each other: a slot is chosen before its gesture rows are used, and an editor is open before its
 * menu is.
 */
#include "ClippedText.h"
#include "DefaultPageSize.h"
#include "ui/mouse/MousePageFixture.h"

#include "app/AppTranslations.h"
#include "core/UserDefaults.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"
#include "ui/kit/KeyboardFocusRing.h"
#include "ui/mouse/MouseImportPreviewView.h"
#include "ui/mouse/VirtualMouseView.h"

#include <QApplication>

#include <QDir>
#include <QImage>
#include <QLabel>

#include <algorithm>

using namespace velmora;
using namespace velmora::mousepagetest;

namespace {

// The Mouse page for the screenshot run: a mouse with mappings, the editor of a drag, the import
// preview; light and dark.
class MouseScreenshots : public MousePageFixture, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override { startScreenshots(); }
    // The theme is one shared object, so a forced scheme would carry over into later tests of the
    // same process. GoogleTest calls this even after a failed ASSERT, which no reset at the end of
    // a test body could match.
    void TearDown() override { SettingsTheme::shared().setForcedScheme(std::nullopt); }

    // Maps a gesture the way a user does: the row opens the editor panel, the menu entry is picked
    // by its shown text, and Save stores it. The slot must be chosen beforehand, and callers pass
    // displayName() so the entry is not spelled out here. The ASSERT lines need the void return
    // type.
    void configure(GestureType gesture, const QString& entry) {
        click(find<QAbstractButton>(QStringLiteral("gestureRow-") + rawValue(gesture)));
        ASSERT_TRUE(panel());
        ASSERT_TRUE(trigger(panel()->actionMenuField()->menu(), entry));
        click(panel()->saveButton());
    }
};

// Both schemes run the same long walk: saved mappings first, so the page picture has something to
// show, then focus rings, editors and the import preview.
TEST_F(MouseScreenshots, MousePageEditorAndImportPreview) {
    // The second mouse has identifiers of its own; the import preview further down is made for
    // that one while the page works on a selected device.
    services.devices = {pageMouse(), pageMouse("runtime:2", "mouse:2")};
    services.devices[1].deviceName = "Travel Mouse";
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        openPage();
        page->resize(1100, 640);
        chooseSlot("S1");
        // These two are really saved, unlike the Drag Up draft below, so the round has to remove
        // them from the store at its end.
        configure(GestureType::click, displayName(SystemSettingType::missionControl));
        configure(GestureType::dragLeft, displayName(SystemSettingType::switchSpaceLeft));
        save(*page, "mouse-page-" + suffix);
        // A gesture row reached with Tab shows its focus ring; so does the editor's Action box.
        QApplication::setActiveWindow(page.get());
        auto* focusedRow = find<QAbstractButton>(QStringLiteral("gestureRow-Drag Right"));
        ASSERT_TRUE(focusedRow);
        // Qt gives a widget the keyboard focus only in the active window, hence the activation
        // above. The Tab reason marks the focus as coming from the keyboard, and the ring is
        // asserted before the picture so that a shot without it cannot pass.
        focusedRow->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(KeyboardFocusRing::ringAround(focusedRow));
        save(*page, "mouse-gesture-row-focus-" + suffix);

        // This editor is only a draft: it is shown with one action, then with the shortcut editor,
        // and left through Cancel, so Drag Up adds no mapping to the later steps.
        click(find<QAbstractButton>(QStringLiteral("gestureRow-Drag Up")));
        ASSERT_TRUE(
            trigger(panel()->actionMenuField()->menu(), displayName(SystemSettingType::missionControl)));
        save(*page, "mouse-drag-inspector-" + suffix);
        panel()->actionMenuField()->setFocus(Qt::TabFocusReason);
        // An EXPECT, so a missing ring fails the test but the remaining pictures are still
        // written.
        EXPECT_TRUE(KeyboardFocusRing::ringAround(panel()->actionMenuField()))
            << "the Action box shows no focus";
        save(*page, "mouse-action-box-focus-" + suffix);
        ASSERT_TRUE(trigger(panel()->actionMenuField()->menu(), QStringLiteral("Keyboard Shortcut")));
        save(*page, "mouse-shortcut-editor-" + suffix);
        click(panel()->cancelButton());

        // A long button and gesture name in the editor's gesture box is shown whole, not elided.
        chooseSlot("M");
        click(find<QAbstractButton>(QStringLiteral("gestureRow-Double-Click")));
        ASSERT_TRUE(panel());
        save(*page, "mouse-middle-double-click-editor-" + suffix);
        // The label is found by its exact text, separator included, so a change to how the editor
        // joins button and gesture names has to be repeated here.
        const QString gestureTitle = QStringLiteral("Middle Button · Double-Click");
        const auto labels = panel()->findChildren<QLabel*>();
        const auto title = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel* l) { return l->text() == gestureTitle; });
        // The iterator is dereferenced next, which is valid only when the search found a label.
        ASSERT_NE(title, labels.end());
        // A tool tip on the title is taken as the sign that its text was cut; the width in the
        // message helps to see by how much room it fell short.
        EXPECT_TRUE((*title)->toolTip().isEmpty()) << "elided: " << (*title)->width() << " px";
        click(panel()->cancelButton());
        // Back from the middle button, so that the composed gesture below is added to the same
        // slot as the first mappings.
        chooseSlot("S1");

        // A composed gesture needs its kind chosen before its action; this one is saved and
        // becomes a third stored mapping.
        click(find<QAbstractButton>(QStringLiteral("addComposed")));
        ASSERT_TRUE(trigger(find<SettingsMenuField>(QStringLiteral("composedKindField"))->menu(),
                            "Click another button"));
        ASSERT_TRUE(trigger(panel()->actionMenuField()->menu(), displayName(MediaControlType::volumeUp)));
        save(*page, "mouse-composed-editor-" + suffix);
        click(panel()->saveButton());

        // The bundle starts from the selected device and the current store, then its source is
        // renamed so that it reads as an export from a different mouse.
        MouseConfigTransfer::Bundle bundle = MouseConfigTransfer::makeBundle(
            page->selectedDevice().value(), context, "1.0", QDateTime::currentDateTimeUtc());
        bundle.source.stableID = "mouse:elsewhere";
        bundle.source.deviceName = "Office Mouse";
        MouseConfigTransfer::GestureBinding script;
        script.fields.buttonID = 9;
        script.fields.gesture = "click";
        script.actionType = "customScript";
        // MouseAction produces the data itself, so the test does not repeat the stored format by
        // hand and follows it when it changes.
        script.actionData =
            MouseAction{MouseAction::CustomScript{"Backup", "rsync -a ~/Documents /backup"}}.actionData();
        bundle.payload.globalGestures.push_back(script);
        // A copy that differs only in its button, 2 instead of 9, which puts the same script on
        // two buttons in the preview.
        MouseConfigTransfer::GestureBinding openScript = script;
        openScript.fields.buttonID = 2;
        bundle.payload.globalGestures.push_back(openScript);
        // Gives the preview a device attribute to list beside the gestures.
        bundle.payload.deviceAttributes.pointerSpeed = 1.4;
        // Both callbacks are empty: the preview is only drawn, and nothing from the bundle reaches
        // the store.
        MouseImportPreviewView preview(
            MouseConfigImporter::preview(bundle, pageMouse("runtime:2", "mouse:2"), context),
            [](MouseConfigImporter::Mode, bool) {}, [] {});
        preview.show();
        save(preview, "mouse-import-preview-" + suffix);
        preview.hide();
        // The page goes first, then the mappings it saved are removed and the removal is written.
        // Without this the dark round would start with the light round's mappings, and its
        // pictures would no longer match the light ones.
        page.reset();
        for (const auto& row : storedMouseMappings())
            context.remove(row.objectID);
        context.save();
    }
}

// Known mice from the shipped database: each shows the drawing of its family with its own buttons.
// The Mouse page and a button's editor in every language (or those of VELMORA_SCREENSHOT_LANGUAGES),
// as the program shows them with its translation installed.
TEST_F(MouseScreenshots, MousePageInEveryLanguage) {
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    const QStringList languages = velmora::testing::screenshotLanguages();
    for (const QString& language : languages) {
        AppTranslations translations;
        // Installed before the page is built, so that its texts are created in this language. The
        // object belongs to the round and outlives the page, which is reset before the round ends.
        ASSERT_TRUE(translations.install(language)) << language.toStdString();
        openPage();
        // The default size rather than a roomier one, so that long words are tried in the space a
        // user really gets.
        page->resize(velmora::testing::defaultPageSize());
        chooseSlot("S1");
        save(*page, "mouse-page-" + language);
        openGestureRow(GestureType::click);
        save(*page, "mouse-editor-" + language);
        page.reset();
    }
    // Two pictures per language, the page and the editor: three languages must give six. A further
    // save in the loop needs this factor changed.
    EXPECT_EQ(written, 2 * languages.size());
}

TEST_F(MouseScreenshots, KnownMiceShowTheirFamilyDrawings) {
    // The defaults live in the fixture's temporary folder, and both stores share them. Declared in
    // this order, the database is destroyed before the stores it was given, and the defaults last.
    UserDefaults defaults(temp.path() + "/defaults.json");
    MouseProfileBindingStore bindings(defaults);
    ReceiverIdentityStore receivers(defaults);
    MouseDeviceDatabase shipped(MouseDeviceDatabase::resourcePath, bindings, receivers);
    shipped.load();
    // The file string serves as the tail of both device identifiers, as part of the picture name
    // and as the failure message, so it must differ between entries.
    struct Known {
        const char* file;
        int productID;
        const char* transport;
    };
    const Known known[] = {{"mx-master-3s", 0xB034, "ble"},
                           {"mx-vertical", 0x407B, "usbReceiver"},
                           {"g502-x-plus", 0xC095, "usbWired"}};
    services.devices.clear();
    for (const Known& k : known) {
        MouseDevice device = pageMouse(QString("runtime:") + k.file, QString("mouse:") + k.file);
        device.productID = k.productID;
        device.transportTypeRaw = k.transport;
        // 1133 is 0x046D in decimal, the vendor number the profiles are looked up under. The
        // profile is asserted before its model is read for the name.
        device.profile = shipped.profile(1133, k.productID);
        ASSERT_TRUE(device.profile) << k.file;
        device.profileSource = "auto";
        device.deviceName = device.profile->model;
        services.devices.push_back(device);
    }
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        openPage();
        page->resize(1100, 640);
        for (const Known& k : known) {
            // Must be built just like the runtime identifier given to pageMouse() above, or the
            // selection finds no device. Pending events are then handled so that the picture shows
            // the new selection.
            page->selectDevice(QString("runtime:") + k.file);
            QCoreApplication::processEvents();
            save(*page, QString("mouse-known-") + k.file + "-" + suffix);
        }
        page.reset();
    }

    // Every family drawing beside the others, with the buttons of one of its mice.
    SettingsTheme::shared().setForcedScheme(ColorScheme::light);
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    auto* row = new QHBoxLayout(&sheet);
    // A product with a profile gets the slots of its buttons; one without gets the fixed list of
    // eight codes and no image name, so the sheet can show the fallback drawing too.
    for (int productID : {0xB034, 0x4090, 0x407B, 0x406F, 0x405E, 0xC095, 0x1234}) {
        const auto profile = shipped.profile(1133, productID);
        std::vector<VirtualMouseView::Slot> chips;
        for (const auto& button : profile ? profile->buttons : std::vector<MouseProfile::MouseButton>{})
            chips.push_back({*button.slot, false, true, false, std::nullopt}); // the drawing places it
        if (!profile)
            for (const char* code : {"M", "S1", "S2", "SM", "T", "WL", "WR", "X1"})
                chips.push_back({code, false, true, false, std::nullopt});
        // Created without a parent; adding it to the sheet's layout makes the sheet its parent,
        // which deletes it when the sheet leaves scope.
        auto* view = new VirtualMouseView(chips, std::nullopt, [](const QString&) {});
        view->setDrawing(profile ? profile->imageName : std::nullopt);
        row->addWidget(view);
    }
    sheet.show();
    save(sheet, "mouse-family-drawings-light");
}

TEST_F(MouseScreenshots, PointerAndScrollOverviewAndGestureTest) {
    MouseDevice device = pageMouse();
    // The values fit the range and step: 1600 is 28 steps of 50 above 200, and the default of 1000
    // is 16. Current and default differ, so the two can be told apart in the picture.
    device.currentDPI = 1600;
    device.defaultDPI = 1000;
    device.dpiRange = MouseDevice::DPIRange{200, 8000};
    device.dpiStep = 50;
    services.devices = {device};
    services.applications = {{"org.example.Editor", "Editor"}};
    services.scrollSwitches["org.example.Editor"] = false;
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        openPage();
        page->resize(1100, 760);
        save(*page, "mouse-pointer-scroll-" + suffix);
        // The page stays in the application's scope for the rest of the round, which the editor
        // picture at its end depends on.
        page->setConfigScope(ConfigScope{QStringLiteral("org.example.Editor")});
        save(*page, "mouse-pointer-scroll-app-" + suffix);

        click(find<QAbstractButton>(QStringLiteral("testGesturesButton")));
        ASSERT_TRUE(page->gestureTestPanel());
        using E = MouseTestEvent;
        // Published only once the panel exists. The events tell a believable story: a full click
        // of button 2, then a press of 3 that drags 40 to the left and ends as a left swipe.
        for (const E::Value& event : std::vector<E::Value>{
                 E::MouseDown{2}, E::MouseUp{2}, E::Click{2}, E::MouseDown{3}, E::Drag{-40, 6},
                 E::Swipe{3, SwipeDirection::left, 87}, E::MouseUp{3}, E::DoubleClick{0}, E::LongPress{4},
                 E::Debounce{1}, E::HorizontalScroll{E::HorizontalScrollDirection::right, -3}})
            services.monitorTestBus.publish(E{event});
        save(*page, "mouse-gesture-test-" + suffix);
        // A gesture's editor in the application's scope: its tag names the application.
        chooseSlot("S1");
        openGestureRow(GestureType::click);
        save(*page, "mouse-editor-app-" + suffix);
        page.reset();
    }
}

// A session without the input permissions, a window overview, smoothing or per-mouse speed.
TEST_F(MouseScreenshots, MissingAccessAndUnavailableServices) {
    MouseDevice device = pageMouse();
    device.currentDPI = 1600;
    device.dpiRange = MouseDevice::DPIRange{200, 8000};
    device.dpiStep = 50;
    services.devices = {device};
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        // The light round leaves the overview command marked unavailable, so it is cleared before
        // the action is mapped again; the other three settings are restored at the end of the
        // round.
        services.desktop.unavailable.clear();
        openPage();
        chooseSlot("S1");
        configure(GestureType::click, displayName(SystemSettingType::missionControl));
        services.desktop.unavailable[DesktopCommand::overview] =
            QStringLiteral("This desktop offers no window overview to other programs.");
        services.permissionsGranted = false;
        services.smoothScrollUnavailable =
            QStringLiteral("smoothing needs the evdev input road (read access to the mice and write access "
                           "to /dev/uinput). Install the udev rules, then log in again.");
        services.pointerSpeedUnavailable =
            QStringLiteral("this session gives no program a speed of its own for each mouse.");
        // Opened a second time so that the page is built from the services as they now stand. The
        // mapping saved above is still stored, so the Click editor shows an action chosen while
        // the desktop still offered it.
        openPage();
        page->resize(1100, 760);
        save(*page, "mouse-unavailable-services-" + suffix);
        chooseSlot("S1");
        click(find<QAbstractButton>(QStringLiteral("gestureRow-Click")));
        save(*page, "mouse-unavailable-action-" + suffix);
        page.reset();
        services.permissionsGranted = true;
        services.smoothScrollUnavailable.reset();
        services.pointerSpeedUnavailable.reset();
    }
}

TEST_F(MouseScreenshots, ButtonIdentification) {
    MouseProfile profile;
    profile.vendorID = 1133;
    profile.brand = QStringLiteral("Logitech");
    for (const char* model : {"MX Anywhere 3", "MX Master 3"}) {
        // push_back stores a copy, so one object can be renamed and added once per model.
        profile.model = model;
        services.database.devices.push_back(profile);
    }
    for (auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";
        const QString logical = "mouse-" + suffix; // a mouse not identified yet in each scheme
        services.devices = {pageMouse("runtime-" + suffix, logical)};
        openPage();
        page->resize(1100, 700);
        save(*page, "mouse-identification-hint-" + suffix);
        click(find<QAbstractButton>(QStringLiteral("identifyButton")));
        ASSERT_TRUE(page->identificationPanel());
        auto* zone = page->identificationPanel()->captureZone();
        // Global coordinates of the zone's centre, so that the presses sent below count as made
        // over the zone.
        services.pointer = QPointF(zone->mapToGlobal(zone->rect().center()));
        for (std::int16_t button : {3, 6, 20})
            services.hooks.button(button, logical, true);
        services.hooks.scroll(true, std::nullopt);
        QCoreApplication::processEvents();
        // Three buttons and one scroll direction make four rows. Checked before Done is clicked,
        // since the last picture is worthless if the input never arrived.
        ASSERT_EQ(page->identificationPanel()->shownRows().size(), 4u) << "the presses were not counted";
        save(*page, "mouse-identification-" + suffix);
        click(page->identificationPanel()->doneButton());
        for (int turn = 0; turn < 3; ++turn) // the hidden Done button's layout requests travel up
            QCoreApplication::processEvents();
        save(*page, "mouse-identification-done-" + suffix);
        page.reset();
    }
}

} // namespace
