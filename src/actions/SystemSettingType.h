/*
 * Defines the data model of the built-in system actions: an identifier, a category and a
 * description of what each action does, joined in one catalogue entry. The behaviour is a variant
 * of small structs that only carry parameters; nothing declared here performs an action. Code that
 * has a type gets its entry through catalogueEntry and then looks at which alternative the
 * behaviour holds. Text read from storage goes through systemSettingTypeFromString first, which
 * may give no value.
 */
#pragma once

#include "actions/SpaceSwitcher.h"
#include "actions/SystemShortcutEvent.h"
#include "keyboard/ModifierKey.h"
#include "mouse_input/TrackpadZoomTypes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

// The groups the editors show the system actions in, in declaration order.
enum class ActionCategory {
    systemFeature,
    appWindow,
    documentEditing,
    finderAction,
    screenshot,
    navigation,
    trackpad,
    developer
};

const std::vector<ActionCategory>& allActionCategories();
QString toString(ActionCategory category); // "SystemFeature", "AppWindow", ...
std::optional<ActionCategory> actionCategoryFromString(const QString& raw);
QString displayName(ActionCategory category); // localized "System Features", ...

// The 47 built-in system actions, stored by case name.
enum class SystemSettingType {
    // The cases are numbered from 0 without gaps, and that number is the index of the matching
    // catalogue entry. Giving a case an explicit value, or moving it without moving its entry,
    // would break catalogueEntry.
    missionControl,
    appExpose,
    launchpad,
    showDesktop,
    controlCenter,
    notificationCenter,
    darkMode,
    lockScreen,
    stageManager,
    cycleInputSource,
    minimizeWindow,
    closeWindow,
    quitApp,
    hideApplication,
    hideOthers,
    fullscreen,
    copy,
    paste,
    cut,
    undo,
    redo,
    selectAll,
    find,
    emptyTrash,
    moveToTrash,
    newFinderWindow,
    screenshot,
    screenshotToClipboard,
    screenshotSelection,
    screenshotSelectionToClipboard,
    screenshotAndRecording,
    switchSpaceLeft,
    switchSpaceRight,
    previousTab,
    nextTab,
    navigateBack,
    navigateForward,
    zoomIn,
    zoomOut,
    horizontalScrollLeft,
    horizontalScrollRight,
    trackpadZoomIn,
    trackpadZoomOut,
    inspectElement,
    hardRefresh,
    copyFilePath,
    openTerminalHere,
};

enum class HorizontalStepDirection { left, right };

// What one system action does.
namespace SystemSettingBehaviour {
// A key combination to be typed; the three fields match the key code, modifiers and policy
// arguments of SystemShortcutEvent::post.
struct KeyShortcut {
    // Zero is a real key code here, used by selectAll, so it must not be read as "no key".
    std::uint16_t keyCode;
    std::vector<ModifierKey> modifiers; // in pressing order
    // Decides whether modifiers that are already down are left out of the key events or kept in
    // them.
    ModifierBaselinePolicy policy;
};
struct DockNotification {
    // Not owned: the catalogue points it at string literals, which live as long as the program.
    const char* name;
};
struct AppleScript {
    const char* source;
};
// This struct and the next two carry no data; which alternative the variant holds is the whole
// instruction.
struct ConfirmedEmptyTrash {};
struct StageManagerToggle {};
struct NextInputSource {};
struct SpaceSwitch {
    SpaceSwitchDirection direction;
};
struct HorizontalScrollStep {
    HorizontalStepDirection direction;
};
struct TrackpadZoomStep {
    TrackpadZoomDirection direction;
};
} // namespace SystemSettingBehaviour

using SystemSettingBehaviourKind =
    std::variant<SystemSettingBehaviour::KeyShortcut, SystemSettingBehaviour::DockNotification,
                 SystemSettingBehaviour::AppleScript, SystemSettingBehaviour::ConfirmedEmptyTrash,
                 SystemSettingBehaviour::StageManagerToggle, SystemSettingBehaviour::NextInputSource,
                 SystemSettingBehaviour::SpaceSwitch, SystemSettingBehaviour::HorizontalScrollStep,
                 SystemSettingBehaviour::TrackpadZoomStep>;

// Catalogue rows fill this struct by position, so the field order matters. The three text fields
// share one type, and swapping two of them would still compile while mixing up names and icons.
struct SystemSettingEntry {
    SystemSettingType type;
    // The identifier used for storage, spelled like the enumerator and unique in the catalogue.
    // Renaming one makes text saved under the old name unreadable to systemSettingTypeFromString.
    const char* rawValue;
    const char* displayName; // English source text, also the translation key
    // Used by icon() only when linuxPresentation supplies no symbol.
    const char* icon;
    ActionCategory category;
    SystemSettingBehaviourKind behaviour;
};

// Every entry, in declaration order.
const std::vector<SystemSettingEntry>& systemSettingCatalogue();
// Returns a reference into the shared catalogue, not a copy.
const SystemSettingEntry& catalogueEntry(SystemSettingType type);
const std::vector<SystemSettingType>& allSystemSettingTypes();

QString toString(SystemSettingType type);
std::optional<SystemSettingType> systemSettingTypeFromString(const QString& raw);
QString displayName(SystemSettingType type); // localized
QString icon(SystemSettingType type);
ActionCategory category(SystemSettingType type);

// For the editors: each category that has entries, with its entries, both in declaration order.
// Built once per process.
const std::vector<std::pair<ActionCategory, std::vector<SystemSettingType>>>&
systemSettingsGroupedByCategory();

// The AppleScripts some entries run.
namespace SystemSettingScripts {
// Inverts the current setting, so running it twice restores the first state.
inline constexpr const char* darkMode = "tell application \"System Events\"\n"
                                        "    tell appearance preferences\n"
                                        "        set dark mode to not dark mode\n"
                                        "    end tell\n"
                                        "end tell";
inline constexpr const char* newFinderWindow = "tell application \"Finder\"\n"
                                               "    activate\n"
                                               "    set homeFolder to (path to home folder) as alias\n"
                                               "    make new Finder window to homeFolder\n"
                                               "end tell";
// Uses the folder of the front Finder window, or the desktop if no window is open. The path leaves
// the first block in posixPath, and "quoted form of" keeps it a single shell argument: /tmp/My
// Files is typed as cd '/tmp/My Files'.
inline constexpr const char* terminalHere = "tell application \"Finder\"\n"
                                            "    if exists Finder window 1 then\n"
                                            "        set currentDir to target of Finder window 1 as alias\n"
                                            "    else\n"
                                            "        set currentDir to path to desktop as alias\n"
                                            "    end if\n"
                                            "    set posixPath to POSIX path of currentDir\n"
                                            "end tell\n"
                                            "tell application \"Terminal\"\n"
                                            "    activate\n"
                                            "    do script \"cd \" & quoted form of posixPath\n"
                                            "end tell";
inline constexpr const char* emptyTrash = "tell application \"Finder\"\n"
                                          "    empty trash\n"
                                          "end tell";
} // namespace SystemSettingScripts

} // namespace velmora
