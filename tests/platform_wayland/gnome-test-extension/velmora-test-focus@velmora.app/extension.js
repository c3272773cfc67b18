// Tests only: gives the window of an application id the focus when asked over the session bus, as a
// user's click would (GNOME Shell does not give a new window the focus by itself), and says which
// application's window has it; makes the startup id the dash hands a program it launches; and says
// where a process's shown windows are, as the Shell itself has them.
'use strict';

const {Gio} = imports.gi;
const Main = imports.ui.main;

const OBJECT_PATH = '/app/velmora/TestFocus';
const INTERFACE_XML = `
<node>
  <interface name="app.velmora.TestFocus">
    <method name="Focus">
      <arg name="appId" type="s" direction="in"/>
      <arg name="found" type="b" direction="out"/>
    </method>
    <method name="Focused">
      <arg name="appId" type="s" direction="out"/>
    </method>
    <method name="LastUserTime">
      <arg name="time" type="u" direction="out"/>
    </method>
    <method name="Frames">
      <arg name="pid" type="u" direction="in"/>
      <arg name="frames" type="a(iiii)" direction="out"/>
    </method>
    <method name="StartupId">
      <arg name="appId" type="s" direction="in"/>
      <arg name="startupId" type="s" direction="out"/>
    </method>
  </interface>
</node>`;

function windowOf(appId) {
    return global.display.list_all_windows().find(
        window => window.get_wm_class() === appId || window.get_gtk_application_id() === appId) || null;
}

class TestFocusExtension {
    enable() {
        this._exported = Gio.DBusExportedObject.wrapJSObject(INTERFACE_XML, {
            Focus: appId => {
                const window = windowOf(appId);
                if (window)
                    Main.activateWindow(window);
                return window !== null;
            },
            LastUserTime: () => global.display.get_last_user_time(),
            // Shown only: the Shell places a window, and may give it the focus, as it shows it.
            Frames: pid => global.display.list_all_windows()
                .filter(window => window.get_pid() === pid && window.get_compositor_private()?.visible)
                .map(window => {
                    const rect = window.get_frame_rect();
                    return [rect.x, rect.y, rect.width, rect.height];
                }),
            // As the dash launches at a click: the Shell's launch context, timed by the user's input.
            StartupId: appId => {
                const context = global.create_app_launch_context(global.display.get_last_user_time(), -1);
                const info = Gio.AppInfo.create_from_commandline(
                    'true', appId, Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION);
                return context.get_startup_notify_id(info, []) || '';
            },
            Focused: () => {
                const window = global.display.focus_window;
                if (!window)
                    return '';
                return window.get_gtk_application_id() || window.get_wm_class() || '';
            },
        });
        this._exported.export(Gio.DBus.session, OBJECT_PATH);
    }

    disable() {
        this._exported.unexport();
        this._exported = null;
    }
}

function init() {
    return new TestFocusExtension();
}
