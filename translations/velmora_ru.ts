<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
    <name>QyroAction</name>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroIssue</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroResultState</name>
    <message>
        <source>Generating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QyroWorkspaceModel</name>
    <message>
        <source>The result was cut at the length limit.</source>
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
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Отклик действий Velmora</translation>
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
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora готова к работе</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>Все необходимые разрешения есть</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Приостановлено вами</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>Настроенные действия приостановлены. Возобновить можно в разделе «Управление приложением»</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>Требуется действие</translation>
    </message>
    <message>
        <source>Grant the missing permissions to use your configured actions</source>
        <translation>Выдайте недостающие разрешения, чтобы настроенные действия работали</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>Состояние, активность и конфигурация</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>ТРЕБУЕТ ВНИМАНИЯ</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Открыть универсальный доступ</translation>
    </message>
    <message>
        <source>Open Input Monitoring Settings</source>
        <translation>Открыть мониторинг ввода</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>ЭТОТ СЕАНС</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>Переключений за сеанс</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>КОНФИГУРАЦИЯ</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>Правила источников ввода</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>Подключённые мыши</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>В этом сеансе Velmora не может вводить текст.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora пока не может вводить текст в другие приложения: разрешите ввод в разделе «Разрешения».</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>не удалось отправить нажатие клавиш вставки</translation>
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
    <name>velmora::FirstRunOnboardingHost</name>
    <message>
        <source>To read the mice directly, install the udev rules (run &quot;sudo scripts/install-udev-rules&quot; in Velmora&apos;s source folder, or install the package), then log out and in again.</source>
        <translation>Чтобы читать мыши напрямую, установите правила udev (выполните «sudo scripts/install-udev-rules» в папке с исходным кодом Velmora или установите пакет), затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Input road: evdev and uinput. Velmora reads your mice directly, in Wayland and X11 sessions alike.</source>
        <translation>Путь ввода: evdev и uinput. Velmora читает мыши напрямую — как в сеансах Wayland, так и в X11.</translation>
    </message>
    <message>
        <source>Input road: X11 (XInput 2.2 and XTest). Mouse buttons are seen over X11 windows only, and smooth scrolling is off. %1</source>
        <extracomment>%1 says how to let the program read the mice directly.</extracomment>
        <translation>Путь ввода: X11 (XInput 2.2 и XTest). Кнопки мыши распознаются только над окнами X11, плавная прокрутка выключена. %1</translation>
    </message>
    <message>
        <source>Input road: none. Velmora cannot read mice or post input: %1. %2</source>
        <extracomment>%1 lists what is missing; %2 says how to let the program read the mice directly.</extracomment>
        <translation>Путь ввода: нет. Velmora не может ни читать мыши, ни отправлять ввод: %1. %2</translation>
    </message>
    <message>
        <source>no access</source>
        <translation>нет доступа</translation>
    </message>
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>Запуск и поведение</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Выберите, как ведёт себя Velmora</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>Доступ к системе</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Требуется разрешение</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Проверьте, какой доступ к системе нужен Velmora</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>Версия и правовая информация</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>Версия, сведения о продукте и юридические документы</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>Справка и диагностика</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>Получить помощь или собрать диагностические данные</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>Опишите, пожалуйста, что произошло:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>Поведение, разрешения, сведения и поддержка</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требует внимания</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Центр диагностики</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>Недавние события ввода и действий</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>В этой версии пока недоступно</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>УПРАВЛЕНИЕ ПРИЛОЖЕНИЕМ</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Включить Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Приостановить настроенные действия, не закрывая Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>ЗАПУСК И ВИДИМОСТЬ</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>Автоматически запускать Velmora после входа в систему</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Показывать значок в трее</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>Значок вернётся при новом запуске Velmora. Программа продолжит работать.</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>ПОВЕДЕНИЕ</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Автоматические обновления</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>Автоматически проверять стабильные обновления</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>Показывать отклик действий</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>Кратко подтверждать действия клавиатуры и мыши на экране</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Язык приложения</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>Перезапустите Velmora, чтобы сменить язык</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>РАБОЧЕЕ ОКРУЖЕНИЕ</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>Активное приложение</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>Скрыть значок в трее?</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora продолжит работать. Чтобы открыть это окно и вернуть значок, запустите Velmora ещё раз (из меню приложений или из терминала).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Универсальный доступ</translation>
    </message>
    <message>
        <source>Required to perform shortcuts and window actions.</source>
        <translation>Нужен для выполнения сочетаний клавиш и действий с окнами.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Мониторинг ввода</translation>
    </message>
    <message>
        <source>Required to detect mouse buttons and keyboard shortcuts.</source>
        <translation>Нужен для распознавания кнопок мыши и сочетаний клавиш.</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>Сделано с ❤️ для опытных пользователей</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>ПРОДУКТ</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>Канал выпусков</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>Стабильные выпуски с автоматическими обновлениями</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>Совместимость с системой</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Рабочие столы Linux с Wayland или X11</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>ПРАВОВАЯ ИНФОРМАЦИЯ</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>Соглашение об обслуживании</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Условия использования Velmora</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Условия сервиса Qyro</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Дополнительные условия для Qyro</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Как Velmora обращается с вашими данными</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>Руководства по настройке и функциям</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>Написать нам</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>С информацией о системе</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>Новости и прямая связь</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>Отсканируйте QR-код поддержки</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>СПРАВКА</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>Просмотреть недавние события ввода и действий</translation>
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
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Нужен для жестов мыши, плавной прокрутки, скорости указателя и правил ввода для сайтов.</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Распознаёт боковые кнопки мыши и управляет устройствами HID.</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora готова к работе.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Нужен ещё один перезапуск</translation>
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
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Accessibility and Input Monitoring Required</source>
        <translation>Нужны универсальный доступ и мониторинг ввода</translation>
    </message>
    <message>
        <source>Install the udev rules (run &quot;sudo scripts/install-udev-rules&quot; in Velmora&apos;s source folder, or install the package), then log out and in again: Velmora then reads the mice and posts input on any desktop. In an X11 session without them, the X server&apos;s XInput 2.2 and XTest serve instead.</source>
        <translation>Установите правила udev (выполните «sudo scripts/install-udev-rules» в папке с исходным кодом Velmora или установите пакет), затем выйдите из системы и войдите снова: после этого Velmora читает мыши и отправляет ввод в любом окружении. В сеансе X11 без этих правил вместо них работают XInput 2.2 и XTest X-сервера.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>Правилам для сайтов нужен универсальный доступ, чтобы читать адрес в браузере.</translation>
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
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>Перезапустите приложение, чтобы смена языка вступила в силу.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>Перезапустить сейчас</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>Боковая 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>Боковая 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>Боковая 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>Боковая 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>Режим прокрутки</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Большой палец</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>Дополнительная 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Дополнительная 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>Дополнительная 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>Дополнительная 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>Дополнительная 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>Наклон колеса влево</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>Наклон колеса вправо</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>Кнопка %1</translation>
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
        <translation>плавная прокрутка не входит в эту программу.</translation>
    </message>
    <message>
        <source>smoothing needs the evdev input road (read access to the mice and write access to /dev/uinput). Install the udev rules with scripts/install-deps or the package, then log in again.</source>
        <translation>для сглаживания нужен путь ввода evdev (чтение мышей и запись в /dev/uinput). Установите правила udev через scripts/install-deps или пакет, затем войдите в систему снова.</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>в этом сеансе ни одна программа не может задать отдельную скорость для каждой мыши.</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>В этой системе нет инструмента «Быстрые команды» (%1).</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Выбор приложения</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Приложения (*.desktop)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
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
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Enable Input Monitoring</source>
        <translation>Включите мониторинг ввода</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Распознаёт боковые кнопки мыши и управляет устройствами HID.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Нужен ещё один перезапуск</translation>
    </message>
    <message>
        <source>Input Monitoring is granted, but Velmora needs a restart to take effect.</source>
        <translation>Мониторинг ввода разрешён, но чтобы он заработал, Velmora нужно перезапустить.</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>С возвращением</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Добро пожаловать в Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora готова к работе.</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>Включите универсальный доступ</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Нужен для жестов мыши, плавной прокрутки, скорости указателя и правил ввода для сайтов.</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Настройка Velmora</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Шаг %1 из 3</translation>
    </message>
    <message>
        <source>After installing the udev rules, log out and in again, then start Velmora: the rules apply to a new login.</source>
        <translation>После установки правил udev выйдите из системы, войдите снова и запустите Velmora: правила действуют с нового входа.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Waiting for your permission</source>
        <translation>Ожидание вашего разрешения</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Настройка Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>Справка по разрешениям</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>Управление доступом в этой системе</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>Как выдать доступ</translation>
    </message>
    <message>
        <source>1. In a terminal, in Velmora&apos;s folder, run: sudo scripts/install-udev-rules</source>
        <translation>1. В терминале, в папке Velmora, выполните: sudo scripts/install-udev-rules</translation>
    </message>
    <message>
        <source>2. Unplug and replug your mouse, or sign out and in again.</source>
        <translation>2. Отключите и снова подключите мышь или выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>3. Return here to see the updated status. Without the rules, an X11 (Xorg) session still works; a Wayland session does not.</source>
        <translation>3. Вернитесь сюда, чтобы увидеть обновлённое состояние. Без правил сеанс X11 (Xorg) всё равно работает, а сеанс Wayland — нет.</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Управляется системой</translation>
    </message>
    <message>
        <source>Input Monitoring means Velmora can read your mice&apos;s input devices; Accessibility means it can write /dev/uinput to post keys and clicks. The udev rules grant both to the signed-in user. In an X11 session without them, the X server&apos;s XInput 2.2 and XTest serve instead. Velmora checks the current status when you return to the app.</source>
        <translation>Мониторинг ввода означает, что Velmora может читать устройства ввода ваших мышей; универсальный доступ — что она может писать в /dev/uinput, чтобы отправлять нажатия клавиш и щелчки. Правила udev дают оба права вошедшему пользователю. В сеансе X11 без этих правил вместо них работают XInput 2.2 и XTest X-сервера. Velmora проверяет текущее состояние, когда вы возвращаетесь в приложение.</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>Если доступ не обновляется</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>Если после возвращения в приложение новое разрешение всё ещё отмечено как «Требуется», закройте Velmora и откройте снова.</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Эта страница пока недоступна в этой версии.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation type="unfinished"></translation>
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
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>Закрыть инспектор</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Источники ввода</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>Своё</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Общее</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>Горячие клавиши работают через портал GlobalShortcuts рабочего окружения.</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>Это рабочее окружение не предоставляет портал GlobalShortcuts: горячие клавиши недоступны.</translation>
    </message>
    <message>
        <source>No system page for %1</source>
        <translation>Нет системной страницы для «%1»</translation>
    </message>
    <message>
        <source>Linux desktops have no settings page for this access. Install the udev rules (run &quot;sudo scripts/install-udev-rules&quot; in Velmora&apos;s source folder, or install the package), then log out and in again. In an X11 session without them, the X server&apos;s XInput 2.2 and XTest serve instead.</source>
        <translation>В рабочих окружениях Linux нет страницы настроек для этого доступа. Установите правила udev (выполните «sudo scripts/install-udev-rules» в папке с исходным кодом Velmora или установите пакет), затем выйдите из системы и войдите снова. В сеансе X11 без этих правил вместо них работают XInput 2.2 и XTest X-сервера.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Универсальный доступ</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>Мониторинг ввода</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>Версия %1, сборка %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Приостановить Velmora</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Включить Velmora</translation>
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
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Приостановить Velmora</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Возобновить Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Открыть Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Выйти из Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>Сведения для поддержки</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>Версия и сведения для устранения неполадок</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>ID сборки</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>СИСТЕМА</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>Диагностические выгрузки содержат журналы приложения и устройств, но никогда — набранный вами текст.</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>Скопировать сведения о системе</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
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
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>В этой сборке нет QR-кода</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>Свяжитесь с нами через поддержку по e-mail.</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
