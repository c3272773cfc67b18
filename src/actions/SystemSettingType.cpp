/*
 * Holds the table of built-in system actions and answers lookups on it by enum value, by raw name
 * and by category. The table is built on the first call of systemSettingCatalogue and kept in a
 * function-local static; the type list, the category groups and the per-type lookups draw on it.
 * An enum value serves directly as an index into the table, so the order of its entries is part of
 * the contract. Raw names go out through toString and come back through the FromString functions,
 * while shown names pass through Qt translation and may be replaced by a Linux wording.
 */
#include "actions/SystemSettingType.h"

#include "actions/SystemSettingLinux.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {
// Gives the name that toString writes and actionCategoryFromString compares against, so both
// directions share this one switch. If a string changes here, text written with the old spelling
// no longer parses. A new category needs a case here, one in categoryTitle and an entry in
// allActionCategories.
const char* categoryRaw(ActionCategory category) {
    switch (category) {
    case ActionCategory::systemFeature:
        return "SystemFeature";
    case ActionCategory::appWindow:
        return "AppWindow";
    case ActionCategory::documentEditing:
        return "DocumentEditing";
    case ActionCategory::finderAction:
        return "FinderAction";
    case ActionCategory::screenshot:
        return "Screenshot";
    case ActionCategory::navigation:
        return "Navigation";
    case ActionCategory::trackpad:
        return "Trackpad";
    case ActionCategory::developer:
        return "Developer";
    }
    // Reached only by a value outside the enum, since each enumerator returns from its own case.
    return "";
}

// Returns the English title as a translation key. QT_TRANSLATE_NOOP only marks the literal for
// Qt's lupdate and yields it unchanged; the lookup itself happens in displayName, which must name
// the same context, velmora::ActionCategory, or the translation is not found.
const char* categoryTitle(ActionCategory category) {
    switch (category) {
    case ActionCategory::systemFeature:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "System Features");
    case ActionCategory::appWindow:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "Apps & Windows");
    case ActionCategory::documentEditing:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "Document Editing");
    case ActionCategory::finderAction:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "File Manager Actions");
    case ActionCategory::screenshot:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "Screenshot & Recording");
    case ActionCategory::navigation:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "Tabs & Navigation");
    case ActionCategory::trackpad:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "Gestures & Scrolling");
    case ActionCategory::developer:
        return QT_TRANSLATE_NOOP("velmora::ActionCategory", "Developer");
    }
    return "";
}

