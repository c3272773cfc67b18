// GNOME Shell 43 and 44 load extensions as plain scripts; 45 and later take the module beside this
// folder. Publishes the focused window's application id and process id, and every window's
// application id, on the session bus for Velmora. It also tells a caller where the focused window is,
// where the screen's work area is and where the caller's own windows are, and moves a window of the
// caller's own process: the caller is the process the bus daemon names for the call's sender, and
// only windows of that process are listed, moved, or matched by title. No other window's title is
// ever read or sent.
'use strict';

const {Gio, GLib, Meta} = imports.gi;

const BUS_NAME = 'app.velmora.GnomeShellFocus';
const OBJECT_PATH = '/app/velmora/GnomeShellFocus';
const INTERFACE_XML = `
<node>
  <interface name="app.velmora.GnomeShellFocus">
    <method name="Get">
      <arg name="appId" type="s" direction="out"/>
      <arg name="pid" type="u" direction="out"/>
    </method>
    <signal name="Changed">
      <arg name="appId" type="s"/>
      <arg name="pid" type="u"/>
    </signal>
    <method name="Windows">
      <arg name="appIds" type="as" direction="out"/>
    </method>
    <signal name="WindowsChanged">
      <arg name="appIds" type="as"/>
    </signal>
    <method name="FocusedFrame">
      <arg name="frames" type="a(iiii)" direction="out"/>
    </method>
    <method name="OwnFrames">
      <arg name="frames" type="a(iiii)" direction="out"/>
    </method>
    <method name="WorkArea">
      <arg name="x" type="i" direction="in"/>
      <arg name="y" type="i" direction="in"/>
      <arg name="areas" type="a(iiii)" direction="out"/>
    </method>
    <method name="PlaceOwnWindow">
      <arg name="title" type="s" direction="in"/>
      <arg name="frame" type="(iiii)" direction="in"/>
      <arg name="there" type="b" direction="out"/>
    </method>
  </interface>
</node>`;

function applicationOf(window) {
    return window.get_gtk_application_id() || window.get_wm_class() || '';
}

function focusedApplication() {
    const window = global.display.focus_window;
    if (!window)
        return ['', 0];
    const appId = applicationOf(window);
    const pid = window.get_pid();
    return [appId, pid > 0 ? pid : 0];
}

// Every listed window's application, named as the focused one is, in the order the windows came;
// `gone` is being unmanaged and left out, as are windows the taskbar leaves out.
function windowApplications(gone) {
    return global.display.list_all_windows()
        .filter((window) => window !== gone && !window.is_skip_taskbar())
        .sort((a, b) => a.get_stable_sequence() - b.get_stable_sequence())
        .map((window) => applicationOf(window));
}

// The process the bus daemon names for the call's sender, handed to `then`; an error is answered
// to a call whose sender has none.
function withCallerPid(invocation, then) {
    invocation.get_connection().call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
        'GetConnectionUnixProcessID', new GLib.Variant('(s)', [invocation.get_sender()]),
        new GLib.VariantType('(u)'), Gio.DBusCallFlags.NONE, 5000, null, (connection, result) => {
            let pid = 0;
            try {
                [pid] = connection.call_finish(result).deep_unpack();
            } catch (e) {
                pid = 0;
            }
            if (pid > 0)
                then(pid);
            else
                invocation.return_dbus_error('app.velmora.GnomeShellFocus.Error.UnknownCaller',
                    'the bus names no process for this caller');
        });
}

// The area a window's client draws in, in the stage's (logical screen) coordinates.
function clientBox(window) {
    const rect = window.frame_rect_to_client_rect(window.get_frame_rect());
    return [rect.x, rect.y, rect.width, rect.height];
}

// The shown windows of process `pid`: nothing of any other process is looked at further.
function ownWindows(pid) {
    return global.display.list_all_windows()
        .filter((window) => window.get_pid() === pid && !window.minimized);
}

function focusedFrames(pid) {
    const window = global.display.focus_window;
    return window && window.get_pid() !== pid ? [clientBox(window)] : [];
}

// The monitor at (x, y) less the Shell's own bars, on the active workspace; none off every monitor.
function workAreas(x, y) {
    for (let i = 0; i < global.display.get_n_monitors(); ++i) {
        const monitor = global.display.get_monitor_geometry(i);
        if (x < monitor.x || y < monitor.y || x >= monitor.x + monitor.width || y >= monitor.y + monitor.height)
            continue;
        const area = global.workspace_manager.get_active_workspace().get_work_area_for_monitor(i);
        return [[area.x, area.y, area.width, area.height]];
    }
    return [];
}

