/*
 * Lists, selects and reports the keyboard groups of an X server under ids built from the rule
 * names on its root window. Listing, selecting and reading the current group all form ids through
 * groupID(), so an id from the list can be handed back to select(), which finds the group by
 * building the ids again. These calls run under the mutex and reach the display through an
 * X11Look. Change notices take another path: a listener on the shared connection filters events
 * and passes them to changeNotice_, which calls the observer.
 */
#include "platform/linux/XkbInputSourceSelector.h"

#include "platform/linux/X11SharedDisplay.h"
#include "platform/linux/XkbLayoutNames.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include <X11/XKBlib.h>

namespace velmora {

namespace {

// select() returns these for its own failures, 0 for success and otherwise the first error its
// trap collected.
constexpr int statusNoDisplay = -1;
constexpr int statusNoSuchGroup = -2;
constexpr int statusServerRefused = -3;

// The layouts and variants the keymap was built from, one entry per group.
std::pair<QStringList, QStringList> ruleLayouts(Display* display) {
    const auto names = readStrings(display, DefaultRootWindow(display), x11Atom(display, "_XKB_RULES_NAMES"));
    // The property holds rules, model, layouts, variants and options in that order. With fewer
    // than three strings both lists stay empty and groupID() numbers the groups instead.
    if (!names || names->size() < 3) return {};
    const QStringList layouts = QString::fromUtf8(names->at(2)).split(QLatin1Char(','));
    const QStringList variants =
        names->size() > 3 ? QString::fromUtf8(names->at(3)).split(QLatin1Char(',')) : QStringList();
    return {layouts, variants};
}

QString groupID(const QStringList& layouts, const QStringList& variants, int group) {
    if (group >= layouts.size() || layouts.at(group).isEmpty())
        return QStringLiteral("xkb:group%1").arg(group + 1); // a keymap loaded without rules
    // Layouts "us,de" with variants ",nodeadkeys" give xkb:us for group 0 and xkb:de(nodeadkeys)
    // for group 1. The variant list may be shorter than the layout list.
    const QString variant = group < variants.size() ? variants.at(group) : QString();
    return QStringLiteral("xkb:") + layouts.at(group) + (variant.isEmpty() ? QString() : "(" + variant + ")");
}

QString atomText(Display* display, Atom atom) {
    // Zero is None, a group without a name; asking the server for it would raise BadAtom.
    if (atom == 0) return {};
    char* text = XGetAtomName(display, atom);
    if (!text) return {};
    const QString name = QString::fromUtf8(text);
    XFree(text);
    return name;
}

} // namespace

XkbInputSourceSelector::XkbInputSourceSelector(const QByteArray& displayName)
    : displayName_(displayName.isEmpty() ? qgetenv("DISPLAY") : displayName) {
    const auto probe = X11SharedDisplay::acquire(displayName);
    // major and minor go in as the version this was built with and come back as the server's.
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    available_ = probe && XkbQueryExtension(probe->get(), &opcode, &event, &error, &major, &minor);
}

XkbInputSourceSelector::~XkbInputSourceSelector() {
    listener_.reset(); // before the connection it listens on
}

void XkbInputSourceSelector::observeSourcesChanged(std::function<void()> observer) {
    observer_ = std::move(observer);
    // A later call only replaces the observer; the listener already in place serves it.
    if (!available_ || listener_ || !QCoreApplication::instance()) return;
    watchDisplay_ = X11SharedDisplay::acquire(displayName_);
    if (!watchDisplay_) return;
    Display* display = watchDisplay_->get();
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &xkbEventBase_, &error, &major, &minor)) {
        watchDisplay_.reset();
        return;
    }
    rulesNames_ = x11Atom(display, "_XKB_RULES_NAMES");
    // XKB's selections are per kind of event and leave the connection's other ones alone.
    XkbSelectEvents(display, XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbNamesNotifyMask | XkbMapNotifyMask,
                    XkbNewKeyboardNotifyMask | XkbNamesNotifyMask | XkbMapNotifyMask);
    // Narrowed to the locked group, as the full state selection would also bring an event for each
    // modifier press.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupLockMask, XkbGroupLockMask);
    // setxkbmap writes the rule names the layouts are read from.
    listener_ =
        watchDisplay_->listen([this](XEvent& event) { handleEvent(event); }, {PropertyChangeMask, {}});
}