// Lists one entry per SystemSettingType, in exactly the order of that enum, because catalogueEntry
// uses the enum's number as index. A new action must take the same position in both places.
// Swapping copy and paste here alone, for instance, would make catalogueEntry return the paste
// entry for copy.
std::vector<SystemSettingEntry> buildCatalogue() {
    using T = SystemSettingType;
    using C = ActionCategory;
    using M = ModifierKey;
    using P = ModifierBaselinePolicy;
    namespace B = SystemSettingBehaviour;
    // The type of the last value in a row picks the variant alternative. Control Center,
    // Notification Center and Lock Screen use preserveCurrent, so modifiers already down stay
    // down; the other shortcuts use exact, so their key events carry just the listed modifiers.
    // Raw names and icon names must stay within Latin-1, as they are read with fromLatin1, whereas
    // titles may hold characters such as the arrow in "Screen → File", because translate reads its
    // source text as UTF-8.
    return {
        {T::missionControl, "missionControl",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Mission Control"), "rectangle.3.group",
         C::systemFeature, B::DockNotification{"com.apple.expose.awake"}},
        {T::appExpose, "appExpose", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "App Exposé"),
         "rectangle.stack", C::systemFeature, B::DockNotification{"com.apple.expose.front.awake"}},
        {T::launchpad, "launchpad", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Launchpad"),
         "square.grid.3x3.fill", C::systemFeature, B::DockNotification{"com.apple.launchpad.toggle"}},
        {T::showDesktop, "showDesktop", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Show Desktop"),
         "menubar.dock.rectangle", C::systemFeature, B::DockNotification{"com.apple.showdesktop.awake"}},
        {T::controlCenter, "controlCenter", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Control Center"),
         "switch.2", C::systemFeature, B::KeyShortcut{8, {M::function}, P::preserveCurrent}},
        {T::notificationCenter, "notificationCenter",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Notification Center"), "bell.badge.fill",
         C::systemFeature, B::KeyShortcut{45, {M::function}, P::preserveCurrent}},
        {T::darkMode, "darkMode", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Toggle Dark Mode"),
         "moon.fill", C::systemFeature, B::AppleScript{SystemSettingScripts::darkMode}},
        {T::lockScreen, "lockScreen", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Lock Screen"),
         "lock.shield", C::systemFeature, B::KeyShortcut{12, {M::control, M::command}, P::preserveCurrent}},
        {T::stageManager, "stageManager", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Stage Manager"),
         "sidebar.squares.leading", C::systemFeature, B::StageManagerToggle{}},
        {T::cycleInputSource, "cycleInputSource",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Cycle Input Source"), "repeat", C::systemFeature,
         B::NextInputSource{}},
        {T::minimizeWindow, "minimizeWindow",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Minimize Window"), "minus.rectangle", C::appWindow,
         B::KeyShortcut{46, {M::command}, P::exact}},
        {T::closeWindow, "closeWindow", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Close Window"),
         "xmark.rectangle", C::appWindow, B::KeyShortcut{13, {M::command}, P::exact}},
        {T::quitApp, "quitApp", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Quit App"), "power.circle",
         C::appWindow, B::KeyShortcut{12, {M::command}, P::exact}},
        {T::hideApplication, "hideApplication",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Hide Application"), "eye.slash", C::appWindow,
         B::KeyShortcut{4, {M::command}, P::exact}},
        {T::hideOthers, "hideOthers", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Hide Others"),
         "eye.slash.circle", C::appWindow, B::KeyShortcut{4, {M::command, M::option}, P::exact}},
        {T::fullscreen, "fullscreen", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Toggle Fullscreen"),
         "arrow.up.left.and.arrow.down.right", C::appWindow,
         B::KeyShortcut{3, {M::control, M::command}, P::exact}},
        {T::copy, "copy", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Copy"), "doc.on.doc",
         C::documentEditing, B::KeyShortcut{8, {M::command}, P::exact}},
        {T::paste, "paste", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Paste"), "doc.on.clipboard",
         C::documentEditing, B::KeyShortcut{9, {M::command}, P::exact}},
        {T::cut, "cut", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Cut"), "scissors",
         C::documentEditing, B::KeyShortcut{7, {M::command}, P::exact}},
        {T::undo, "undo", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Undo"), "arrow.uturn.backward",
         C::documentEditing, B::KeyShortcut{6, {M::command}, P::exact}},
        {T::redo, "redo", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Redo"), "arrow.uturn.forward",
         C::documentEditing, B::KeyShortcut{6, {M::shift, M::command}, P::exact}},
        {T::selectAll, "selectAll", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Select All"),
         "selection.pin.in.out", C::documentEditing, B::KeyShortcut{0, {M::command}, P::exact}},
        {T::find, "find", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Find"), "magnifyingglass",
         C::documentEditing, B::KeyShortcut{3, {M::command}, P::exact}},
        {T::emptyTrash, "emptyTrash", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Empty Trash"),
         "trash.slash.fill", C::finderAction, B::ConfirmedEmptyTrash{}},
        {T::moveToTrash, "moveToTrash", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Move to Trash"),
         "trash", C::finderAction, B::KeyShortcut{51, {M::command}, P::exact}},
        {T::newFinderWindow, "newFinderWindow",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "New Finder Window"), "macwindow.badge.plus",
         C::finderAction, B::AppleScript{SystemSettingScripts::newFinderWindow}},
        {T::screenshot, "screenshot", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Screen → File"),
         "camera.viewfinder", C::screenshot, B::KeyShortcut{20, {M::shift, M::command}, P::exact}},
        {T::screenshotToClipboard, "screenshotToClipboard",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Screen → Clipboard"), "doc.on.clipboard",
         C::screenshot, B::KeyShortcut{20, {M::control, M::shift, M::command}, P::exact}},
        {T::screenshotSelection, "screenshotSelection",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Selection → File"), "viewfinder.rectangular",
         C::screenshot, B::KeyShortcut{21, {M::shift, M::command}, P::exact}},
        {T::screenshotSelectionToClipboard, "screenshotSelectionToClipboard",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Selection → Clipboard"), "doc.on.clipboard.fill",
         C::screenshot, B::KeyShortcut{21, {M::control, M::shift, M::command}, P::exact}},
        {T::screenshotAndRecording, "screenshotAndRecording",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Capture Options"),
         "camera.metering.center.weighted", C::screenshot,
         B::KeyShortcut{23, {M::shift, M::command}, P::exact}},
        {T::switchSpaceLeft, "switchSpaceLeft",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Switch Space Left"), "arrow.left.square",
         C::systemFeature, B::SpaceSwitch{SpaceSwitchDirection::left}},
        {T::switchSpaceRight, "switchSpaceRight",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Switch Space Right"), "arrow.right.square",
         C::systemFeature, B::SpaceSwitch{SpaceSwitchDirection::right}},
        {T::previousTab, "previousTab", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Previous Tab"),
         "rectangle.fill.on.rectangle.fill", C::navigation,
         B::KeyShortcut{33, {M::shift, M::command}, P::exact}},
        {T::nextTab, "nextTab", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Next Tab"),
         "rectangle.on.rectangle", C::navigation, B::KeyShortcut{30, {M::shift, M::command}, P::exact}},
        {T::navigateBack, "navigateBack", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Navigate Back"),
         "chevron.backward", C::navigation, B::KeyShortcut{33, {M::command}, P::exact}},
        {T::navigateForward, "navigateForward",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Navigate Forward"), "chevron.forward",
         C::navigation, B::KeyShortcut{30, {M::command}, P::exact}},
        {T::zoomIn, "zoomIn", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Zoom In"),
         "plus.magnifyingglass", C::navigation, B::KeyShortcut{24, {M::command}, P::exact}},
        {T::zoomOut, "zoomOut", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Zoom Out"),
         "minus.magnifyingglass", C::navigation, B::KeyShortcut{27, {M::command}, P::exact}},
        {T::horizontalScrollLeft, "horizontalScrollLeft",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Scroll Left"), "arrow.left", C::trackpad,
         B::HorizontalScrollStep{HorizontalStepDirection::left}},
        {T::horizontalScrollRight, "horizontalScrollRight",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Scroll Right"), "arrow.right", C::trackpad,
         B::HorizontalScrollStep{HorizontalStepDirection::right}},
        {T::trackpadZoomIn, "trackpadZoomIn",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Trackpad Zoom In"), "hand.point.up.left.fill",
         C::trackpad, B::TrackpadZoomStep{TrackpadZoomDirection::increase}},
        {T::trackpadZoomOut, "trackpadZoomOut",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Trackpad Zoom Out"), "hand.point.down.left.fill",
         C::trackpad, B::TrackpadZoomStep{TrackpadZoomDirection::decrease}},
        {T::inspectElement, "inspectElement",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Inspect Element"),
         "chevron.left.slash.chevron.right", C::developer,
         B::KeyShortcut{34, {M::option, M::command}, P::exact}},
        {T::hardRefresh, "hardRefresh", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Hard Refresh"),
         "arrow.clockwise.circle.fill", C::developer, B::KeyShortcut{15, {M::shift, M::command}, P::exact}},
        {T::copyFilePath, "copyFilePath", QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Copy File Path"),
         "link", C::developer, B::KeyShortcut{8, {M::option, M::command}, P::exact}},
        {T::openTerminalHere, "openTerminalHere",
         QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Open Terminal Here"), "terminal", C::developer,
         B::AppleScript{SystemSettingScripts::terminalHere}},
    };
}
} // namespace

