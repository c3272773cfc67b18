<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
    <name>ButtonConfigPanel</name>
    <message>
        <source>Not available on this desktop: %1</source>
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
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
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
    <name>OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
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
    <name>velmora::AppPickerInlineButton</name>
    <message>
        <source>Select Application...</source>
        <translation>Pilih aplikasi...</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>Klik ganda</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>Seret ke atas</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>Seret ke bawah</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>Seret ke kiri</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>Seret ke kanan</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>Tekan lama</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Tahan sebagai pengubah</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>Saat dilepas</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>Ambang</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Berkala</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>Picu saat dilepas</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>Picu sekali saat menyeret</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>Picu berulang saat menyeret</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ulangi</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigPanel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>Gestur tetap</translation>
    </message>
    <message>
        <source>Choose an action...</source>
        <translation>Pilih tindakan...</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Pintasan keyboard</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Buka aplikasi</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Pintasan Apple</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Alihkan mode roda gulir</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Skrip khusus</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>Aplikasi menangani tombol ini sendiri</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Peristiwa utama</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>Waktu pemicu</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Stores the action as the application&apos;s own (an override)</extracomment>
        <translation>Tetapkan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Kontrol media</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Otomatisasi</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Tidak tersedia di desktop ini: %1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>Ganti gestur yang ada?</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>Tahan sebagai pengubah memakai tombol ini secara eksklusif. Menyimpan akan menghapus gestur lainnya.</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>Menyimpan gestur ini akan menghapus tindakan Tahan sebagai pengubah yang ada.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>Skrip sangat ampuh</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>Skrip yang tidak tepercaya dapat membahayakan sistem Anda.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>Kontrol sistem</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivitas</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>mis., Alihkan Mode Terang/Gelap</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SKRIP</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templat</translation>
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
        <translation>Kecepatan penunjuk</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Tidak tersedia: %1</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation>Pintasan ini sudah dipakai oleh item menu “%1”.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>Pintasan ini adalah salah satu pintasan milik sistem.</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>Sebagian besar pintasan sistem dapat diubah di pengaturan keyboard desktop.</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>Tetap gunakan</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>Pintasan %1 tidak dapat ditetapkan.</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>Program lain sedang memakainya.</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>Desktop ini tidak menyediakan pintasan global bagi program.</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>Sistem tidak menerimanya.</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>Arahkan mouse ke sini lalu tekan tombolnya</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>Tekan pintasan</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Rekam pintasan</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>Klik, lalu tekan kombinasi tombol</translation>
    </message>