void XkbInputSourceSelector::handleEvent(const XEvent& event) {
    // XKB sends all its events under one type number and tells the kinds apart in a field of their
    // own, which needs no look here: every kind selected above counts as a change.
    const bool changed =
        event.type == xkbEventBase_ || (event.type == PropertyNotify && event.xproperty.atom == rulesNames_ &&
                                        event.xproperty.window == DefaultRootWindow(watchDisplay_->get()));
    // One notice for the events one change brings (a new keymap sends several).
    if (changed) changeNotice_.request();
}

std::vector<InputSourceInfo> XkbInputSourceSelector::readGroups(Display* display) {
    std::vector<InputSourceInfo> sources;
    if (!display) return sources;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard) return sources;
    if (XkbGetControls(display, XkbGroupsWrapMask, keyboard) != Success ||
        XkbGetNames(display, XkbGroupNamesMask, keyboard) != Success) {
        XkbFreeKeyboard(keyboard, 0, True);
        return sources;
    }
    const int groups = keyboard->ctrls ? keyboard->ctrls->num_groups : 0;
    const auto [layouts, variants] = ruleLayouts(display);
    QStringList seen;
    // The second bound keeps the index inside names->groups, which has XkbNumKbdGroups entries.
    for (int group = 0; group < groups && group < XkbNumKbdGroups; ++group) {
        const QString id = groupID(layouts, variants, group);
        if (seen.contains(id)) continue; // the same layout twice: the first group serves it
        seen << id;
        QString name = keyboard->names ? atomText(display, keyboard->names->groups[group]) : QString();
        // Without a group name the id serves, less its "xkb:" prefix: xkb:de shows as de.
        name = name.isEmpty() ? id.mid(4) : translatedLayoutName(name);
        sources.push_back({id, keyboardLayoutType, name, QStringLiteral("xkb"), true, true});
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return sources;
}

std::vector<InputSourceInfo> XkbInputSourceSelector::keyboardInputSources() {
    std::lock_guard lock(mutex_);
    if (!available_) return {};
    const X11Look display(displayName_);
    return readGroups(display.get());
}

int XkbInputSourceSelector::select(const QString& id) {
    std::lock_guard lock(mutex_);
    if (!available_) return statusNoDisplay;
    const X11Look look(displayName_);
    Display* display = look.get();
    if (!display) return statusNoDisplay;
    const auto [layouts, variants] = ruleLayouts(display);
    const auto sources = readGroups(display);
    for (int group = 0; group < XkbNumKbdGroups; ++group) {
        // The lowest matching group wins, the one readGroups() lists: with us,de,us the id xkb:us
        // locks group 0.
        if (groupID(layouts, variants, group) != id) continue;
        // A matching id is not enough, since this loop runs past the groups the keymap has. With
        // two groups and no rule names, xkb:group3 matches at index 2 but is missing from sources.
        const bool inKeymap =
            std::any_of(sources.begin(), sources.end(), [&](const auto& s) { return s.id == id; });
        if (!inKeymap) break;
        X11ErrorTrap trap(display);
        if (!XkbLockGroup(display, XkbUseCoreKbd, unsigned(group))) return statusServerRefused;
        // XkbLockGroup only queues the request; a refusal by the server shows after the sync.
        const auto errors = trap.sync();
        return errors.empty() ? 0 : errors.front();
    }
    return statusNoSuchGroup;
}

std::optional<QString> XkbInputSourceSelector::currentSourceID() {
    std::lock_guard lock(mutex_);
    if (!available_) return std::nullopt;
    const X11Look look(displayName_);
    Display* display = look.get();
    if (!display) return std::nullopt;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
    const auto [layouts, variants] = ruleLayouts(display);
    return groupID(layouts, variants, state.group);
}

} // namespace velmora
