<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
    <message>
        <source>Not available on this desktop: %1</source>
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
        <translation>Web サイトのルールでブラウザーのアドレスを読み取るには、アクセシビリティが必要です。</translation>
    </message>
    <message>
        <source>GNOME Shell lets no other program choose the input source.</source>
        <translation>GNOME Shell では、他のプログラムが入力ソースを選択できません。</translation>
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
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>アプリのルールを編集</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>新規アプリのルール</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>アプリケーション → 入力ソース</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>このアプリケーションにはすでにルールがあります</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>アプリケーションを選択…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>アプリケーションが見つかりません</translation>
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
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>ソースの設定</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>全体の切り替え動作</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>自動切り替え</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>デフォルトのソース</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Input Monitoring</source>
        <translation>入力監視</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceShortcutInspector</name>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>入力ソース</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>このショートカットはこのソースに直接切り替えます。システムの入力ソース一覧を順に切り替えることはありません。</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>このショートカットはすでに使用されています</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>ショートカットを消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>入力ソースのショートカット</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>このショートカットはもう存在しません。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>使用可能</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>ショートカット %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>ルール %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1 で %2 に切り替えました</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>%1 に切り替えました</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>Web サイトのルール · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>アプリのルール · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>デフォルトのソース</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>入力ソース</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>ショートカット、アプリ、Web サイトに応じて自動で切り替えます。</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>自動切り替えはオフ</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>自動切り替えはオン</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>自動切り替えは一時停止中</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>ルール %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>ソース %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>自動切り替えは利用できません</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>インストール済みの入力ソース</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>インストール済みの入力ソースはありません</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>最近のアクティビティ</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>このセッションでの自動切り替えはありません</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>この入力ソースに直接切り替え</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>ルールの入力ソースがインストールされていません。</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>アプリのルールを追加</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>アプリのルールはありません</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>Web のルールを追加</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>Web のルールはありません</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>アプリのルール</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>Web のルール</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>ソースと状態</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>直接切り替え</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>アプリがアクティブなとき</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>一致するドメインで</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>インストール済みの入力ソースと現在の状態</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>キーボードで直接切り替え</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>アプリごとにソースを選択</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>Web サイトごとにソースを選択</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>特殊キー: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>このキーの組み合わせはデスクトップですでに使われています</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>デスクトップはこのキーの組み合わせを受け付けません</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>このデスクトップはプログラムにグローバルショートカットを提供していません</translation>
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
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>すべてのショートカット</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>メディアとシステム</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>アプリとコンテンツ</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>設定済みのすべてのアクション</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>再生とデスクトップ</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>開く、貼り付け、実行</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>スクリプトとショートカット</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>新規ショートカット</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>ショートカットを編集</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>アクション → キーボードショートカット</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>アクションの種類</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>アクションをテスト</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>ショートカットを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select Application...</source>
        <translation>アプリケーションを選択...</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>すでに %1 で使用されています</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>別のアクション</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>このショートカットはもう保存されていません。</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>ショートカットを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>ショートカットを削除できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>許可が必要</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>ショートカットの概要</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>キーボードの状態と権限</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>キーボードの設定</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Velmora を再開</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>ショートカットの競合</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>選択済み</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>不明なアクション</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>特殊キー: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>よく使うアクションにキーボードショートカットを割り当てます。</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>ライブラリ</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n 件のショートカットが有効</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>ショートカットは一時停止中</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>グローバルショートカットの準備完了</translation>
    </message>
    <message>
        <source>Accessibility required</source>
        <translation>アクセシビリティが必要</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>アクションとショートカット</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>キーボードショートカットを追加</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>このカテゴリにショートカットはありません</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>消音</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>コントロールの種類</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>すべてのメディアコントロールが追加済みです</translation>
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
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>名前を指定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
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
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>このルールはもう存在しません。</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>入力ソース</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>ルールを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>入力ソース</translation>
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
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>すべてのシステム設定が追加済みです</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>設定の種類</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>このデスクトップでは利用できません: %1</translation>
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
    <name>velmora::WebRuleInspector</name>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Protocol, path and www. are removed automatically.</source>
        <translation>プロトコル、パス、www. は自動的に取り除かれます。</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>Web のルールを編集</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>新規 Web のルール</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>Web サイト → 入力ソース</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>このドメインにはすでにルールがあります</translation>
    </message>
</context>
</TS>
