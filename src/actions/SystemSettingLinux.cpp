/*
 * Maps each system action to what it does on a Linux desktop, and answers from that map whether
 * the action can run in this session. One table gives the behaviour as a variant: a key shortcut,
 * a desktop command, a script, a service step or a reason for being unavailable. A second, partial
 * table renames actions whose catalogue name would mislead on Linux. Both are built on first use
 * and stay unchanged afterwards. The availability check reads the same behaviour table as the
 * performer, so a changed row affects both.
 */
#include "actions/SystemSettingLinux.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// Mac key codes of the keys the table presses.
namespace Key {
// These are key codes, not characters. Zero is a real key here (a), so it cannot serve as a "no
// key" mark.
constexpr std::uint16_t a = 0x00, f = 0x03, h = 0x04, z = 0x06, x = 0x07, c = 0x08, v = 0x09, q = 0x0C,
                        w = 0x0D, r = 0x0F, i = 0x22, n = 0x2D, equal = 0x18, minus = 0x1B,
                        forwardDelete = 0x75, f11 = 0x67, pageUp = 0x74, pageDown = 0x79, left = 0x7B,
                        right = 0x7C;
} // namespace Key

// The aliases keep the rows short. The row type is a variant, so the type written in a row decides
// which branch of the performer handles it.
std::map<SystemSettingType, LinuxSystemSettingBehaviour> buildLinuxTable() {
    using T = SystemSettingType;
    using M = ModifierKey;
    using P = ModifierBaselinePolicy;
    using D = DesktopCommand;
    namespace B = SystemSettingBehaviour;
    using LinuxSystemSetting::Command;
    using LinuxSystemSetting::Unavailable;
    // Rows built here press exactly the listed modifiers under the exact policy; redo, for
    // instance, becomes key 0x06 with Control and Shift. The two Fn rows spell out their shortcut
    // because they use preserveCurrent instead.
    auto keys = [](std::uint16_t key, std::vector<M> modifiers) {
        return B::KeyShortcut{key, std::move(modifiers), P::exact};
    };
    // A type may have just one row: a map drops a second row with an equal key without any error.
    // The second value in the emptyTrash row sets confirmFirst, which sends it through the
    // confirmation alert instead of running directly.
    return {
        {T::missionControl, Command{D::overview}},
        {T::appExpose, Command{D::applicationWindows}},
        {T::launchpad, Command{D::applicationLauncher}},
        {T::showDesktop, Command{D::showDesktop}},
        // Fn has no Linux key: these fail rather than type a bare letter.
        {T::controlCenter, B::KeyShortcut{Key::c, {M::function}, P::preserveCurrent}},
        {T::notificationCenter, B::KeyShortcut{Key::n, {M::function}, P::preserveCurrent}},
        {T::darkMode, Command{D::toggleDarkMode}},
        {T::lockScreen, Command{D::lockScreen}},
        {T::stageManager, Command{D::toggleWindowGrouping}},
        {T::cycleInputSource, B::NextInputSource{}},
        // GNOME's "Hide window": Linux desktops minimise where a Mac hides.
        {T::minimizeWindow, keys(Key::h, {M::command})},
        {T::closeWindow, keys(Key::w, {M::control})},
        {T::quitApp, keys(Key::q, {M::control})},
        {T::hideApplication, keys(Key::h, {M::command})},
        {T::hideOthers,
         Unavailable{QT_TRANSLATE_NOOP("velmora::SystemSettingType",
                                       "Linux desktops have no command that hides the other applications")}},
        {T::fullscreen, keys(Key::f11, {})},
        {T::copy, keys(Key::c, {M::control})},
        {T::paste, keys(Key::v, {M::control})},
        {T::cut, keys(Key::x, {M::control})},
        {T::undo, keys(Key::z, {M::control})},
        {T::redo, keys(Key::z, {M::control, M::shift})},
        {T::selectAll, keys(Key::a, {M::control})},
        {T::find, keys(Key::f, {M::control})},
        {T::emptyTrash, Command{D::emptyTrash, true}},
        {T::moveToTrash, keys(Key::forwardDelete, {})},
        {T::newFinderWindow, B::AppleScript{SystemSettingScripts::newFinderWindow}},
        {T::screenshot, Command{D::screenshot}},
        {T::screenshotToClipboard, Command{D::screenshotToClipboard}},
        {T::screenshotSelection, Command{D::screenshotSelection}},
        {T::screenshotSelectionToClipboard, Command{D::screenshotSelectionToClipboard}},
        {T::screenshotAndRecording, Command{D::screenshotAndRecording}},
        {T::switchSpaceLeft, B::SpaceSwitch{SpaceSwitchDirection::left}},
        {T::switchSpaceRight, B::SpaceSwitch{SpaceSwitchDirection::right}},
        {T::previousTab, keys(Key::pageUp, {M::control})},
        {T::nextTab, keys(Key::pageDown, {M::control})},
        {T::navigateBack, keys(Key::left, {M::option})},
        {T::navigateForward, keys(Key::right, {M::option})},
        {T::zoomIn, keys(Key::equal, {M::control})},
        {T::zoomOut, keys(Key::minus, {M::control})},
        {T::horizontalScrollLeft, B::HorizontalScrollStep{HorizontalStepDirection::left}},
        {T::horizontalScrollRight, B::HorizontalScrollStep{HorizontalStepDirection::right}},
        {T::trackpadZoomIn, B::TrackpadZoomStep{TrackpadZoomDirection::increase}},
        {T::trackpadZoomOut, B::TrackpadZoomStep{TrackpadZoomDirection::decrease}},
        {T::inspectElement, keys(Key::i, {M::control, M::shift})},
        {T::hardRefresh, keys(Key::r, {M::control, M::shift})},
        // The file managers' "Copy Location".
        {T::copyFilePath, keys(Key::c, {M::control, M::option})},
        {T::openTerminalHere, B::AppleScript{SystemSettingScripts::terminalHere}},
    };
}

} // namespace

