<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>응용 프로그램 선택...</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>위로 드래그</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>아래로 드래그</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>왼쪽으로 드래그</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>오른쪽으로 드래그</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>보조 키로 누르기</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>놓을 때</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>놓을 때 실행</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>드래그 중 한 번 실행</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>드래그 중 반복 실행</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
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
        <translation>고정된 제스처</translation>
    </message>
    <message>
        <source>Choose an action...</source>
        <translation>동작 선택...</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>응용 프로그램 열기</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Apple 단축어</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>휠 모드 전환</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>사용자 스크립트</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>이 버튼은 앱이 직접 처리합니다</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>기본 이벤트</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>실행 시점</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Stores the action as the application&apos;s own (an override)</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>미디어 제어</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>이 데스크톱에서는 사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>기존 제스처를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>&apos;보조 키로 누르기&apos;는 버튼을 단독으로 사용합니다. 저장하면 이 버튼의 다른 제스처가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>이 제스처를 저장하면 기존 &apos;보조 키로 누르기&apos; 동작이 삭제됩니다.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>스크립트는 강력합니다</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>신뢰할 수 없는 스크립트는 시스템에 해를 끼칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>시스템 제어</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>생산성</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>예: 라이트/다크 모드 전환</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>템플릿</translation>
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
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>사용할 수 없음: %1</translation>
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
        <translation>이 단축키는 메뉴 항목 &apos;%1&apos;에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>이 단축키는 시스템 자체 단축키입니다.</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>대부분의 시스템 단축키는 데스크톱의 키보드 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>그래도 사용</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>단축키 %1을(를) 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>다른 프로그램이 사용 중입니다.</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>이 데스크톱은 프로그램에 전역 단축키를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>시스템이 허용하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>마우스를 여기로 옮긴 후 버튼을 누르세요</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Press a shortcut</source>
        <translation>단축키를 누르세요</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>단축키 기록</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>클릭한 후 키 조합을 누르세요</translation>
    </message>
</context>
<context>
    <name>velmora::MouseEnhancementSection</name>
    <message>
        <source>GLOBAL</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>앱별 설정</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>상속됨</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>보조 키(%1) 중 하나를 누른 채로 스크롤하면 부드럽게 하지 않고 스크롤합니다</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>부드러운 스크롤</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>최소 단계</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>속도 증폭</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>전역 스크롤</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>세로 방향 반전</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>가로 방향 반전</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>버튼 누름</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>버튼 놓음</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>드래그</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>스와이프</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>버튼 %1 %2 %3픽셀</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>디바운스 필터</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>가로 스크롤</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX: %2</translation>
    </message>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>마우스 버튼을 클릭해 보세요</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>이벤트 지우기</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>제스처 테스트</translation>
    </message>
    <message>
        <source>Listening...</source>
        <translation>입력 대기 중...</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>이벤트 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>일치하는 제조사 프로필 없음</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>모델 고르기</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>식별을 마치고 결과 적용</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>버튼으로 식별</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>식별됨</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>마우스 식별</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>마우스의 아무 버튼이나 누르세요</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>버튼 입력을 기다리는 중…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>완료 — 배치를 적용했습니다</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>완료 — 식별된 항목 없음</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>시간 초과 — 식별한 버튼은 유지됨</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>시간 초과 — 누른 버튼 없음</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>슬롯</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>같은 마우스</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>같은 모델</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>같은 제조사의 다른 모델: 이 마우스에 없는 버튼은 건너뜁니다</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>다른 제조사의 마우스: 이 마우스에 없는 버튼은 건너뜁니다</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>이 마우스의 버튼을 알 수 없습니다: 모든 항목을 가져옵니다</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>마우스 구성 가져오기</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>%1에서 %2(으)로</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>기존 항목과 겹침</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1 (잘못된 동작)</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1 (범위를 벗어남)</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1 (해당 버튼 없음)</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>다음 동작은 스크립트, 단축어 또는 프로그램을 실행합니다:</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>이 파일을 신뢰하며 이 동작들을 허용합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>제스처</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>앱별 설정</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>앱별 스크롤</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>버튼 배치</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>포인터 속도</translation>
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
        <translation>이 마우스는 아직 설정되지 않았습니다 — 클릭하여 버튼을 식별하세요</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>매핑을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>저장소가 변경을 거부하여 이전 매핑이 유지됩니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>연결된 마우스 없음</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>설정하려면 마우스를 연결하세요</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>버튼, 제스처 및 포인터</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>제스처 테스트</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>위험 구역</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>모든 구성 지우기</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>마우스 매핑</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>제스처 및 동작</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>마우스 버튼 선택</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>장치 패널에서 표시를 선택하면 사용 가능한 모든 제스처를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>적용 범위</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>패스스루</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>앱별 설정</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>전역에서 상속</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>버튼 원래 동작</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>할당되지 않음</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>버튼 누르기</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>방향 드래그</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>포인터 및 스크롤</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · 실시간 설정</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>저장소가 변경을 거부했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>동작 지우기</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>버튼 누르기</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>휠 왼쪽으로</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>휠 오른쪽으로</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>다른 버튼 클릭</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>%1 클릭</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>조합 제스처 추가</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>조합</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>%1 누른 채 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>조합 제스처가 없습니다. 이 버튼을 누른 채 스크롤하거나 다른 버튼을 클릭하는 제스처를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>조합 제스처</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>새 조합 제스처</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>조건 + 기본 이벤트 → 동작</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>이 버튼은 앱이 직접 처리합니다</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>고정된 제스처</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>누르고 있는 동안</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>기본 이벤트</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>그다음</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>버튼 선택</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>모델 연결 해제</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>마우스 버튼 식별</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>잘못된 구성 파일</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>이 프로그램이 읽을 수 있는 마우스 구성이 아닙니다(%1).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>대상 장치가 바뀌었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>가져오기 완료</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>항목 %n개를 적용했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>%1의 모든 버튼 구성을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>이 장치의 전역 매핑, 앱별 설정, 패스스루 및 조합 매핑이 삭제됩니다. 포인터 속도, DPI 및 스크롤 설정은 유지됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>구성을 지울 수 없습니다</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>저장소가 변경을 거부했습니다. 아무것도 삭제되지 않았습니다.</translation>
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
        <translation>단축어</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>단축어 선택</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>단축어를 찾을 수 없음</translation>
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
