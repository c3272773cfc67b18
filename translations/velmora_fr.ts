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
        <translation>Fonctions système</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>Apps et fenêtres</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>Édition de documents</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>Actions du gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>Capture d’écran et enregistrement</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>Onglets et navigation</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>Gestes et défilement</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>Échec de l’exécution du script : %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>App introuvable</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>L’app au premier plan n’est pas un navigateur</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>Action non valide</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>Source de saisie introuvable</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>Données d’action non valides</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>Non effectuée : %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>Changer de source de saisie</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Ouvrir une application</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Coller du texte</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Contrôle multimédia</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Fonction système</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Script personnalisé</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Maintien d’une touche de modification</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Raccourcis Apple</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Changer le mode de la molette</translation>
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
        <translation>Impossible de lire les données car elles ne sont pas au bon format.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>Ce bureau n’a aucun réglage de jeu de couleurs que ce programme puisse modifier.</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>Le bureau n’indique pas s’il est en mode sombre.</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>Le jeu de couleurs n’a pas été modifié : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>Aucun gestionnaire de connexion (logind) ne peut verrouiller la session.</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind n’a pas verrouillé la session</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>Ce bureau n’offre aucune vue d’ensemble des fenêtres aux autres programmes.</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>Ce bureau n’offre aux autres programmes aucune vue d’ensemble des fenêtres d’une application.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>Ce bureau n’offre aucun lanceur d’applications aux autres programmes.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>Ce bureau n’offre aux autres programmes aucun moyen d’afficher le bureau.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell n’a pas affiché les applications</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma n’a pas ouvert son lanceur</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>La vue d’ensemble de GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell n’indique pas si sa vue d’ensemble est ouverte.</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>Les raccourcis de KWin</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin n’offre aucune commande « %1 ».</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>Le portail du bureau n’offre que des captures d’écran, pas d’options de capture.</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Les bureaux Linux n’ont aucun mode de regroupement des fenêtres à activer.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>%n élément n’a pas pu être supprimé de la corbeille.</numerusform>
            <numerusform>%n éléments n’ont pas pu être supprimés de la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>Aucun presse-papiers ne peut recevoir la capture d’écran.</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>Aucun portail du bureau ne peut prendre de captures d’écran.</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>Le portail du bureau n’a pris aucune capture d’écran</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>Le portail du bureau n’a renvoyé aucune demande de capture d’écran</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>Ce bureau n’offre pas cette commande.</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>Le gestionnaire de fenêtres ne propose pas d’afficher le bureau.</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>Le serveur X a refusé la demande d’affichage du bureau.</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsExportService</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Could not create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>Impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>Aucun nom de fichier libre pour %1</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>Le dossier Téléchargements n’est pas disponible</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>Impossible de créer l’archive de diagnostic</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>Impossible de créer l’archive de diagnostic : %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>le fichier est plus grand que ce que ce système permet</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Réponse du serveur avec le code HTTP %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Requête incorrecte : %1</translation>
    </message>
    <message>
        <source>Server not reachable</source>
        <translation>Serveur injoignable</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>L’adresse du service hébergé n’est pas définie (réglage « harbex.api.baseURL »)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>L’adresse du service hébergé doit être une URL https (réglage « harbex.api.baseURL »)</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>pas une session X11</translation>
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
        <translation>GNOME Shell ne laisse aucun autre programme choisir la source de saisie.</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>l’extension GNOME Shell de Velmora n’est pas installée ou pas activée</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>aucun bus de session</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>l’extension GNOME Shell de Velmora a été désactivée ou GNOME Shell a redémarré</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>l’extension GNOME Shell de Velmora n’a pas répondu : %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>le service portant le nom de l’extension GNOME Shell de Velmora a répondu avec d’autres types</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>extension GNOME Shell de Velmora</translation>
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
        <translation>/dev/uinput n’est pas accessible en écriture (touches synthétiques et saisie de souris transmise)</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>les nœuds d’événements de souris %1 ne sont pas lisibles</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches dans cette session Wayland : %1. Pour l’autoriser, exécutez « %2 » dans le dossier source de Velmora, puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches dans cette session X11 (%1) : %2. Pour l’autoriser, exécutez « %3 » dans le dossier source de Velmora, puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches sans session graphique : %1. Pour l’autoriser, exécutez « %2 » dans le dossier source de Velmora, puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora reads the mouse through X11</source>
        <translation>Velmora lit la souris via X11</translation>
    </message>
    <message>
        <source>Mouse buttons are seen only over X11 windows, because %1. To read mice directly, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Les boutons de la souris ne sont vus qu’au-dessus des fenêtres X11, car %1. Pour lire les souris directement, exécutez « %2 » dans le dossier source de Velmora, puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Les gestes de souris et les raccourcis de Velmora sont désactivés</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>aucun bus de session</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin a quitté le bus de session</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin n’est pas sur le bus de session</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>le script KWin n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin n’a pas chargé le script : %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin a refusé le script</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin n’a pas démarré le script : %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>script KWin</translation>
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
        <translation>l’affichage X « %1 » n’a pas l’extension XTest</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>l’affichage X « %1 » n’a pas l’extension XInput 2.2 ou plus récente (événements bruts des boutons de souris)</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Couper/rétablir le son</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>bouton %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>Cette configuration nécessite une version plus récente de Velmora.</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>Impossible d’enregistrer la configuration importée : %1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>vitesse du pointeur %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>bouton %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>les scripts, raccourcis et applications du fichier n’ont pas été confirmés</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigTransfer</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>pas un texte</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>pas un entier</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>pas une liste</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>pas un booléen</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>pas un nombre fini</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>pas du JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1 n’est pas une version de ce format</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>pas une date</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>le fichier est trop volumineux pour être une configuration de souris (plus de 1 Mio)</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>pas un fichier ordinaire (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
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
        <translation>Ouvrir %1</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>Coller « %1 »</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Raccourci Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>Erreur du serveur (HTTP %1, code %2)</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>Le service n’est pas encore prêt</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>Réponse non valide du service</translation>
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
        <translation>Délai du script dépassé après %1 s</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>Script annulé</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>AppleScript n’est pas disponible sur ce système</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>Seuls les scripts shell s’exécutent sur ce système, pas les scripts pour %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Restart Dock</source>
        <comment>Script template name</comment>
        <translation>Redémarrer le Dock</translation>
    </message>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Copier le chemin actuel</translation>
    </message>
    <message>
        <source>Clear Pasteboard</source>
        <comment>Script template name</comment>
        <translation>Vider le presse-papiers</translation>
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
        <translation>Impossible de démarrer /bin/sh : %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>Script arrêté</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>Le script shell a été tué</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Le script shell s’est terminé avec le statut %1</translation>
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
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>le stockage est en lecture seule ; la modification n’est pas conservée</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>Source de saisie inconnue</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Passer à %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>not offered by this desktop</source>
        <translation>non proposé par ce bureau</translation>
    </message>
    <message>
        <source>Empty Trash?</source>
        <translation>Vider la corbeille ?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>Voulez-vous vraiment effacer définitivement les éléments de la corbeille ?</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>ce bureau n’a pas changé d’espace de travail</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>la touche Ctrl n’a pas pu être envoyée</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>le cran de molette n’a pas pu être envoyé</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>la touche Ctrl n’a pas pu être relâchée</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Les bureaux Linux n’ont aucune commande pour masquer les autres applications</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>Vue d’ensemble des fenêtres</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>Fenêtres de l’application</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>Lanceur d’applications</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>Réglages rapides</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>Regroupement des fenêtres</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Quitter l’application</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>Masquer les autres applications</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>Nouvelle fenêtre du gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>Capture d’écran → Fichier</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>Capture d’écran → Presse-papiers</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>Options de capture d’écran</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>Espace de travail de gauche</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>Espace de travail de droite</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>Pavé tactile : zoom avant</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>Pavé tactile : zoom arrière</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>Copier l’emplacement du fichier</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux n’a pas d’AppleScript pour effectuer cette action.</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>Son raccourci nécessite la touche Fn, que les claviers sous Linux n’envoient jamais.</translation>
    </message>
    <message>
        <source>Mission Control</source>
        <translation>Mission Control</translation>
    </message>
    <message>
        <source>App Exposé</source>
        <translation>Exposé d’app</translation>
    </message>
    <message>
        <source>Launchpad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Centre de contrôle</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>Centre de notifications</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Activer/désactiver le mode sombre</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouiller l’écran</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>Stage Manager</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>Parcourir les sources de saisie</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Réduire la fenêtre</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Quitter l’app</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>Masquer l’application</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Masquer les autres</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Activer/désactiver le plein écran</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>Nouvelle fenêtre Finder</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>Écran → Fichier</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>Écran → Presse-papiers</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>Sélection → Fichier</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>Sélection → Presse-papiers</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>Options de capture</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>Space de gauche</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>Space de droite</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>Trackpad : zoom avant</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>Trackpad : zoom arrière</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>Inspecter l’élément</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>Actualisation forcée</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copier le chemin du fichier</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Ouvrir un terminal ici</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Fn n’a pas de touche sous Linux ; un raccourci qui en a besoin ne peut donc pas être tapé</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>Aucun service de dispositions de clavier n’a été trouvé dans cette session.</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>Ce bureau Wayland n’offre aucune source : les règles par application utilisent les règles globales.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>Suivie par : %1.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>Indisponible : %1. Les règles par application utilisent les règles globales.</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>le compositeur a retiré la liste des fenêtres</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>le compositeur a mis fin à la liste des fenêtres</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>protocole foreign-toplevel de wlroots</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>la connexion au compositeur a été rompue (%1)</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>le compositeur a envoyé des données illisibles</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>aucun affichage X (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossible d’ouvrir l’affichage X « %1 »</translation>
    </message>
</context>
</TS>
