<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Action</name>
    <message>
        <source>Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Action type</name>
    <message>
        <source>Custom Script</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionCategory</name>
    <message>
        <source>System Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <comment>Action type</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Button name</name>
    <message>
        <source>Wheel Tilt %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonConfigPanel</name>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Media Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Composed gesture button placeholder</name>
    <message>
        <source>Choose a button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Confirm replacement</name>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomScriptEditor</name>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Empty action picker</name>
    <message>
        <source>Choose an action...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help text</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputSources</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell lets no other program choose the input source.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyNotation</name>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num +</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaControlType</name>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modifier Hold exclusivity alert</name>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modifier Hold exclusivity alert title</name>
    <message>
        <source>Replace existing gestures?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifierKey</name>
    <message>
        <source>Super</source>
        <comment>Key label of the Command modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <comment>Key label of the Option modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <comment>Key label of the Control modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <comment>Key label of the Shift modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fn</source>
        <comment>Key label of the Function modifier</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseConfigImporter</name>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseMappingStore</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MousePage</name>
    <message>
        <source>Choose Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseView</name>
    <message>
        <source>Wheel Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Passthrough description</name>
    <message>
        <source>App handles this button natively</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Read-only gesture hint</name>
    <message>
        <source>Fixed gesture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reset to global</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Save button</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Script category</name>
    <message>
        <source>System Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptTemplate</name>
    <message>
        <source>Restart Dock</source>
        <comment>Script template name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Pasteboard</source>
        <comment>Script template name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Set override button</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Swipe mode short name</name>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Swipe mode tooltip</name>
    <message>
        <source>Release trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwipeTriggerMode</name>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSettingType</name>
    <message>
        <source>Window Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mission Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Exposé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launchpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velmora</name>
    <message>
        <source>Left Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warning detail</name>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warning title</name>
    <message>
        <source>Scripts are powerful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::AppPickerInlineButton</name>
    <message>
        <source>Select Application...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>已匹配</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>未匹配</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>仅在此面板打开时实时捕获输入。</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>导出内容包括应用程序和设备日志，绝不包含你输入的文字或访问的网站。</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>诊断中心</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>实时输入和设备状态</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>实时输入事件</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>暂无事件</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>导出时扫描 wpid</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>正在扫描设备…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>正在写入文件…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>已导出：%1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server response HTTP Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad request: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server not reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::FeelAdjustmentSection</name>
    <message>
        <source>Pointer Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>自定义 · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>系统操作</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>自定义操作</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>暂无自定义操作</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>用你自己的指令创建操作。</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>源语言</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>摘要语言</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>固定到快捷操作</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>拖动以重新排序</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>固定操作后会显示在这里。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>目标语言（可选）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>删除操作？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>“%1”将从快捷操作和所有绑定中移除。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>没有符合此筛选条件的活动</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>选择其他筛选条件以查看活动。</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>过去 7 天没有活动</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>你运行的操作会显示在这里，不含输入或结果文本。</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>暂无可汇总的内容。运行操作后，这里会显示完成、失败和取消的次数。</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>过去 7 天</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>已用积分</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>活动记录仅在此电脑上保存 7 天的元数据，绝不保存输入或结果文本。</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>清除活动</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>未授权</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>你的 API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>服务提供方</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>刷新 Qyro 状态</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>points available</source>
        <translation>积分可用</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>输入 / 1K Token</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>输出 / 1K Token</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>模型由 Velmora 选择。你的余额在所有设备间共享。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>所有应用都会显示划词菜单。</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>移除排除的应用</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>排除的应用</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>划词菜单</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>在选中文本旁显示</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>操作显示方式</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>通过辅助功能或主选区读取选中内容，不会复制，也不使用剪贴板历史。</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>浏览器访问</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>读取浏览器中的选中内容</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Linux 上的浏览器无法通过脚本读取选中内容。</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>文本传输</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>撤回同意</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>允许文本传输</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>你配置的端点</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI 及其模型提供方</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>只有在你运行操作时才会发送文本。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>测试操作并查看状态</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>内置和自定义操作</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>服务提供方、划词菜单和隐私</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>过去 7 天</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>选择应用程序</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>应用程序 (*.desktop)</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>首次请求前，请查看文本传输说明。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>请在“服务”中配置安全的端点、模型和 API 密钥。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 积分 · 7 天内 %2 次操作</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>需要查看</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>需要设置</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>没有最近的操作</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>你最近的请求会显示在这里。</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>新建操作</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>在任意应用中对选中文本使用 AI。</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>快速测试</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>在其他应用中使用前先测试操作。</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>相关信息</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>操作、服务和活动</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>划词与隐私</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>过去 7 天</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>活动元数据</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>清除 Qyro 活动？</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>这将从此电脑中移除所有活动记录。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>等待确认</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 积分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MouseEnhancementSection</name>
    <message>
        <source>GLOBAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <comment>Event count</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (invalid action)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (out of range)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (no such button)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smoothing needs the evdev input road (read access to the mice and write access to /dev/uinput). Install the udev rules with scripts/install-deps or the package, then log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied %1 items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>清除测试</translation>
    </message>
    <message>
        <source>Enter text to test...</source>
        <translation>输入要测试的文本...</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>取消请求</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>编辑源文本</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>结果会显示在这里。</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>测试内容不会被保存。</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>数据使用</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>首次请求前，请查看文本传输说明。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>请在“服务”中配置安全的端点、模型和 API 密钥。</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>查看服务</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>打开服务</translation>
    </message>
    <message>
        <source>Choose an action...</source>
        <translation>选择操作...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 预览</translation>
    </message>
    <message>
        <source>%1 / 20,000</source>
        <extracomment>Characters typed of the 20,000 allowed.</extracomment>
        <translation>%1 / 20,000</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIClient</name>
    <message>
        <source>The reply is not a valid envelope</source>
        <translation>回复的格式无效</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>改善行文和措辞，保留你的语气</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>校对</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>修正语法、拼写和标点</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>简化</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>让文本更清晰易读</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>扩写</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>为简短文本补充细节和结构</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>翻译成你选择的语言</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>总结</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>将文本浓缩为要点</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>请求已取消</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>请先输入安全的基础 URL 和 API 密钥。</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>无法连接到端点：%1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>已连接。端点已接受该密钥。</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>端点拒绝了该密钥 (HTTP %1)：%2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>端点返回 HTTP %1：%2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>自有端点配置不正确</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>打开 Qyro 操作</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>取消请求</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>用结果替换选中内容</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>再次运行操作</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 预览</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>编辑源文本</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>请求超时</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>此处无法替换选中内容。</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>已经你同意发送至 Qyro 服务</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>已经你同意发送至 %1</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>无法复制结果。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora 无法替换此应用程序中的文本，请改为复制结果。</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>Velmora 窗口占用了键盘焦点</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>无法替换选中内容：%1</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>服务报告了错误（状态 %1，代码 %2）</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>数据流不是有效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>数据流超出了大小限制</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>数据流发送了意外的事件</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>数据流属于另一个请求</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>结果完成前数据流已结束</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>发送前请在“服务”中同意文本传输。</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>请输入文本以继续。</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>文本不能超过 20,000 个字符。</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>积分不足，无法完成此请求。</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>请求过多，请稍后重试。</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro 不可用。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>请在“服务”中配置安全的端点、模型和 API 密钥。</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>此操作已不可用。</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>另一个 Qyro 请求正在运行。</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>正在生成…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>结果不完整</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>等待确认</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>结果因长度限制被截断。</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>服务返回：%1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>服务拒绝了该 API 密钥 (HTTP %1)。</translation>
    </message>
</context>
<context>
    <name>velmora::RecorderClearButton</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>划词菜单预览</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>还有几个细节需要理清。</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>还有一些细节有待最终确定。</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>项目进展</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>大家好，</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>基础 URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API 密钥已保存</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>删除密钥</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>保存密钥</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>无法保存 API 密钥。</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>请求将直接发送到你的 OpenAI 兼容端点，不消耗 Velmora 积分。密钥保存在桌面的密钥环 (Secret Service) 中。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>需要设置</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutsPickerView</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>选择系统图标</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>搜索符号或输入名称</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>没有匹配的符号</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>Empty Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