// Written out by hand because the enum cannot be iterated. The order here sets the order of the
// groups in systemSettingsGroupedByCategory. A category missing from this list could not be parsed
// by actionCategoryFromString and would get no group, even if catalogue entries used it.
const std::vector<ActionCategory>& allActionCategories() {
    static const std::vector<ActionCategory> all = {
        ActionCategory::systemFeature, ActionCategory::appWindow,  ActionCategory::documentEditing,
        ActionCategory::finderAction,  ActionCategory::screenshot, ActionCategory::navigation,
        ActionCategory::trackpad,      ActionCategory::developer};
    return all;
}

QString toString(ActionCategory category) {
    return QString::fromLatin1(categoryRaw(category));
}

// Tries the raw name of each listed category in turn. The comparison is exact and case-sensitive:
// "AppWindow" gives appWindow, while "appWindow" gives no value.
std::optional<ActionCategory> actionCategoryFromString(const QString& raw) {
    for (auto category : allActionCategories())
        if (raw == QLatin1String(categoryRaw(category))) return category;
    // An unknown name yields no value instead of a default category, so the caller has to decide
    // what to fall back to.
    return std::nullopt;
}

// Translates at each call and keeps no copy, so the result follows the translators installed at
// that moment. Without a matching translation Qt hands back the English title.
QString displayName(ActionCategory category) {
    return QCoreApplication::translate("velmora::ActionCategory", categoryTitle(category));
}

