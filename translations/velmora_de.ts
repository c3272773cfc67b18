<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>leertaste</translation>
    </message>
</context>
<context>
    <name>KeyNotation</name>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation>Num Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Num 0</source>
        <translation>Num 0</translation>
    </message>
    <message>
        <source>Num 1</source>
        <translation>Num 1</translation>
    </message>
    <message>
        <source>Num 2</source>
        <translation>Num 2</translation>
    </message>
    <message>
        <source>Num 3</source>
        <translation>Num 3</translation>
    </message>
    <message>
        <source>Num 4</source>
        <translation>Num 4</translation>
    </message>
    <message>
        <source>Num 5</source>
        <translation>Num 5</translation>
    </message>
    <message>
        <source>Num 6</source>
        <translation>Num 6</translation>
    </message>
    <message>
        <source>Num 7</source>
        <translation>Num 7</translation>
    </message>
    <message>
        <source>Num 8</source>
        <translation>Num 8</translation>
    </message>
    <message>
        <source>Num 9</source>
        <translation>Num 9</translation>
    </message>
    <message>
        <source>Num .</source>
        <translation>Num .</translation>
    </message>
    <message>
        <source>Num /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Num =</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>Num -</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Num *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Num +</source>
        <translation>Num +</translation>
    </message>
</context>
<context>
    <name>ModifierKey</name>
    <message>
        <source>Super</source>
        <comment>Key label of the Command modifier</comment>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <comment>Key label of the Option modifier</comment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <comment>Key label of the Control modifier</comment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <comment>Key label of the Shift modifier</comment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Fn</source>
        <comment>Key label of the Function modifier</comment>
        <translation>Fn</translation>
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
        <translation>Anwendungen &amp; Fenster</translation>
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
        <translation>Anwendung nicht gefunden</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>Die Anwendung im Vordergrund ist kein Browser</translation>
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
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Velmora-Aktionsrückmeldung</translation>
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
        <translation>Anwendung öffnen</translation>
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
        <translation>Modifikatortaste halten</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Mausradmodus umschalten</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Kurzbefehle-Werkzeug</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora ist bereit</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>Alle nötigen Zugriffe sind vorhanden</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Von Ihnen pausiert</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>Die eingerichteten Aktionen sind pausiert. Mit „Programmsteuerung“ fortsetzen</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>Handlungsbedarf</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora fehlt ein Zugriff: Unter Berechtigungen steht der Schritt, der ihn gibt</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>Anwendungsregel bearbeiten</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>Neue Anwendungsregel</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>Anwendung → Eingabequelle</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>Für diese Anwendung gibt es bereits eine Regel</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>Status, Aktivität und Konfiguration</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>ERFORDERT AUFMERKSAMKEIT</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>DIESE SITZUNG</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>Wechsel in dieser Sitzung</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>KONFIGURATION</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>Eingabequellen-Regeln</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>Verbundene Mäuse</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>So erlauben Sie das Senden von Tasten und Scrollen</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>So erlauben Sie das Lesen der Mäuse</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>Anwendung wählen…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Keine Anwendungen gefunden</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>Qyro konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>Velmora kann in dieser Sitzung nicht tippen.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora kann noch nicht in andere Anwendungen tippen: Erlauben Sie die Eingabe unter „Berechtigungen“.</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>der Tastendruck zum Einfügen konnte nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>Nach oben ziehen</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>Nach unten ziehen</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>Nach links ziehen</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>Nach rechts ziehen</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>Langes Drücken</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Modifikatortaste halten</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>Beim Loslassen auslösen</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>Beim Ziehen einmal auslösen</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>Beim Ziehen wiederholt auslösen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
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
        <translation>Feste Geste</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>Aktion auswählen…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Anwendung öffnen</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Mausradmodus umschalten</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Eigenes Skript</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>Die Anwendung verarbeitet diese Taste selbst</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>Auslösezeitpunkt</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Mediensteuerung</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Auf diesem Desktop nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>Vorhandene Gesten ersetzen?</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>„Modifikatortaste halten“ belegt die Taste allein. Beim Speichern werden ihre anderen Gesten entfernt.</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>Beim Speichern dieser Geste wird die vorhandene Aktion „Modifikatortaste halten“ entfernt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Kurzbefehle-Werkzeug</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>Skripte sind mächtig</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>Nicht vertrauenswürdige Skripte können Ihrem System schaden.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>Systemsteuerung</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>z. B. Hell-/Dunkelmodus umschalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SKRIPT</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>Dieser Sitzung fehlen die Werkzeuge, die die Vorlagen verwenden (xclip, xdotool, wl-copy oder die Leiste des Desktops).</translation>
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
        <translation>Dieser Desktop hat keine Farbschema-Einstellung, die dieses Programm ändern kann.</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>Der Desktop gibt nicht an, ob er im dunklen Modus ist.</translation>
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
        <translation>Dieser Desktop bietet anderen Programmen keine Fensterübersicht an.</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>Dieser Desktop bietet anderen Programmen keine Übersicht über die Fenster einer Anwendung an.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>Dieser Desktop bietet anderen Programmen keinen Anwendungsstarter an.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>Dieser Desktop bietet anderen Programmen keine Möglichkeit, den Desktop anzuzeigen.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell hat die Anwendungen nicht angezeigt</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma hat seinen Anwendungsstarter nicht geöffnet</translation>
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
        <translation>Die Tastenkürzel von KWin</translation>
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
        <translation>Linux-Desktops haben keinen Fenstergruppierungsmodus, der umgeschaltet werden könnte.</translation>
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
        <translation>Dieser Desktop bietet diesen Befehl nicht an.</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>Der Fenstermanager bietet nicht an, den Desktop anzuzeigen.</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>Der X-Server hat die Anfrage zum Anzeigen des Desktops abgelehnt.</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>zugeordnet</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>nicht zugeordnet</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>Die Live-Aufzeichnung der Eingaben läuft nur, solange dieser Bereich geöffnet ist.</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>Exporte enthalten Anwendungs- und Geräteprotokolle. Sie enthalten niemals den Text, den Sie eingeben, oder die Websites, die Sie besuchen.</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Diagnosezentrum</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>Live-Eingaben und Gerätestatus</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>Eingabeereignisse in Echtzeit</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>Noch keine Ereignisse</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>Keine verbundenen Geräte</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>wpid-Scan beim Export</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>Geräte werden gesucht…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>Dateien werden geschrieben…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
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
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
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
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Serverantwort mit HTTP-Code %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Ungültige Anfrage: %1</translation>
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
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
<context>
    <name>velmora::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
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
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>Start und Verhalten</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Legen Sie fest, wie sich Velmora verhält</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>Systemzugriff</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Prüfen Sie die Systemzugriffe, die Velmora braucht</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>Version und Rechtliches</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>Version, Produktangaben und rechtliche Dokumente</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>Hilfe und Diagnose</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>Hilfe erhalten oder Diagnosedaten sammeln</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>Bitte beschreiben Sie, was passiert ist:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>Verhalten, Berechtigungen, Info und Support</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Diagnosezentrum</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>Letzte Eingabe- und Aktionsereignisse</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>In dieser Version noch nicht verfügbar</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>PROGRAMMSTEUERUNG</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Velmora aktivieren</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Eingerichtete Aktionen pausieren, ohne Velmora zu beenden</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>START &amp; SICHTBARKEIT</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>Velmora nach der Anmeldung automatisch starten</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Symbol im Infobereich zeigen</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>Wenn ausgeblendet: Starten Sie Velmora erneut (über das Anwendungsmenü oder ein Terminal), um dieses Fenster zu öffnen und das Symbol zurückzuholen. Velmora läuft weiter.</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>VERHALTEN</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>Automatisch nach stabilen Updates suchen</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>Aktionsrückmeldung zeigen</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>Tastatur- und Mausaktionen kurz auf dem Bildschirm bestätigen</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Programmsprache</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>Starten Sie Velmora neu, um die Sprache zu wechseln</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>Anwendung im Vordergrund</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>Symbol im Infobereich ausblenden?</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora läuft weiter. Starten Sie Velmora erneut (über das Anwendungsmenü oder ein Terminal), um dieses Fenster zu öffnen und das Symbol zurückzuholen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>Mit ❤️ für Power-User gemacht</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUKT</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>Veröffentlichungskanal</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>Stabile Versionen mit automatischen Updates</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>Systemkompatibilität</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Linux-Desktops mit Wayland oder X11</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>RECHTLICHES</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>Nutzungsvertrag</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Bedingungen für die Nutzung von Velmora</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Qyro-Servicebedingungen</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Zusätzliche Bedingungen für Qyro</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Wie Velmora mit Ihren Daten umgeht</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>Anleitungen zu Einrichtung und Funktionen</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>E-Mail-Support</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>Mit Systemdaten</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>Neuigkeiten und direkter Kontakt</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>QR-Code des Supports scannen</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>Letzte Eingabe- und Aktionsereignisse ansehen</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>Tasten und Scrollen senden</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>Mäuse lesen</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>Damit kann Velmora Tastenkürzel, Scrollen und Fensteraktionen ausführen.</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>So erlauben Sie es</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>Damit erkennt Velmora Maustasten und Gesten.</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>Stabile Versionen, aktualisiert mit den Paketen Ihres Systems</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora kann nicht bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora startet weiterhin bei der Anmeldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation>Das Tastenkürzel ist bereits vom Menüpunkt „%1“ belegt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>Das Tastenkürzel gehört zu den Tastenkürzeln des Systems.</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>Die meisten System-Tastenkürzel lassen sich in den Tastatureinstellungen des Desktops ändern.</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>Trotzdem verwenden</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>Das Tastenkürzel %1 konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>Ein anderes Programm belegt es.</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>Dieser Desktop bietet Programmen keine globalen Tastenkürzel an.</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>Das System akzeptiert es nicht.</translation>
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
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>Die Erweiterung Velmora Focus einschalten</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>Regeln pro Anwendung brauchen unter GNOME die Erweiterung Velmora Focus. Schalten Sie sie in „Erweiterungen“ ein und melden Sie sich dann ab und wieder an. Wenn sie dort nicht aufgeführt ist, führen Sie /usr/share/velmora/gnome-shell-extension/install aus.</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Ermöglicht Mausgesten, sanftes Scrollen, Zeigergeschwindigkeit und Eingaberegeln pro Website.</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Erkennt die Seitentasten der Maus und verwaltet HID-Geräte.</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora ist startklar.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Noch ein Neustart nötig</translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>Eigene · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>SYSTEMAKTIONEN</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>EIGENE AKTIONEN</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>Noch keine eigenen Aktionen</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>Erstellen Sie eine Aktion mit Ihrer eigenen Anweisung.</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>ÜBERSETZUNG</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>Ausgangssprache</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Zusammenfassen auf</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>SICHTBARKEIT</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>An Schnellaktionen anheften</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>ERSCHEINT IN</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>Angeheftete Aktionen erscheinen hier.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anweisung</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>Zielsprache (optional)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>Aktion löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>„%1“ wird aus den Schnellaktionen und allen Zuweisungen entfernt.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>Keine Aktivität entspricht diesem Filter</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>Wählen Sie einen anderen Filter, um Aktivitäten zu sehen.</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>Keine Aktivität in den letzten 7 Tagen</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>Ausgeführte Aktionen erscheinen hier – ohne Eingabe- oder Ergebnistext.</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>Noch nichts zusammenzufassen. Sobald Sie Aktionen ausführen, erscheinen hier die Zahlen der abgeschlossenen, fehlgeschlagenen und abgebrochenen Aktionen.</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>LETZTE 7 TAGE</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>Verbrauchte Punkte</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>DATENSCHUTZ</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>Die Aktivität speichert 7 Tage lang Metadaten auf diesem Computer, niemals Eingabe- oder Ergebnistext.</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>Aktivität löschen</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>SO FUNKTIONIERT ES</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>DIENST</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Nicht erteilt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>AKTIVITÄT</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>Eigene API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>ANBIETER</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>Qyro-Status aktualisieren</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>VERBINDUNG</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>GUTHABEN</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>Punkt verfügbar</numerusform>
            <numerusform>Punkte verfügbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>Eingabe / 1K Token</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>Ausgabe / 1K Token</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>Velmora wählt das Modell aus. Ihr Guthaben gilt auf allen Geräten.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>Alle Anwendungen zeigen das Auswahlmenü.</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>Ausgeschlossene Anwendung entfernen</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>AUSGESCHLOSSENE ANWENDUNGEN</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>Auswahlmenü</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>Neben markiertem Text anzeigen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>Aktionsanzeige</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>Die Auswahl wird über die Barrierefreiheit oder die primäre Auswahl gelesen – ohne Kopieren und ohne Zwischenablageverlauf.</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Browserzugriff</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>Browserauswahl lesen</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Unter Linux lässt sich die Auswahl von Browsern nicht per Skript auslesen.</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>TEXTÜBERTRAGUNG</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>Einwilligung widerrufen</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>Textübertragung erlauben</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Gesendet an</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>Ihr eingerichteter Endpunkt</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI und sein Modellanbieter</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>Text wird nur gesendet, wenn Sie eine Aktion ausführen.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>Aktionen testen und Status prüfen</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>Integrierte und eigene Aktionen</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>Anbieter, Auswahlmenü und Datenschutz</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Prüfen Sie die Textübertragung vor Ihrer ersten Anfrage.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Richten Sie unter „Dienst“ einen sicheren Endpunkt, ein Modell und einen API-Schlüssel ein.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 Punkte · %2 Aktionen in 7 Tagen</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>Prüfung erforderlich</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Einrichtung erforderlich</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Nicht zutreffend</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>Keine letzten Aktionen</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>Ihre letzte Anfrage erscheint hier.</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>Neue Aktion</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integriert</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>KI auf markierten Text in jeder Anwendung anwenden.</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ARBEITSBEREICH</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>Schnelltest</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>Testen Sie eine Aktion, bevor Sie sie in anderen Anwendungen verwenden.</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>Aktion, Dienst und Aktivität</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>Auswahl &amp; Datenschutz</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>Aktivitätsmetadaten</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Qyro-Aktivität löschen?</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>Dadurch werden alle Aktivitätseinträge von diesem Computer entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Bestätigung ausstehend</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 Punkt</numerusform>
            <numerusform>%1 Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>Velmora AI ist in dieser Installation nicht eingerichtet: Es gibt keine Dienstadresse. Verbinden Sie stattdessen einen eigenen OpenAI-kompatiblen Endpunkt.</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>Eigenen Endpunkt verwenden</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>In dieser Installation nicht eingerichtet. Verwenden Sie unter „Dienst“ Ihren eigenen Endpunkt.</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>Zum Umsortieren ziehen oder Alt+Nach-oben und Alt+Nach-unten drücken</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus läuft, gibt aber weder die in seinen Einstellungen eingerichteten Engines noch seine aktiven Engines an.</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>Maus hierher bewegen und Tasten drücken</translation>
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
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Die Mausgesten und Tastenkürzel von Velmora sind aus</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora kann in dieser Wayland-Sitzung keine Mäuse lesen und keine Tasten senden: %1. Seine udev-Regeln sind installiert: Melden Sie sich ab und wieder an, dann gelten sie.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora kann in dieser X11-Sitzung (%1) keine Mäuse lesen und keine Tasten senden: %2. Seine udev-Regeln sind installiert: Melden Sie sich ab und wieder an, dann gelten sie.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora kann ohne grafische Sitzung keine Mäuse lesen und keine Tasten senden: %1. Seine udev-Regeln sind installiert: Melden Sie sich ab und wieder an, dann gelten sie.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora kann Ihre Mäuse nicht direkt lesen: Der Kernel dieses Systems bietet kein uinput-Gerät. Laden Sie sein Modul mit „sudo modprobe uinput“ und starten Sie Velmora dann erneut.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora kann Ihre Mäuse nicht direkt lesen: Seine Zugriffsregeln sind nicht installiert. Führen Sie „%1“ im Quellordner von Velmora aus, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora kann Ihre Mäuse noch nicht direkt lesen: Seine Zugriffsregeln sind installiert und gelten ab der nächsten Anmeldung. Melden Sie sich ab und wieder an.</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>Mauszugriff erforderlich</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>Maustasten wirken nur über Fenstern dieser X11-Sitzung, und sanftes Scrollen ist aus.</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>Es ist keine Maus angeschlossen. Schließen Sie eine Maus an, um sie mit Velmora zu verwenden.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>Quelleneinstellungen</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>Globales Umschaltverhalten</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>UMSCHALTEN</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Automatisch umschalten</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>Standardquelle</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>BERECHTIGUNGEN</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceShortcutInspector</name>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Eingabequelle</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>Das Tastenkürzel schaltet direkt zu dieser Quelle. Es blättert nicht durch die Liste der Eingabequellen des Systems.</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>Dieses Tastenkürzel wird bereits verwendet</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>Tastenkürzel für Eingabequelle</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>Das Tastenkürzel existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n Tastenkürzel</numerusform>
            <numerusform>%n Tastenkürzel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n Regel</numerusform>
            <numerusform>%n Regeln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1: zu %2 gewechselt</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>Zu %1 gewechselt</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>Website-Regel · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>Anwendungsregel · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>Standardquelle</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Eingabequellen</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>Automatisch umschalten per Tastenkürzel, Anwendung oder Website.</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>KONFIGURIEREN</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>Automatisches Umschalten aus</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>Automatisches Umschalten an</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>Automatisches Umschalten pausiert</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n Regel</numerusform>
            <numerusform>%n Regeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n Quelle</numerusform>
            <numerusform>%n Quellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>Automatisches Umschalten nicht verfügbar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>INSTALLIERTE EINGABEQUELLEN</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>Keine Eingabequellen installiert</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>LETZTE AKTIVITÄT</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>In dieser Sitzung noch kein automatisches Umschalten</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>Direkt zu dieser Eingabequelle wechseln</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>Die Eingabequelle der Regel ist nicht installiert.</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>Anwendungsregel hinzufügen</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>Keine Anwendungsregeln</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>Web-Regel hinzufügen</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>Keine Web-Regeln</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>Website-Regeln brauchen die Barrierefreiheit, um die Adresse im Browser zu lesen.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>Anwendungsregeln</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>Web-Regeln</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>Quellen und Status</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>Direkt umschalten</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>Wenn eine Anwendung aktiv ist</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>Für passende Domains</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>Installierte Eingabequellen und aktueller Zustand</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>Direkt per Tastatur umschalten</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>Eine Quelle je Anwendung wählen</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>Eine Quelle je Website wählen</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>Sondertaste: %1</translation>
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
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>Der Desktop verwendet diese Tastenkombination bereits</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>Der Desktop akzeptiert diese Tastenkombination nicht</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>Dieser Desktop bietet Programmen keine globalen Tastenkürzel</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>Der Desktop hat die globalen Tastenkürzel von Velmora abgelehnt</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>Tastenkürzel drücken</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkürzel aufnehmen</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>Klicken, dann Tastenkombination drücken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>Alle Tastenkürzel</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>Medien &amp; System</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>Anwendungen &amp; Inhalte</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisierung</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>Alle eingerichteten Aktionen</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>Wiedergabe und Desktop</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>Öffnen, einfügen und ausführen</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>Skripte und Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>Neues Tastenkürzel</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>Aktion → Tastenkürzel</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>Aktionstyp</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>Aktion testen</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Bereits verwendet von %1</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>einer anderen Aktion</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>Das Tastenkürzel ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>Das Tastenkürzel wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>Das Tastenkürzel wurde nicht gelöscht: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>Tastenkürzel-Übersicht</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>Tastaturstatus und Berechtigungen</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>TASTATUREINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Globale Tastenkürzel</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Velmora fortsetzen</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>BERECHTIGUNGEN</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>TASTENKÜRZEL-KONFLIKTE</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>Unbekannte Aktion</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>Tastenkürzel-Konflikt</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>Sondertaste: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>Weisen Sie Ihren Lieblingsaktionen Tastenkürzel zu.</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n Tastenkürzel aktiv</numerusform>
            <numerusform>%n Tastenkürzel aktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>Tastenkürzel pausiert</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>Globale Tastenkürzel bereit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>Aktionen und Tastenkürzel</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Tastenkürzel hinzufügen</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>Keine Tastenkürzel in dieser Kategorie</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>SONSTIGE</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>Tastenkürzel nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>Bitte starten Sie die Anwendung neu, damit die neue Sprache wirksam wird.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>Später</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>Jetzt neu starten</translation>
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
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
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
        <source>Mute</source>
        <translation>Stumm</translation>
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
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>Steuerungsart</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>Alle Mediensteuerungen wurden bereits hinzugefügt</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>Seitentaste 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>Seitentaste 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>Seitentaste 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>Seitentaste 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>Scrollmodus</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Daumen</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>Zusatz 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Zusatz 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>Zusatz 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>Zusatz 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>Zusatz 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>Rad nach links neigen</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>Rad nach rechts neigen</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>Taste %1</translation>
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
        <translation>die Skripte, Tastenkürzel und Anwendungen der Datei wurden nicht bestätigt</translation>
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
        <translation>GLOBAL</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>JE ANWENDUNG</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>GEERBT</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>Eine beliebige Modifikatortaste (%1) gedrückt halten, um ohne Glättung zu scrollen</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>SANFTES SCROLLEN</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>Mindestschritt</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>Geschwindigkeitsfaktor</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>SCROLLEN GLOBAL</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>Vertikal umkehren</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>Horizontal umkehren</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>Klicken Sie probeweise mit den Maustasten</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Ereignisse löschen</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Gesten testen</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Wartet auf Eingaben…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>Maustaste gedrückt</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>Maustaste losgelassen</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>Wischen</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>Taste %1 %2 %3 px</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>Langes Drücken</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>Entprellfilter</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>Horizontales Scrollen</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n Ereignis</numerusform>
            <numerusform>%n Ereignisse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>Keine passenden Herstellerprofile</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>Modell auswählen</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Modell wählen</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>Erkennung beenden und Ergebnis übernehmen</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>Anhand der Tasten erkennen</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Erkannt</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>Maus erkennen</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>Drücken Sie eine beliebige Taste der Maus</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>Wartet auf Tastendrücke…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>Abgeschlossen – Belegung übernommen</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>Abgeschlossen – nichts erkannt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>Zeit abgelaufen – erkannte Tasten behalten</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>Zeit abgelaufen – keine Taste gedrückt</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>Dieselbe Maus</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>Dasselbe Modell</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>Gleicher Hersteller, anderes Modell: Tasten, die dieser Maus fehlen, werden übersprungen</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>Maus eines anderen Herstellers: Tasten, die dieser Maus fehlen, werden übersprungen</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>Die Tasten dieser Maus sind unbekannt: Alles wird angeboten</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>Mauskonfiguration importieren</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 nach %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>Übernommen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>Diese Aktionen führen Skripte, Tastenkürzel oder Programme aus:</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>Ich vertraue dieser Datei; diese Aktionen zulassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gesten</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>Gesten je Anwendung</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>Scrollen je Anwendung</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>Tastenpositionen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1 (ungültige Aktion)</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1 (außerhalb des Bereichs)</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1 (Taste nicht vorhanden)</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>sanftes Scrollen ist nicht Teil dieses Programms.</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>diese Sitzung erlaubt keinem Programm eine eigene Geschwindigkeit pro Maus.</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>Dieses System hat kein Kurzbefehle-Werkzeug (%1).</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>Velmora kann das Mausrad erst zurückhalten, um es zu glätten oder umzukehren, wenn es Ihre Mäuse direkt liest.</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>Diese Maus ist noch nicht eingerichtet – klicken, um ihre Tasten zu erkennen</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>Zuordnung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>Der Speicher hat die Änderung abgelehnt; die bisherige Zuordnung bleibt erhalten. Details stehen im Protokoll.</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>Keine Maus angeschlossen</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>Schließen Sie eine Maus an, um sie einzurichten</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>Tasten, Gesten und Zeiger</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>GERÄTE</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>KONFIGURATION</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Gesten testen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>GEFAHRENZONE</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>Alle Konfigurationen löschen</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>Mauszuordnungen</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>Gesten und Aktionen</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>Maustaste auswählen</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>Wählen Sie eine Markierung in der Geräteansicht, um alle verfügbaren Gesten zu sehen.</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>Die gespeicherten Zuordnungen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Geltungsbereich</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>Durchreichen</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>Je Anwendung</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>Von Global übernommen</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>Ursprüngliches Tastenverhalten</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>TASTENDRUCK</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>ZIEHEN IN EINE RICHTUNG</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>Zeiger &amp; Scrollen</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · Sofort wirksam</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>AKTIONEN</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>Einstellung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>Der Speicher hat die Änderung abgelehnt; Details stehen im Protokoll.</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>Aktion entfernen</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>Tastendruck</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>%1 klicken</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>Kombinierte Geste hinzufügen</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>KOMBINIERT</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>%1 halten + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>Keine kombinierten Gesten. Halten Sie diese Taste gedrückt und scrollen oder klicken Sie eine andere Taste, um eine hinzuzufügen.</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>Kombinierte Geste</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>Neue kombinierte Geste</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>Bedingung + Auslöser → Aktion</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>Feste Geste</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>Beim Halten von</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Dann</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>Modellzuordnung aufheben</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>Maustasten erkennen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>Ungültige Konfigurationsdatei</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>Dies ist keine Mauskonfiguration, die dieses Programm lesen kann (%1).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>Das Zielgerät hat sich geändert. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>Alle Tastenkonfigurationen für %1 löschen?</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>Globale Zuordnungen, Gesten je Anwendung, Durchreichen und kombinierte Zuordnungen dieses Geräts werden entfernt. Zeigergeschwindigkeit, DPI und Scroll-Einstellungen bleiben erhalten. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>Konfigurationen konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>Der Speicher hat die Änderung abgelehnt; nichts wurde entfernt.</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Rad nach oben</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Rad nach unten</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>Rad nach links</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>Rad nach rechts</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>Andere Taste klicken</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>Die Anwendung verarbeitet diese Taste selbst</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>Taste auswählen</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>%n Element übernommen.</numerusform>
            <numerusform>%n Elemente übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora kann die Mäuse nicht lesen</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importiere…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Erkennt die Seitentasten der Maus und verwaltet HID-Geräte.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Noch ein Neustart nötig</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Willkommen zurück</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Willkommen bei Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora ist startklar.</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Ermöglicht Mausgesten, sanftes Scrollen, Zeigergeschwindigkeit und Eingaberegeln pro Website.</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora einrichten</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Schritt %1 von 3</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>Lesen der Mäuse erlauben</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Velmora darf die Mäuse jetzt lesen, muss dafür aber neu gestartet werden.</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>Senden von Tasten und Scrollen erlauben</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>Velmora läuft mit eingeschränktem Zugriff, bis der Schritt unten erledigt ist.</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora liest Ihre Mäuse direkt.</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Eingeschränkter Zugriff</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora einrichten</translation>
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
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>Namen angeben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>Hilfe zu Berechtigungen</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>Zugriffe auf diesem System verwalten</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>So erteilen Sie den Zugriff</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Vom System verwaltet</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>Wenn sich der Zugriff nicht aktualisiert</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>Wenn eine neue Berechtigung nach der Rückkehr zur Anwendung noch „Erforderlich“ zeigt, beenden Sie Velmora und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. Kehren Sie hierher zurück, um den aktuellen Status zu sehen.</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora liest die Mäuse und sendet Tasten und Scrollen über die Eingabegeräte des Systems; die mitinstallierten Zugriffsregeln geben dem angemeldeten Benutzer diesen Zugriff. Velmora prüft den aktuellen Status, wenn Sie zur Anwendung zurückkehren.</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>Ihre Einstellungen konnten nicht geöffnet werden; Änderungen gelten daher nur, bis Velmora beendet wird.</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>Änderungen können gerade nicht gespeichert werden: %1. Ihre Zuordnungen funktionieren weiter wie gespeichert.</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Diese Seite ist in dieser Version noch nicht verfügbar.</translation>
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
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AKTION</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>Test leeren</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>Text zum Testen eingeben…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Anfrage abbrechen</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Quelltext bearbeiten</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>Ihr Ergebnis erscheint hier.</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>Testinhalte werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>Datennutzung</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Prüfen Sie die Textübertragung vor Ihrer ersten Anfrage.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Richten Sie unter „Dienst“ einen sicheren Endpunkt, ein Modell und einen API-Schlüssel ein.</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>Dienst prüfen</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>Dienst öffnen</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>Aktion auswählen…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown-Vorschau</translation>
    </message>
    <message>
        <source>%1 / 20,000</source>
        <extracomment>Characters typed of the 20,000 allowed.</extracomment>
        <translation>%1 / 20.000</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIClient</name>
    <message>
        <source>The reply is not a valid envelope</source>
        <translation>Die Antwort hat nicht das erwartete Format</translation>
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
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>Verbessert Lesefluss und Formulierung, behält Ihren Ton bei</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>Korrekturlesen</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>Korrigiert Grammatik, Rechtschreibung und Zeichensetzung</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Vereinfachen</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>Macht Text klarer und leichter lesbar</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Erweitern</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>Ergänzt kurzen Text um Details und Struktur</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>Übersetzt in die gewählte Sprache</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>Fasst Text in Kernpunkten zusammen</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>Die Anfrage wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>Geben Sie zuerst eine sichere Basis-URL und einen API-Schlüssel ein.</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>Der Endpunkt ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>Verbunden. Der Endpunkt hat den Schlüssel akzeptiert.</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>Der Endpunkt hat den Schlüssel abgelehnt (HTTP %1): %2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>Der Endpunkt antwortete mit HTTP %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>Der eigene Endpunkt ist nicht richtig eingerichtet</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>Qyro-Aktionen öffnen</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Anfrage abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>Auswahl durch das Ergebnis ersetzen</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>Aktion erneut ausführen</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown-Vorschau</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Quelltext bearbeiten</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>Nur ein vollständiges Ergebnis kann die Auswahl ersetzen.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>Zeitüberschreitung bei der Anfrage</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>Der Rest ist zu umfangreich zum Formatieren und wird als reiner Text angezeigt.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>Das Ersetzen der Auswahl ist hier nicht möglich.</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>Mit Ihrer Einwilligung an den Qyro-Dienst gesendet</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>Mit Ihrer Einwilligung an %1 gesendet</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>Das Ergebnis konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora kann in dieser Anwendung keinen Text ersetzen: Kopieren Sie stattdessen das Ergebnis.</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>ein Velmora-Fenster hat den Tastaturfokus</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>Die Auswahl konnte nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Velmora-Schreibassistent</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>Der Dienst hat einen Fehler gemeldet (Status %1, Code %2)</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>Der Datenstrom ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>Der Datenstrom hat eine Größenbegrenzung überschritten</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>Der Datenstrom hat ein unerwartetes Ereignis gesendet</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>Der Datenstrom gehört zu einer anderen Anfrage</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>Der Datenstrom endete, bevor das Ergebnis vollständig war</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>Stimmen Sie vor dem Senden unter „Dienst“ der Textübertragung zu.</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>Geben Sie Text ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>Der Text darf höchstens 20.000 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>Nicht genügend Punkte für diese Anfrage.</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>Zu viele Anfragen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro ist nicht verfügbar. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Richten Sie unter „Dienst“ einen sicheren Endpunkt, ein Modell und einen API-Schlüssel ein.</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>Diese Aktion ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>Eine andere Qyro-Anfrage läuft bereits.</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Wird erstellt…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>Unvollständiges Ergebnis</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Bestätigung ausstehend</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>Das Ergebnis wurde an der Längenbegrenzung abgeschnitten.</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>Der Dienst meldet: %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>Der Dienst hat den API-Schlüssel abgelehnt (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>Die Regel existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Eingabequelle</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Eingabequelle</translation>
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
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Aktuellen Pfad kopieren</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>Leiste neu starten</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>Zwischenablage leeren</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>Vorschau des Auswahlmenüs</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>Ein paar Details müssen noch geklärt werden.</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>Einige Details sind noch abzustimmen.</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>Projekt-Update</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>Hallo zusammen,</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Verbessert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>Diese Anwendung lässt Velmora ihren Text nicht ändern: Kopieren Sie stattdessen das Ergebnis.</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>der Text hat sich nach der Auswahl geändert</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>die Anwendung lässt ihren Text nicht mehr ändern</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>die Anwendung hat den Text nicht übernommen</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>Basis-URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API-Schlüssel gespeichert</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>Schlüssel speichern</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>Der API-Schlüssel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>Anfragen gehen direkt an Ihren OpenAI-kompatiblen Endpunkt. Velmora-Punkte werden nicht verwendet. Der Schlüssel wird im Schlüsselbund des Desktops (Secret Service) gespeichert.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Einrichtung erforderlich</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>Inspektor schließen</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Eingabequellen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>Abweichend</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1: Abweichend</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1: aus Global</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>Tastenkürzel laufen über das GlobalShortcuts-Portal des Desktops.</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>Dieser Desktop bietet kein GlobalShortcuts-Portal: Tastenkürzel sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>So erlauben Sie es</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>Das GlobalShortcuts-Portal des Desktops hat die Sitzung von Velmora abgelehnt: Tastenkürzel sind nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>Version %1, Build %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Velmora pausieren</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Velmora aktivieren</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1.</translation>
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
        <translation>Shell-Skript wurde zwangsweise beendet</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Shell-Skript wurde mit Status %1 beendet</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutsPickerView</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>Kurzbefehl auswählen</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>Keine Kurzbefehle gefunden</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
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
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Velmora pausieren</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Velmora fortsetzen</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Velmora öffnen</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Velmora beenden</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora (pausiert)</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>der Speicher ist schreibgeschützt; die Änderung wird nicht behalten</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>Support-Details</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>Version und Angaben zur Fehlersuche</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ANWENDUNG</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>Build-ID</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSE</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>Diagnoseexporte enthalten Anwendungs- und Geräteprotokolle, niemals aber den Text, den Sie tippen.</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>Systeminformationen kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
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
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>Systemsymbol auswählen</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>Symbole suchen oder Namen eingeben</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>Keine passenden Symbole</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>Alle Systemeinstellungen wurden bereits hinzugefügt</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>Einstellungsart</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Auf diesem Desktop nicht verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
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
        <source>not offered by this desktop</source>
        <translation>von diesem Desktop nicht angeboten</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>dieser Desktop hat die Arbeitsfläche nicht gewechselt</translation>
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
        <translation>Linux-Desktops haben keinen Befehl, der die anderen Anwendungen ausblendet</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>Fensterübersicht</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>Anwendungsfenster</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>Anwendungsstarter</translation>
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
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>Andere Anwendungen ausblenden</translation>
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
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Kontrollzentrum</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>Benachrichtigungszentrale</translation>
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
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>Anwendung ausblenden</translation>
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
        <translation>Dieser Wayland-Desktop bietet keine Quelle an: Regeln je Anwendung verwenden die globalen.</translation>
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
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>Kein QR-Code in diesem Build</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>Erreichen Sie uns über den Support per E-Mail.</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
</context>
<context>
    <name>velmora::WebRuleInspector</name>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Protocol, path and www. are removed automatically.</source>
        <translation>Protokoll, Pfad und www. werden automatisch entfernt.</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>Web-Regel bearbeiten</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>Neue Web-Regel</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>Website → Eingabequelle</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>Für diese Domain gibt es bereits eine Regel</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>Der Autostart-Eintrag konnte nicht geschrieben werden: %1.</translation>
    </message>
</context>
</TS>