</context>
<context>
    <name>velmora::MouseEnhancementSection</name>
    <message>
        <source>GLOBAL</source>
        <translation>GLOBAL</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>KHUSUS APLIKASI</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>DIWARISKAN</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>Tahan tombol pengubah mana saja (%1) untuk menggulir tanpa penghalusan</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>GULIR HALUS</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Tidak tersedia: %1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>Langkah minimum</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>Penguatan kecepatan</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>GULIR GLOBAL</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>Balik arah vertikal</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>Balik arah horizontal</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Button %1</source>
        <translation>Tombol %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>Tombol ditekan</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>Tombol dilepas</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>Seret</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>Usap</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>Tombol %1 %2 %3 px</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>Klik ganda</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>Tekan lama</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>Filter antipantul</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>Gulir horizontal</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX: %2</translation>
    </message>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>Coba klik tombol mouse</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Hapus peristiwa</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Uji gestur</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>Mendengarkan...</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n peristiwa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>Tidak ada profil produsen yang cocok</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>Pilih model Anda</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Pilih model</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ATAU</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>Selesaikan identifikasi dan terapkan hasilnya</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>Identifikasi lewat tombol</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Teridentifikasi</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>Identifikasi mouse</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>Tekan tombol mana saja pada mouse</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>Menunggu tombol ditekan…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>Selesai — tata letak diterapkan</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>Selesai — tidak ada yang teridentifikasi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>Waktu habis — tombol yang dikenali disimpan</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>Waktu habis — tidak ada tombol yang ditekan</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak dikenal</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>Mouse yang sama</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>Model yang sama</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>Produsen sama, model lain: tombol yang tidak dimiliki mouse ini dilewati</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>Mouse produsen lain: tombol yang tidak dimiliki mouse ini dilewati</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>Tombol mouse ini tidak diketahui: semuanya ditawarkan</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>Impor konfigurasi mouse</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Dari %1 ke %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>Diterapkan</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Dilewati</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>Bentrok dengan yang ada</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1 (tindakan tidak valid)</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1 (di luar rentang)</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1 (tombol tidak ada)</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>Tindakan berikut menjalankan skrip, pintasan, atau program:</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>Saya memercayai berkas ini; izinkan tindakan ini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Timpa</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gabungkan</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gestur</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>Pengaturan khusus aplikasi</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>Gulir per aplikasi</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>Posisi tombol</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ya</translation>
    </message>
    <message>
        <source>no</source>
        <translation>tidak</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Kecepatan penunjuk</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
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
        <translation>Mouse ini belum disiapkan — klik untuk mengenali tombolnya</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>Pemetaan tidak dapat disimpan</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>Penyimpanan menolak perubahan; pemetaan sebelumnya dipertahankan. Lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>Tidak ada mouse yang tersambung</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>Sambungkan mouse untuk mengatur pengaturannya</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>Tombol, gestur, dan penunjuk</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>PERANGKAT</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>KONFIGURASI</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Uji gestur</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>ZONA BERBAHAYA</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>Hapus semua konfigurasi</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>Pemetaan mouse</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>Gestur dan tindakan</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>Pilih tombol mouse</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>Pilih penanda di panel perangkat untuk melihat semua gestur yang tersedia.</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Cakupan</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>Teruskan</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>Khusus aplikasi</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>Diwarisi dari Global</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>Perilaku asli tombol</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Belum ditetapkan</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>TEKAN TOMBOL</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>SERET BERARAH</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>Penunjuk &amp; Gulir</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · Pengaturan langsung</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>PERANGKAT</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Kembalikan ke bawaan</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>TINDAKAN</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>Pengaturan tidak dapat disimpan</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>Penyimpanan menolak perubahan; lihat log untuk detailnya.</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>Hapus tindakan</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>Tekan tombol</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Roda ke atas</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Roda ke bawah</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>Roda ke kiri</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>Roda ke kanan</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>Klik tombol lain</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>Klik %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tombol %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>Tambah gestur gabungan</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>GABUNGAN</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>Tahan %1 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Tombol</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>Belum ada gestur gabungan. Tahan tombol ini lalu gulir atau klik tombol lain untuk menambahkannya.</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>Gestur gabungan</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>Gestur gabungan baru</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>Kondisi + peristiwa utama → tindakan</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>Aplikasi menangani tombol ini sendiri</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>Gestur tetap</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>Saat menahan</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Peristiwa utama</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Lalu</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>Pilih tombol</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>Hapus ikatan model</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>Identifikasi tombol mouse Anda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ekspor gagal</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>Berkas konfigurasi tidak valid</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>Ini bukan konfigurasi mouse yang dapat dibaca program ini (%1).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Impor gagal</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>Perangkat tujuan berubah. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Impor selesai</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>%n item diterapkan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>Hapus semua konfigurasi tombol untuk %1?</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>Pemetaan global, pengaturan khusus aplikasi, penerusan, dan pemetaan gabungan untuk perangkat ini akan dihapus. Kecepatan penunjuk, DPI, dan pengaturan gulir tetap disimpan. Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>Konfigurasi tidak dapat dihapus</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>Penyimpanan menolak perubahan; tidak ada yang dihapus.</translation>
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
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>Pilih pintasan</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>Tidak ada pintasan</translation>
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
