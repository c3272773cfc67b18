/*
 * Releases input that an earlier run recorded as held and that is still down. The leftovers are
 * compared with one snapshot of what the XTest slave devices report as pressed; those found in it
 * get an XTest release, the others are only noted as skipped. If the snapshot can't be taken, the
 * report carries a problem and nothing is posted. The report can then be turned into one log line,
 * and a separate helper derives the ledger's name from the display string.
 */
#include "platform/linux/X11HeldInputRelease.h"

#include "platform/linux/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XI2.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/X11Extensions.h"

#include <cstring>
#include <set>

namespace velmora {

namespace {

// The pressed keys and buttons the server reports for one device (XInput 1 device state).
std::set<HeldInput> pressedOnDevice(Display* display, int deviceId) {
    std::set<HeldInput> pressed;
    XDevice* device = X11Extensions::get().XOpenDevice(display, XID(deviceId));
    // A device that can't be opened gives an empty set, the same as one with nothing pressed, so
    // its leftovers count as skipped.
    if (!device) return pressed;
    if (XDeviceState* state = X11Extensions::get().XQueryDeviceState(display, device)) {
        auto* item = state->data;
        // The state is a run of records of different sizes, one per input class. The class tells
        // which struct to read, and the record's own length leads to the next one.
        for (int i = 0; i < state->num_classes; ++i) {
            if (item->c_class == KeyClass) {
                const auto* keys = reinterpret_cast<XKeyState*>(item);
                // One bit per keycode: code 38 is bit 6 of byte 4. The limit of 256 matches the 32
                // bytes the struct holds, whatever count the server gives.
                for (int code = 0; code < keys->num_keys && code < 256; ++code)
                    if (keys->keys[code / 8] & (1 << (code % 8)))
                        pressed.insert({HeldInput::Kind::key, unsigned(code)});
            } else if (item->c_class == ButtonClass) {
                const auto* buttons = reinterpret_cast<XButtonState*>(item);
                for (int code = 0; code < buttons->num_buttons && code < 256; ++code)
                    if (buttons->buttons[code / 8] & (1 << (code % 8)))
                        pressed.insert({HeldInput::Kind::button, unsigned(code)});
            }
            item = reinterpret_cast<XInputClass*>(reinterpret_cast<char*>(item) + item->length);
        }
        X11Extensions::get().XFreeDeviceState(state);
    }
    X11Extensions::get().XCloseDevice(display, device);
    return pressed;
}

// The server's XTest slave devices: what XTest posts is down on these, and only on these.
std::set<HeldInput> pressedOnXTestDevices(Display* display, QString& problem) {
    if (!x11XInput(display).opcode) {
        problem = QStringLiteral("the X server has no XInput 2");
        return {};
    }
    std::set<HeldInput> pressed;
    int count = 0;
    XIDeviceInfo* devices = X11Extensions::get().XIQueryDevice(display, XIAllDevices, &count);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const XIDeviceInfo& info = devices[i];
        // A master device mirrors the slaves attached to it, so it would also show keys held on a
        // real keyboard.
        const bool slave = info.use == XISlaveKeyboard || info.use == XISlavePointer;
        if (!slave || !info.name || !std::strstr(info.name, "XTEST")) continue;
        found = true;
        // Keyboard and pointer results share one set; the kind keeps key 1 and button 1 apart.
        for (const HeldInput& input : pressedOnDevice(display, info.deviceid))
            pressed.insert(input);
    }
    X11Extensions::get().XIFreeDeviceInfo(devices);
    // An empty set without a problem means that the devices were found and nothing is down on
    // them.
    if (!found) problem = QStringLiteral("the X server shows no XTest device");
    return pressed;
}

} // namespace

X11HeldInputReleaseReport releaseLeftoverX11Input(Display* display, const std::vector<HeldInput>& leftovers) {
    X11HeldInputReleaseReport report;
    // Nothing to release or no display is no problem: the report stays empty and the server is not
    // asked.
    if (leftovers.empty() || !display) return report;
    const std::set<HeldInput> pressed = pressedOnXTestDevices(display, report.problem);
    if (!report.problem.isEmpty()) return report;
    for (const HeldInput& input : leftovers) {
        if (!pressed.contains(input)) {
            report.skipped.push_back(input);
            continue;
        }
        // False means release. The last argument is a delay in milliseconds, and CurrentTime is 0,
        // so the event is posted at once.
        if (input.kind == HeldInput::Kind::key)
            X11Extensions::get().XTestFakeKeyEvent(display, input.code, False, CurrentTime);
        else
            X11Extensions::get().XTestFakeButtonEvent(display, input.code, False, CurrentTime);
        report.released.push_back(input);
    }
    // Sends the releases and waits until the server has handled them, so they are done before the
    // caller posts anything.
    XSync(display, False);
    return report;
}

QString describe(const X11HeldInputReleaseReport& report) {
    const auto list = [](const std::vector<HeldInput>& inputs) {
        QStringList names;
        for (const HeldInput& input : inputs)
            names << (input.kind == HeldInput::Kind::key ? QStringLiteral("key %1")
                                                         : QStringLiteral("button %1"))
                         .arg(input.code);
        return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
    };
    // With a problem both lists are empty, so only the reason is given.
    if (!report.problem.isEmpty())
        return QStringLiteral("Input an earlier run left held was not released: ") + report.problem;
    // Both texts go in with one arg() call, so neither is searched for place markers.
    return QStringLiteral("Released input an earlier run left held: %1 (no longer down: %2)")
        .arg(list(report.released), list(report.skipped));
}

// The screens of a server share its input state, so ":0.0" and ":0.1" must give the same name. For
// ":0.1" the colon is at 0 and the dot at 2, which leaves ":0" and gives "x11-:0". The search for
// the dot starts at the last colon, so dots in a host name stay.
QString heldInputDeviceName(Display* display) {
    QString name = QString::fromLocal8Bit(DisplayString(display));
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = name.indexOf(QLatin1Char('.'), colon);
    if (colon >= 0 && dot > colon) name.truncate(dot);
    return QStringLiteral("x11-") + name;
}

} // namespace velmora
