<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>Passthrough description</name>
    <message>
        <source>App handles this button natively</source>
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
    <name>velmora::ActionCategory</name>
    <message>
        <source>System Features</source>
        <translation>Systemfunktionen</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>Apps &amp; Fenster</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>Dokumentbearbeitung</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>Dateimanager-Aktionen</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>Bildschirmfoto &amp; Aufnahme</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>Tabs &amp; Navigation</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>Gesten &amp; Scrollen</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>Skriptausführung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>App nicht gefunden</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>Die App im Vordergrund ist kein Browser</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>Ungültige Aktion</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>Eingabequelle nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>Ungültige Aktionsdaten</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>Nicht ausgeführt: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>Eingabequelle wechseln</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Programm öffnen</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Mediensteuerung</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Systemfunktion</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Eigenes Skript</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Sondertaste halten</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Apple Kurzbefehle</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Mausrad-Modus umschalten</translation>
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
    <name>velmora::DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>Die Daten konnten nicht gelesen werden, da sie nicht das richtige Format haben.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>Diese Arbeitsumgebung hat keine Farbschema-Einstellung, die dieses Programm ändern kann.</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>Die Arbeitsumgebung gibt nicht an, ob sie im dunklen Modus ist.</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>Das Farbschema wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>Es gibt keinen Anmeldeverwalter (logind), der die Sitzung sperren könnte.</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind hat die Sitzung nicht gesperrt</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>Diese Arbeitsumgebung bietet anderen Programmen keine Fensterübersicht an.</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>Diese Arbeitsumgebung bietet anderen Programmen keine Übersicht über die Fenster eines Programms an.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>Diese Arbeitsumgebung bietet anderen Programmen keinen Programmstarter an.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>Diese Arbeitsumgebung bietet anderen Programmen keine Möglichkeit, den Schreibtisch anzuzeigen.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell hat die Anwendungen nicht angezeigt</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma hat seinen Programmstarter nicht geöffnet</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>Die Übersicht von GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell gibt nicht an, ob seine Übersicht geöffnet ist.</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>Die Kurzbefehle von KWin</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin bietet keinen Befehl „%1“ an.</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>Das Desktop-Portal bietet nur Bildschirmfotos an, keine Aufnahmeoptionen.</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Linux-Arbeitsumgebungen haben keinen Fenstergruppierungsmodus, der umgeschaltet werden könnte.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>%n Element konnte nicht aus dem Papierkorb gelöscht werden.</numerusform>
            <numerusform>%n Elemente konnten nicht aus dem Papierkorb gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>Es gibt keine Zwischenablage für das Bildschirmfoto.</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>Es gibt kein Desktop-Portal, das Bildschirmfotos aufnehmen kann.</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>Das Desktop-Portal hat kein Bildschirmfoto aufgenommen</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>Das Desktop-Portal hat keine Bildschirmfoto-Anfrage zurückgegeben</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>Diese Arbeitsumgebung bietet diesen Befehl nicht an.</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>Der Fenstermanager bietet nicht an, den Schreibtisch anzuzeigen.</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>Der X-Server hat die Anfrage zum Anzeigen des Schreibtischs abgelehnt.</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsExportService</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Could not create %1</source>
        <translation>%1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>Kein freier Dateiname für %1</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>Der Download-Ordner ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>Das Diagnosearchiv konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>Das Diagnosearchiv konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>die Datei ist größer, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Serverantwort mit HTTP-Code %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Ungültige Anfrage: %1</translation>
    </message>
    <message>
        <source>Server not reachable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Die Adresse des gehosteten Dienstes ist nicht festgelegt (Einstellung „harbex.api.baseURL“)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Die Adresse des gehosteten Dienstes muss eine https-URL sein (Einstellung „harbex.api.baseURL“)</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>keine X11-Sitzung</translation>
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
    <name>velmora::GnomeInputSourceSelector</name>
    <message>
        <source>GNOME Shell lets no other program choose the input source.</source>
        <translation>GNOME Shell lässt kein anderes Programm die Eingabequelle wählen.</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>die GNOME-Shell-Erweiterung von Velmora ist nicht installiert oder nicht aktiviert</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>die GNOME-Shell-Erweiterung von Velmora wurde deaktiviert oder GNOME Shell neu gestartet</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>die GNOME-Shell-Erweiterung von Velmora hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>der Dienst mit dem Namen der GNOME-Shell-Erweiterung von Velmora hat mit anderen Typen geantwortet</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>GNOME-Shell-Erweiterung von Velmora</translation>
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
    <name>velmora::InputBackendChoice</name>
    <message>
        <source>/dev/uinput cannot be written (synthetic keys and passed-on mouse input)</source>
        <translation>/dev/uinput kann nicht beschrieben werden (erzeugte Tasten und weitergegebene Mauseingaben)</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>die Mausereignisknoten %1 können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora kann in dieser Wayland-Sitzung keine Mäuse lesen und keine Tasten senden: %1. Um es zu erlauben, führen Sie „%2“ im Quellordner von Velmora aus und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora kann in dieser X11-Sitzung (%1) keine Mäuse lesen und keine Tasten senden: %2. Um es zu erlauben, führen Sie „%3“ im Quellordner von Velmora aus und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora kann ohne grafische Sitzung keine Mäuse lesen und keine Tasten senden: %1. Um es zu erlauben, führen Sie „%2“ im Quellordner von Velmora aus und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Velmora reads the mouse through X11</source>
        <translation>Velmora liest die Maus über X11</translation>
    </message>
    <message>
        <source>Mouse buttons are seen only over X11 windows, because %1. To read mice directly, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Maustasten werden nur über X11-Fenstern erkannt, weil %1. Um Mäuse direkt zu lesen, führen Sie „%2“ im Quellordner von Velmora aus und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Die Mausgesten und Tastenkürzel von Velmora sind aus</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin hat den Sitzungsbus verlassen</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin ist nicht auf dem Sitzungsbus</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>das KWin-Skript konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin hat das Skript nicht geladen: %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin hat das Skript abgelehnt</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin hat das Skript nicht gestartet: %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>KWin-Skript</translation>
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
    <name>velmora::LinuxPermissions</name>
    <message>
        <source>the X display &quot;%1&quot; has no XTest extension</source>
        <translation>die X-Anzeige „%1“ hat keine XTest-Erweiterung</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>die X-Anzeige „%1“ hat keine XInput-Erweiterung 2.2 oder neuer (rohe Maustastenereignisse)</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Stumm/Ton an</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>Taste %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>Diese Konfiguration erfordert eine neuere Version von Velmora.</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>Die importierte Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>Zeigergeschwindigkeit %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>Taste %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>die Skripte, Kurzbefehle und Programme der Datei wurden nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigTransfer</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>keine Liste</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>kein Wahrheitswert</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>keine endliche Zahl</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>kein JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1 ist keine Version dieses Formats</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>die Datei ist zu groß für eine Mauskonfiguration (über 1 MiB)</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>keine normale Datei (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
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
    <name>velmora::OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>„%1“ einfügen</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Velmora-Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>Serverfehler (HTTP %1, Code %2)</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>Der Dienst ist noch nicht bereit</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>Ungültige Antwort des Dienstes</translation>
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
    <name>velmora::ScriptExecutor</name>
    <message>
        <source>Script timed out after %1 s</source>
        <translation>Zeitüberschreitung des Skripts nach %1 s</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>Skript abgebrochen</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>AppleScript ist auf diesem System nicht verfügbar</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>Auf diesem System laufen nur Shell-Skripte, keine Skripte für %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Restart Dock</source>
        <comment>Script template name</comment>
        <translation>Dock neu starten</translation>
    </message>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Aktuellen Pfad kopieren</translation>
    </message>
    <message>
        <source>Clear Pasteboard</source>
        <comment>Script template name</comment>
        <translation>Zwischenablage leeren</translation>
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
    <name>velmora::ShellScriptRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>/bin/sh konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>Skript angehalten</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>Shell-Skript wurde beendet</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Shell-Skript wurde mit Status %1 beendet</translation>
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
    <name>velmora::StartupFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>der Speicher ist schreibgeschützt; die Änderung wird nicht behalten</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>Unbekannte Eingabequelle</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>not offered by this desktop</source>
        <translation>von dieser Arbeitsumgebung nicht angeboten</translation>
    </message>
    <message>
        <source>Empty Trash?</source>
        <translation>Papierkorb leeren?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>Möchten Sie die Objekte im Papierkorb wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>diese Arbeitsumgebung hat die Arbeitsfläche nicht gewechselt</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>die Strg-Taste konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>der Mausradschritt konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>die Strg-Taste konnte nicht losgelassen werden</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Linux-Arbeitsumgebungen haben keinen Befehl, der die anderen Programme ausblendet</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>Fensterübersicht</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>Programmfenster</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>Programmstarter</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>Schnelleinstellungen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>Fenstergruppierung</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>Andere Programme ausblenden</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>Neues Dateimanager-Fenster</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>Bildschirmfoto → Datei</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>Bildschirmfoto → Zwischenablage</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>Bildschirmfoto-Optionen</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>Zur linken Arbeitsfläche wechseln</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>Zur rechten Arbeitsfläche wechseln</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>Touchpad: Vergrößern</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>Touchpad: Verkleinern</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>Dateiort kopieren</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux hat kein AppleScript, um diese Aktion auszuführen.</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>Sein Tastenkürzel braucht die Fn-Taste, die Linux-Tastaturen nie senden.</translation>
    </message>
    <message>
        <source>Mission Control</source>
        <translation>Mission Control</translation>
    </message>
    <message>
        <source>App Exposé</source>
        <translation>App Exposé</translation>
    </message>
    <message>
        <source>Launchpad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Schreibtisch anzeigen</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Kontrollzentrum</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>Mitteilungszentrale</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Dunkelmodus umschalten</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>Stage Manager</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>Eingabequellen durchlaufen</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>App beenden</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>Programm ausblenden</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Andere ausblenden</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>Neues Finder-Fenster</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>Bildschirm → Datei</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>Bildschirm → Zwischenablage</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>Auswahl → Datei</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>Auswahl → Zwischenablage</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>Aufnahmeoptionen</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>Zum linken Space wechseln</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>Zum rechten Space wechseln</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts scrollen</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>Trackpad: Vergrößern</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>Trackpad: Verkleinern</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>Element untersuchen</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>Neu laden ohne Cache</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Dateipfad kopieren</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Terminal hier öffnen</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Fn hat unter Linux keine Taste, daher kann ein Tastenkürzel, das sie braucht, nicht getippt werden</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>In dieser Sitzung wurde kein Dienst für Tastaturbelegungen gefunden.</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>Diese Wayland-Arbeitsumgebung bietet keine Quelle an: Regeln pro Anwendung verwenden die globalen.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>Verfolgt über: %1.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>Nicht verfügbar: %1. Regeln pro Anwendung verwenden die globalen.</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>der Compositor hat die Fensterliste zurückgezogen</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>der Compositor hat die Fensterliste beendet</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>wlroots-Protokoll „foreign-toplevel“</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>die Verbindung zum Compositor ist abgebrochen (%1)</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>der Compositor hat Unlesbares gesendet</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>keine X-Anzeige (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>die X-Anzeige „%1“ kann nicht geöffnet werden</translation>
    </message>
</context>
</TS>
