// GNOME Shell 43 and 44 load extensions as plain scripts; 45 and later take the module beside this
// folder. Publishes the focused window's application id and process id, and every window's
// application id, on the session bus for Velmora. Window titles are never read or sent.
'use strict';

const {Gio, GLib} = imports.gi;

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

class VelmoraFocusExtension {
    enable() {
        this._last = null;
        this._exported = Gio.DBusExportedObject.wrapJSObject(INTERFACE_XML, {
            Get: () => focusedApplication(),
            Windows: () => windowApplications(null),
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
