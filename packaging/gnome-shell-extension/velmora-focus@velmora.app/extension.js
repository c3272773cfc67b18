// Publishes the focused window's application id and process id on the session bus for Velmora.
// Window titles are never read or sent.
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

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
  </interface>
</node>`;

// The same names the X11 road uses: the GTK application id where the window has one, else its class
// (a Wayland window's app_id).
function focusedApplication() {
    const window = global.display.focus_window;
    if (!window)
        return ['', 0];
    const appId = window.get_gtk_application_id() || window.get_wm_class() || '';
    const pid = window.get_pid();
    return [appId, pid > 0 ? pid : 0];
}

export default class VelmoraFocusExtension extends Extension {
    enable() {
        this._last = null;
        this._exported = Gio.DBusExportedObject.wrapJSObject(INTERFACE_XML, {
            Get: () => focusedApplication(),
        });
        this._exported.export(Gio.DBus.session, OBJECT_PATH);
        this._nameId = Gio.bus_own_name_on_connection(
            Gio.DBus.session, BUS_NAME, Gio.BusNameOwnerFlags.NONE, null, null);
        this._focusId = global.display.connect('notify::focus-window', () => this._announce());
    }

    disable() {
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
}