// The reference points into a table that lives until the program exits, so callers may keep it
// across a co_await.
const LinuxSystemSettingBehaviour& linuxBehaviour(SystemSettingType type) {
    static const auto table = buildLinuxTable();
    // A type without a row throws std::out_of_range, so a new system setting type needs a row
    // above before anything asks for its behaviour.
    return table.at(type);
}

LinuxSystemSettingPresentation linuxPresentation(SystemSettingType type) {
    using T = SystemSettingType;
    // Holds just the exceptions. QT_TRANSLATE_NOOP marks the text for extraction but leaves it
    // untranslated, so the caller translates it in the same context. Some names contain an arrow
    // and must be decoded as UTF-8. Only hideApplication replaces the symbol as well, to match its
    // meaning as a window being hidden.
    static const std::map<SystemSettingType, LinuxSystemSettingPresentation> names = {
        {T::missionControl, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Window Overview"), nullptr}},
        {T::appExpose, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Application Windows"), nullptr}},
        {T::launchpad, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Application Launcher"), nullptr}},
        {T::controlCenter, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Quick Settings"), nullptr}},
        {T::notificationCenter, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Notifications"), nullptr}},
        {T::stageManager, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Window Grouping"), nullptr}},
        {T::quitApp, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Quit Application"), nullptr}},
        {T::hideApplication,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Hide Window"), "minus.rectangle"}},
        {T::hideOthers,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Hide Other Applications"), nullptr}},
        {T::newFinderWindow,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "New File Manager Window"), nullptr}},
        {T::screenshot, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Screenshot → File"), nullptr}},
        {T::screenshotToClipboard,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Screenshot → Clipboard"), nullptr}},
        {T::screenshotAndRecording,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Screenshot Options"), nullptr}},
        {T::switchSpaceLeft,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Switch Workspace Left"), nullptr}},
        {T::switchSpaceRight,
         {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Switch Workspace Right"), nullptr}},
        {T::trackpadZoomIn, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Touchpad Zoom In"), nullptr}},
        {T::trackpadZoomOut, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Touchpad Zoom Out"), nullptr}},
        {T::copyFilePath, {QT_TRANSLATE_NOOP("velmora::SystemSettingType", "Copy File Location"), nullptr}},
    };
    // No row is the normal case, not an error: darkMode, for example, gets two null pointers and
    // keeps the catalogue's name and symbol.
    const auto found = names.find(type);
    return found == names.end() ? LinuxSystemSettingPresentation{} : found->second;
}

// Tests the behaviour one kind at a time, and the first match returns. For example, controlCenter
// is a shortcut with Fn and gets the Fn reason, copy is a shortcut with Control alone and falls
// through to nothing, and darkMode passes the question on to the desktop.
std::optional<QString> unavailableReason(SystemSettingType type, DesktopCommands& desktop) {
    namespace B = SystemSettingBehaviour;
    // The reasons are stored as marked source text, so they are translated at the time of the
    // call, in the context they were marked with.
    const auto why = [](const char* reason) {
        return QCoreApplication::translate("velmora::SystemSettingType", reason);
    };
    const LinuxSystemSettingBehaviour& behaviour = linuxBehaviour(type);
    if (const auto* unavailable = std::get_if<LinuxSystemSetting::Unavailable>(&behaviour))
        return why(unavailable->reason);
    // Decided by kind alone, without looking at the script, so newFinderWindow and
    // openTerminalHere are both reported as unavailable.
    if (std::holds_alternative<B::AppleScript>(behaviour))
        return why(QT_TRANSLATE_NOOP("velmora::SystemSettingType",
                                     "Linux has no AppleScript to carry this action out."));
    if (const auto* keys = std::get_if<B::KeyShortcut>(&behaviour)) {
        const auto& modifiers = keys->modifiers;
        // Fn anywhere in the list rules the shortcut out, whatever other modifiers it has.
        if (std::find(modifiers.begin(), modifiers.end(), ModifierKey::function) != modifiers.end())
            return why(QT_TRANSLATE_NOOP("velmora::SystemSettingType",
                                         "Its shortcut needs the Fn key, which Linux keyboards never send."));
    }
    // The desktop's answer is returned as it is; an empty optional means it has no objection.
    if (const auto* command = std::get_if<LinuxSystemSetting::Command>(&behaviour))
        return desktop.unavailableReason(command->command);
    // Reached by ordinary shortcuts and by the input source, workspace, scroll and zoom steps.
    // These can still fail when run, for instance when no input source service has been installed.
    return std::nullopt;
}

} // namespace velmora