const std::vector<SystemSettingEntry>& systemSettingCatalogue() {
    // C++ runs this initialiser once, on the first call, even if several threads arrive together.
    // The vector is const afterwards, so references into it, such as those from catalogueEntry,
    // stay valid until static objects are destroyed.
    static const std::vector<SystemSettingEntry> catalogue = buildCatalogue();
    return catalogue;
}

// Reaches the entry without a search: copy is the 17th case, so its number is 16 and its entry
// sits at index 16. The argument must be a declared case, because operator[] does not check the
// range. Text is turned into a type by systemSettingTypeFromString first.
const SystemSettingEntry& catalogueEntry(SystemSettingType type) {
    return systemSettingCatalogue()[std::size_t(type)]; // declared in catalogue order
}

const std::vector<SystemSettingType>& allSystemSettingTypes() {
    // Collects the types from the catalogue instead of listing them again, so a new entry shows up
    // here without a further edit. The lambda runs once, and its call to systemSettingCatalogue
    // builds the table first if nothing has used it yet.
    static const std::vector<SystemSettingType> all = [] {
        std::vector<SystemSettingType> types;
        for (const auto& entry : systemSettingCatalogue())
            types.push_back(entry.type);
        return types;
    }();
    return all;
}

// Takes the catalogue's raw name and ignores any Linux wording, so the text does not change with
// the shown name and systemSettingTypeFromString can read it back.
QString toString(SystemSettingType type) {
    return QString::fromLatin1(catalogueEntry(type).rawValue);
}

// The inverse of toString, done as a linear search with an exact, case-sensitive comparison.
// "hideOthers" passes 14 entries and matches at index 14; "HideOthers" matches none.
std::optional<SystemSettingType> systemSettingTypeFromString(const QString& raw) {
    const auto& catalogue = systemSettingCatalogue();
    // The search stops at the first match, so raw names must be unique. With a duplicate, the
    // later entry could never be found by name, and a round trip through toString would turn it
    // into the earlier one.
    const auto it = std::find_if(catalogue.begin(), catalogue.end(), [&](const SystemSettingEntry& entry) {
        return raw == QLatin1String(entry.rawValue);
    });
    // This test has to come before the iterator is used, since the end iterator refers to no
    // entry.
    if (it == catalogue.end()) return std::nullopt;
    return it->type;
}

// Named and drawn as the action is meant on this desktop; the stored raw value stays the catalogue's.
QString displayName(SystemSettingType type) {
    // A null name means that there is no Linux wording, and the catalogue title is used. Either
    // string is looked up in the velmora::SystemSettingType context, so a Linux name needs its
    // translation filed there as well; otherwise Qt returns it untranslated.
    const char* linuxName = linuxPresentation(type).name;
    return QCoreApplication::translate("velmora::SystemSettingType",
                                       linuxName ? linuxName : catalogueEntry(type).displayName);
}

// Falls back as displayName does, but the symbol is tested apart from the name, so an action can
// have a Linux name and keep the catalogue's icon, or the reverse. The result is an identifier and
// is not translated.
QString icon(SystemSettingType type) {
    const char* linuxSymbol = linuxPresentation(type).symbol;
    return QString::fromLatin1(linuxSymbol ? linuxSymbol : catalogueEntry(type).icon);
}

// Reads the same field that systemSettingsGroupedByCategory filters on, so the two agree on where
// an action belongs.
ActionCategory category(SystemSettingType type) {
    return catalogueEntry(type).category;
}

const std::vector<std::pair<ActionCategory, std::vector<SystemSettingType>>>&
systemSettingsGroupedByCategory() {
    // Walks the whole catalogue once per category, which costs 8 × 47 comparisons but happens only
    // on the first call. In return, groups follow the category list and members follow the
    // catalogue, with no sorting.
    static const auto grouped = [] {
        std::vector<std::pair<ActionCategory, std::vector<SystemSettingType>>> groups;
        for (auto group : allActionCategories()) {
            std::vector<SystemSettingType> members;
            // Entries of one category need not be adjacent. The systemFeature group gets
            // missionControl to cycleInputSource from the top of the table, then switchSpaceLeft
            // and switchSpaceRight, which stand after the screenshot entries, making 12 members.
            for (const auto& entry : systemSettingCatalogue())
                if (entry.category == group) members.push_back(entry.type);
            // An empty category is dropped, so a reader of the result can count on at least one
            // member in each group. Moving the list is fine because a new one is made on the next
            // round.
            if (!members.empty()) groups.emplace_back(group, std::move(members));
        }
        return groups;
    }();
    return grouped;
}

} // namespace velmora
