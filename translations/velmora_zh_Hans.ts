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
        <translation>Velmora 操作反馈</translation>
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
        <translation>Velmora 已就绪</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>所需的访问权限均已具备</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>已由你暂停</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>已配置的操作已暂停。可在“应用控制”中恢复</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>需要处理</translation>
    </message>
    <message>
        <source>Grant the missing permissions to use your configured actions</source>
        <translation>授予缺少的权限以使用已配置的操作</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>状态、活动和配置</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>打开辅助功能设置</translation>
    </message>
    <message>
        <source>Open Input Monitoring Settings</source>
        <translation>打开输入监控设置</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>本次会话</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>本次会话的切换次数</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>输入源规则</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>已连接的鼠标</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>Velmora 无法在此会话中输入。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora 还不能向其他应用输入：请在“权限”中允许输入。</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>无法发送粘贴按键</translation>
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
        <translation>要直接读取鼠标，请安装 udev 规则（在 Velmora 源代码文件夹中运行“sudo scripts/install-udev-rules”，或安装软件包），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Input road: evdev and uinput. Velmora reads your mice directly, in Wayland and X11 sessions alike.</source>
        <translation>输入路径：evdev 和 uinput。无论是 Wayland 还是 X11 会话，Velmora 都直接读取你的鼠标。</translation>
    </message>
    <message>
        <source>Input road: X11 (XInput 2.2 and XTest). Mouse buttons are seen over X11 windows only, and smooth scrolling is off. %1</source>
        <extracomment>%1 says how to let the program read the mice directly.</extracomment>
        <translation>输入路径：X11（XInput 2.2 和 XTest）。只有在 X11 窗口上才能识别鼠标按键，平滑滚动已关闭。%1</translation>
    </message>
    <message>
        <source>Input road: none. Velmora cannot read mice or post input: %1. %2</source>
        <extracomment>%1 lists what is missing; %2 says how to let the program read the mice directly.</extracomment>
        <translation>输入路径：无。Velmora 无法读取鼠标或发送输入：%1。%2</translation>
    </message>
    <message>
        <source>no access</source>
        <translation>无访问权限</translation>
    </message>
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>启动与行为</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>选择 Velmora 的行为方式</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>系统访问权限</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>查看 Velmora 需要的系统访问权限</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>版本与法律信息</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>版本、产品信息和法律文件</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>帮助与诊断</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>获取帮助或收集诊断信息</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>请描述发生了什么：</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>行为、权限、关于与支持</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>诊断中心</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>最近的输入和操作事件</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>此版本尚不可用</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>应用控制</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>启用 Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>暂停已配置的操作，但不退出 Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>启动与显示</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>登录后自动启动 Velmora</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>隐藏后，再次启动 Velmora（从应用程序菜单或终端）即可打开此窗口并恢复图标。Velmora 会继续运行。</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>自动检查稳定版更新</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>显示操作反馈</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>在屏幕上简短确认键盘和鼠标操作</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>重新启动 Velmora 以应用语言更改</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>最前端的应用</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>隐藏托盘图标？</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora 会继续运行。再次启动 Velmora（从应用程序菜单或终端）即可打开此窗口并恢复图标。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Required to perform shortcuts and window actions.</source>
        <translation>执行快捷键和窗口操作时需要。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>输入监控</translation>
    </message>
    <message>
        <source>Required to detect mouse buttons and keyboard shortcuts.</source>
        <translation>检测鼠标按键和键盘快捷键时需要。</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>用 ❤️ 为高级用户打造</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>发布渠道</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>稳定版，自动更新</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>系统兼容性</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>使用 Wayland 或 X11 的 Linux 桌面</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>服务协议</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Velmora 使用条款</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Qyro 服务条款</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Qyro 附加条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Velmora 如何处理你的数据</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>设置与功能指南</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>电子邮件支持</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>附带系统信息</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>动态与直接联系</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>扫描支持二维码</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>查看最近的输入和操作事件</translation>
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
        <translation>用于鼠标手势、平滑滚动、指针速度以及按网站设置的输入规则。</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>检测鼠标侧键并管理 HID 设备。</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora 已准备就绪。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>还需要重新启动一次</translation>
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
        <translation>需要辅助功能和输入监控权限</translation>
    </message>
    <message>
        <source>Install the udev rules (run &quot;sudo scripts/install-udev-rules&quot; in Velmora&apos;s source folder, or install the package), then log out and in again: Velmora then reads the mice and posts input on any desktop. In an X11 session without them, the X server&apos;s XInput 2.2 and XTest serve instead.</source>
        <translation>安装 udev 规则（在 Velmora 源代码文件夹中运行“sudo scripts/install-udev-rules”，或安装软件包），然后注销并重新登录：之后 Velmora 便可在任何桌面上读取鼠标并发送输入。在没有这些规则的 X11 会话中，改由 X 服务器的 XInput 2.2 和 XTest 提供支持。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>网站规则需要辅助功能权限才能读取浏览器的地址。</translation>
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
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>请重新启动应用程序以使语言更改生效。</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>立即重新启动</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>侧键 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>侧键 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>侧键 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>侧键 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>滚动模式</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>拇指键</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>附加键 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>附加键 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>附加键 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>附加键 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>附加键 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>滚轮左倾</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>滚轮右倾</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>按键 %1</translation>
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
        <translation>此程序不包含平滑滚动。</translation>
    </message>
    <message>
        <source>smoothing needs the evdev input road (read access to the mice and write access to /dev/uinput). Install the udev rules with scripts/install-deps or the package, then log in again.</source>
        <translation>平滑需要 evdev 输入路径（读取鼠标和写入 /dev/uinput 的权限）。请用 scripts/install-deps 或软件包安装 udev 规则，然后重新登录。</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>此会话不允许任何程序为每个鼠标单独设置速度。</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>此系统没有快捷指令工具（%1）。</translation>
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
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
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
        <translation>启用输入监控</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>检测鼠标侧键并管理 HID 设备。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>还需要重新启动一次</translation>
    </message>
    <message>
        <source>Input Monitoring is granted, but Velmora needs a restart to take effect.</source>
        <translation>已授予输入监控权限，但需要重新启动 Velmora 才能生效。</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>欢迎回来</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>欢迎使用 Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora 已准备就绪。</translation>
    </message>
    <message>
        <source>Enable Accessibility</source>
        <translation>启用辅助功能</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>用于鼠标手势、平滑滚动、指针速度以及按网站设置的输入规则。</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 设置向导</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>第 %1 步，共 3 步</translation>
    </message>
    <message>
        <source>After installing the udev rules, log out and in again, then start Velmora: the rules apply to a new login.</source>
        <translation>安装 udev 规则后，请注销并重新登录，然后启动 Velmora：规则会在新的登录中生效。</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Waiting for your permission</source>
        <translation>正在等待你的授权</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 设置向导</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>权限帮助</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>管理此系统上的访问权限</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>如何授予访问权限</translation>
    </message>
    <message>
        <source>1. In a terminal, in Velmora&apos;s folder, run: sudo scripts/install-udev-rules</source>
        <translation>1. 在终端中进入 Velmora 的文件夹，运行：sudo scripts/install-udev-rules</translation>
    </message>
    <message>
        <source>2. Unplug and replug your mouse, or sign out and in again.</source>
        <translation>2. 拔下并重新插入鼠标，或注销后重新登录。</translation>
    </message>
    <message>
        <source>3. Return here to see the updated status. Without the rules, an X11 (Xorg) session still works; a Wayland session does not.</source>
        <translation>3. 返回此处查看更新后的状态。没有这些规则时，X11（Xorg）会话仍可使用，Wayland 会话则不行。</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>由系统管理</translation>
    </message>
    <message>
        <source>Input Monitoring means Velmora can read your mice&apos;s input devices; Accessibility means it can write /dev/uinput to post keys and clicks. The udev rules grant both to the signed-in user. In an X11 session without them, the X server&apos;s XInput 2.2 and XTest serve instead. Velmora checks the current status when you return to the app.</source>
        <translation>输入监控表示 Velmora 可以读取鼠标的输入设备；辅助功能表示它可以写入 /dev/uinput 来发送按键和点击。udev 规则会将这两项权限授予已登录的用户。在没有这些规则的 X11 会话中，改由 X 服务器的 XInput 2.2 和 XTest 提供支持。返回应用时，Velmora 会检查当前状态。</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>如果访问权限没有更新</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>如果返回应用后新授予的权限仍显示“需要”，请退出并重新打开 Velmora。</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>此页面在此版本中尚不可用。</translation>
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
        <translation>关闭检查器</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>输入源</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>单独设置</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>快捷键通过桌面的 GlobalShortcuts 门户工作。</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>此桌面不提供 GlobalShortcuts 门户：快捷键不可用。</translation>
    </message>
    <message>
        <source>No system page for %1</source>
        <translation>没有%1的系统设置页面</translation>
    </message>
    <message>
        <source>Linux desktops have no settings page for this access. Install the udev rules (run &quot;sudo scripts/install-udev-rules&quot; in Velmora&apos;s source folder, or install the package), then log out and in again. In an X11 session without them, the X server&apos;s XInput 2.2 and XTest serve instead.</source>
        <translation>Linux 桌面没有针对此访问权限的设置页面。请安装 udev 规则（在 Velmora 源代码文件夹中运行“sudo scripts/install-udev-rules”，或安装软件包），然后注销并重新登录。在没有这些规则的 X11 会话中，改由 X 服务器的 XInput 2.2 和 XTest 提供支持。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>输入监控</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>版本 %1，构建 %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>暂停 Velmora</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>启用 Velmora</translation>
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
        <translation>暂停 Velmora</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>恢复 Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>打开 Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>退出 Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>支持详情</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>版本与故障排除信息</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>构建 ID</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>诊断导出包含应用程序和设备日志，绝不包含你输入的文字。</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>复制系统信息</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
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
        <translation>此版本没有二维码</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>请通过电子邮件支持联系我们。</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>联系支持</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
</context>
</TS>
