<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>reconnu</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>non reconnu</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>La capture des entrées en direct ne fonctionne que lorsque ce panneau est ouvert.</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Exporter les diagnostics</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>Les exports incluent les journaux de l&apos;application et des appareils. Ils n&apos;incluent jamais le texte que vous saisissez ni les sites web que vous consultez.</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Centre de diagnostic</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>Entrées en direct et état des appareils</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>Événements d&apos;entrée en temps réel</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>Aucun événement pour l&apos;instant</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>scan wpid lors de l&apos;export</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>Analyse des appareils…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>Écriture des fichiers…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l&apos;export&#xa0;: %1</translation>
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
        <translation>Épinglée</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>Personnalisée · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>ACTIONS SYSTÈME</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>ACTIONS PERSONNALISÉES</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>Aucune action personnalisée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>Créez une action avec votre propre instruction.</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TRADUCTION</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>Langue source</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RÉSUMÉ</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Résumer en</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>VISIBILITÉ</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>Épingler aux actions rapides</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>APPARAÎT DANS</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Faites glisser pour réordonner</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>Épinglez une action pour qu&apos;elle apparaisse ici.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>Langue cible (facultatif)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>Supprimer l&apos;action&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>«&#xa0;%1&#xa0;» sera retirée des actions rapides et de toutes les associations.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>Aucune activité ne correspond à ce filtre</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>Choisissez un autre filtre pour voir l&apos;activité.</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>Aucune activité au cours des 7 derniers jours</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>Les actions que vous exécutez apparaissent ici, sans le texte saisi ni le résultat.</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>Rien à résumer pour l&apos;instant. Le nombre d&apos;actions terminées, échouées et annulées s&apos;affiche ici dès que vous exécutez des actions.</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>7 DERNIERS JOURS</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>Points utilisés</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>L&apos;activité conserve des métadonnées sur cet ordinateur pendant 7 jours, jamais le texte saisi ni le résultat.</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>Effacer l&apos;activité</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>FONCTIONNEMENT</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Non accordée</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>ACTIVITÉ</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Voir le journal</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>Votre API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>FOURNISSEUR</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>Actualiser l&apos;état de Qyro</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SOLDE</translation>
    </message>
    <message>
        <source>points available</source>
        <translation>points disponibles</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>Entrée / 1K jetons</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>Sortie / 1K jetons</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>Velmora choisit le modèle. Votre solde est partagé entre vos appareils.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Ajouter une app</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>Toutes les apps affichent le menu de sélection.</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>Retirer l&apos;app exclue</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>APPS EXCLUES</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>Menu de sélection</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>Afficher près de la sélection</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>La sélection est lue via l&apos;accessibilité ou la sélection primaire, sans copie ni historique du presse-papiers.</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Accès au navigateur</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>Lire la sélection du navigateur</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Sous Linux, les navigateurs ne peuvent pas être pilotés par script pour lire leur sélection.</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>TRANSFERT DE TEXTE</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>Retirer le consentement</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>Autoriser le transfert</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Envoyé à</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>Votre point de terminaison configuré</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI et son fournisseur de modèle</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>Le texte n&apos;est envoyé que lorsque vous exécutez une action.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>Tester les actions et vérifier l&apos;état</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>Actions intégrées et personnalisées</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>Fournisseur, menu, confidentialité</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Vérifiez le transfert de texte avant votre première requête.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configuré</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Configurez un point de terminaison sécurisé, un modèle et une clé d&apos;API dans Service.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 points · %2 actions en 7 jours</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>Vérification requise</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Non applicable</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>Aucune action récente</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>Votre dernière requête apparaît ici.</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>Nouvelle action</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégrée</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>Utilisez l&apos;IA sur le texte sélectionné dans n&apos;importe quelle app.</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ESPACE DE TRAVAIL</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>Test rapide</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>Testez une action avant de l&apos;utiliser dans d&apos;autres apps.</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>Action, service et activité</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>Sélection et confidentialité</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>Métadonnées d&apos;activité</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Effacer l&apos;activité Qyro&#xa0;?</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>Toutes les entrées d&apos;activité seront supprimées de cet ordinateur. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Confirmation en attente</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1 à %2</translation>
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
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>Effacer le test</translation>
    </message>
    <message>
        <source>Enter text to test...</source>
        <translation>Saisissez un texte à tester...</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Annuler la requête</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Modifier la source</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>Votre résultat apparaît ici.</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>Le contenu du test n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>Utilisation des données</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Vérifiez le transfert de texte avant votre première requête.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Configurez un point de terminaison sécurisé, un modèle et une clé d&apos;API dans Service.</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>Vérifier le service</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>Ouvrir Service</translation>
    </message>
    <message>
        <source>Choose an action...</source>
        <translation>Choisir une action...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Aperçu Markdown</translation>
    </message>
    <message>
        <source>%1 / 20,000</source>
        <extracomment>Characters typed of the 20,000 allowed.</extracomment>
        <translation>%1 / 20 000</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIClient</name>
    <message>
        <source>The reply is not a valid envelope</source>
        <translation>La réponse n&apos;a pas le format attendu</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>Peaufiner</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>Améliore la fluidité et la formulation en gardant votre ton</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>Corrige la grammaire, l&apos;orthographe et la ponctuation</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Simplifier</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>Rend le texte plus clair et plus facile à lire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>Ajoute détails et structure à un texte court</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>Traduit dans la langue de votre choix</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Résumer</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>Condense le texte en points clés</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>La requête a été annulée</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>Saisissez d&apos;abord une URL de base sécurisée et une clé d&apos;API.</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>Impossible de joindre le point de terminaison&#xa0;: %1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>Connecté. Le point de terminaison a accepté la clé.</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>Le point de terminaison a refusé la clé (HTTP %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>Le point de terminaison a répondu HTTP %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>Votre point de terminaison n&apos;est pas correctement configuré</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>Ouvrir les actions Qyro</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Annuler la requête</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>Remplacer la sélection par le résultat</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>Exécuter à nouveau l&apos;action</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Aperçu Markdown</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Modifier la source</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>La requête a expiré</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>Le remplacement de la sélection n&apos;est pas disponible ici.</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>Envoyé au service Qyro avec votre consentement</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>Envoyé à %1 avec votre consentement</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>Impossible de copier le résultat.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora ne peut pas remplacer de texte dans cette application&#xa0;: copiez plutôt le résultat.</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>une fenêtre de Velmora a le focus clavier</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>Impossible de remplacer la sélection&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>Le service a signalé une erreur (état %1, code %2)</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>Le flux n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>Le flux a dépassé une limite de taille</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>Le flux a envoyé un événement inattendu</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>Le flux appartient à une autre requête</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>Le flux s&apos;est terminé avant que le résultat soit complet</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>Acceptez le transfert de texte dans Service avant l&apos;envoi.</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>Saisissez un texte pour continuer.</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>Le texte ne doit pas dépasser 20 000 caractères.</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>Points insuffisants pour cette requête.</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>Trop de requêtes. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro est indisponible. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Configurez un point de terminaison sécurisé, un modèle et une clé d&apos;API dans Service.</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>Cette action n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>Une autre requête Qyro est en cours.</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Génération…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>Résultat incomplet</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Confirmation en attente</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>Le résultat a été tronqué à la limite de longueur.</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>Le service indique&#xa0;: %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>Le service a refusé la clé d&apos;API (HTTP %1).</translation>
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
        <translation>Aperçu du menu de sélection</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>Quelques détails restent encore à régler.</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>Quelques détails restent à finaliser.</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>Point sur le projet</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>Bonjour à tous,</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Peaufiné</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>URL de base</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>Clé d&apos;API enregistrée</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clé d&apos;API</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>Enregistrer la clé</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>Impossible d&apos;enregistrer la clé d&apos;API.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>Les requêtes sont envoyées directement à votre point de terminaison compatible OpenAI. Les points Velmora ne sont pas utilisés. La clé est conservée dans le trousseau du bureau (Secret Service).</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configuré</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Configuration requise</translation>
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
        <translation>Choisir une icône système</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>Rechercher un symbole ou saisir un nom</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>Aucun symbole correspondant</translation>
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