// The Shell gives a window the focus as it first shows it, which a floating window of the caller does
// not take: from its first placement until it is shown (a second at most), that focus goes back to
// the window of another process that had it last. A click into it later gives it the focus.
function keepFocusOffAsShown(window, pid) {
    const giveBack = () => {
        if (!window.has_focus())
            return;
        const before = global.display.get_tab_list(Meta.TabList.NORMAL_ALL, null)
            .find((other) => other.get_pid() !== pid);
        if (before)
            before.activate(global.display.get_current_time_roundtrip());
    };
    if (window.has_focus()) {
        giveBack();
        return;
    }
    const ids = [];
    let timeout = 0;
    const stop = () => {
        for (const id of ids.splice(0))
            window.disconnect(id);
        if (timeout)
            GLib.source_remove(timeout);
        timeout = 0;
    };
    const later = (then) => GLib.idle_add(GLib.PRIORITY_DEFAULT, () => {
        then();
        return GLib.SOURCE_REMOVE;
    });
    ids.push(window.connect('focus', () => {
        stop();
        later(giveBack);
    }));
    ids.push(window.connect('shown', () => later(stop)));
    ids.push(window.connect('unmanaged', stop));
    timeout = GLib.timeout_add(GLib.PRIORITY_DEFAULT, 1000, () => {
        timeout = 0;
        stop();
        return GLib.SOURCE_REMOVE;
    });
}

// Whether the Shell shows the window: one it has not shown yet it places itself as it shows it, over
// any earlier move.
function isShown(window) {
    const actor = window.get_compositor_private();
    return actor !== null && actor.visible;
}

// Floats the window of process `pid` titled `title` over the others at `frame`; whether it is there,
// shown. `placed` keeps the windows placed before.
function placeOwnWindow(pid, title, frame, placed) {
    const window = ownWindows(pid).find((own) => own.get_title() === title);
    if (!window)
        return false;
    const [x, y, width, height] = frame;
    if (!placed.has(window)) {
        placed.add(window);
        keepFocusOffAsShown(window, pid);
    }
    if (!window.is_above())
        window.make_above();
    const rect = window.get_frame_rect();
    if (rect.x === x && rect.y === y && rect.width === width && rect.height === height)
        return isShown(window);
    window.move_resize_frame(false, x, y, width, height);
    return false;
}

class VelmoraFocusExtension {
    enable() {
        this._last = null;
        this._placed = new WeakSet();
        this._exported = Gio.DBusExportedObject.wrapJSObject(INTERFACE_XML, {
            Get: () => focusedApplication(),
            Windows: () => windowApplications(null),
            WorkArea: (x, y) => workAreas(x, y),
            FocusedFrameAsync: (parameters, invocation) => withCallerPid(invocation, (pid) =>
                invocation.return_value(new GLib.Variant('(a(iiii))', [focusedFrames(pid)]))),
            OwnFramesAsync: (parameters, invocation) => withCallerPid(invocation, (pid) =>
                invocation.return_value(new GLib.Variant('(a(iiii))', [ownWindows(pid).map(clientBox)]))),
            PlaceOwnWindowAsync: ([title, frame], invocation) => withCallerPid(invocation, (pid) =>
                invocation.return_value(new GLib.Variant('(b)', [placeOwnWindow(pid, title, frame, this._placed)]))),
        });
        this._exported.export(Gio.DBus.session, OBJECT_PATH);
        this._nameId = Gio.bus_own_name_on_connection(
            Gio.DBus.session, BUS_NAME, Gio.BusNameOwnerFlags.NONE, null, null);
        this._focusId = global.display.connect('notify::focus-window', () => this._announce());
        this._lastWindows = null;
        this._watched = new Map();
        for (const window of global.display.list_all_windows())
            this._watch(window);
        this._createdId = global.display.connect('window-created', (display, window) => {
            this._watch(window);
            this._announceWindows(null);
        });
    }

    // A window's application id may come after the window; its end is told as it goes.
    _watch(window) {
        if (!window || this._watched.has(window))
            return;
        const ids = ['notify::wm-class', 'notify::gtk-application-id', 'notify::skip-taskbar'].map(
            (name) => window.connect(name, () => this._announceWindows(null)));
        ids.push(window.connect('unmanaged', () => {
            this._unwatch(window);
            this._announceWindows(window);
        }));
        this._watched.set(window, ids);
    }

    _unwatch(window) {
        for (const id of this._watched.get(window) || [])
            window.disconnect(id);
        this._watched.delete(window);
    }

    disable() {
        if (this._createdId) {
            global.display.disconnect(this._createdId);
            this._createdId = 0;
        }
        for (const window of [...(this._watched || new Map()).keys()])
            this._unwatch(window);
        this._lastWindows = null;
        if (this._focusId) {
            global.display.disconnect(this._focusId);
            this._focusId = 0;
        }
        if (this._nameId) {
            Gio.bus_unown_name(this._nameId);
            this._nameId = 0;
        }
        if (this._exported) {
            this._exported.unexport();
            this._exported = null;
        }
        this._last = null;
    }

    _announce() {
        const [appId, pid] = focusedApplication();
        const key = `${appId}\n${pid}`;
        if (key === this._last)
            return;
        this._last = key;
        this._exported.emit_signal('Changed', new GLib.Variant('(su)', [appId, pid]));
    }

    _announceWindows(gone) {
        const appIds = windowApplications(gone);
        const key = appIds.join('\n');
        if (key === this._lastWindows)
            return;
        this._lastWindows = key;
        this._exported.emit_signal('WindowsChanged', new GLib.Variant('(as)', [appIds]));
    }
}

// eslint-disable-next-line no-unused-vars
function init() {
    return new VelmoraFocusExtension();
}
