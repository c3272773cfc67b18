<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>espace</translation>
    </message>
</context>
<context>
    <name>KeyNotation</name>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation>Num Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pg préc</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pg suiv</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr num</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <comment>Key label of the Shift modifier</comment>
        <translation>Maj</translation>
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
        <translation>Fonctions système</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>Applications et fenêtres</translation>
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
        <translation>Échec de l’exécution du script&#xa0;: %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>Application introuvable</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>L’application au premier plan n’est pas un navigateur</translation>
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
        <translation>Non effectuée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Retour d’action de Velmora</translation>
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
        <translation>Maintien en modificateur</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Changer le mode de la molette</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Outil Raccourcis</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora est prêt</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>Tous les accès requis sont disponibles</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Mis en pause par vous</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>Les actions configurées sont en pause. Utilisez «&#xa0;Contrôle de l’application&#xa0;» pour reprendre</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>Action requise</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Il manque un accès à Velmora&#xa0;: la page Autorisations indique l’étape qui le donne</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>Modifier la règle d’application</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>Nouvelle règle d’application</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>Application → source de saisie</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>Cette application a déjà une règle</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>État, activité et configuration</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>À TRAITER</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>CETTE SESSION</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>Changements dans cette session</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>Règles de source de saisie</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>Souris connectées</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>Comment autoriser l’envoi de touches et de défilements</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>Comment autoriser la lecture des souris</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>Choisir une application…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d’exécution</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installées</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Aucune application trouvée</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>Impossible de charger Qyro&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>Velmora ne peut pas saisir de texte dans cette session.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora ne peut pas encore saisir dans d’autres applications&#xa0;: autorisez la saisie dans Autorisations.</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>la frappe de collage n’a pas pu être envoyée</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>Glisser vers le haut</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>Glisser vers le bas</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Maintien en modificateur</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>Au relâchement</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>Déclencher au relâchement</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>Déclencher une fois pendant le glissement</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>Déclencher en continu pendant le glissement</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Geste fixe</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>Choisir une action…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Ouvrir une application</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Changer le mode de la molette</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Script personnalisé</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>L’application gère ce bouton elle-même</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Événement principal</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>Moment du déclenchement</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>Réinitialiser</translation>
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
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Contrôle multimédia</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Indisponible sur ce bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>Remplacer les gestes existants&#xa0;?</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>«&#xa0;Maintien en modificateur&#xa0;» utilise le bouton en exclusivité. L’enregistrement supprimera ses autres gestes.</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>L’enregistrement de ce geste supprimera l’action «&#xa0;Maintien en modificateur&#xa0;» existante.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Outil Raccourcis</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>Les scripts sont puissants</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>Des scripts non fiables peuvent endommager votre système.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>Contrôle du système</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivité</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>p. ex. Basculer mode clair/sombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>SCRIPT</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>Cette session n’a aucun des outils qu’utilisent les modèles (xclip, xdotool, wl-copy ou le panneau du bureau).</translation>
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
        <translation>Le jeu de couleurs n’a pas été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>KWin n’offre aucune commande «&#xa0;%1&#xa0;».</translation>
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
        <translation>Les exports incluent les journaux de l’application et des appareils. Ils n’incluent jamais le texte que vous saisissez ni les sites web que vous consultez.</translation>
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
        <translation>Événements d’entrée en temps réel</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>Aucun événement pour l’instant</translation>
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
        <translation>scan wpid lors de l’export</translation>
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
        <translation>Échec de l’export&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsExportService</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Impossible de créer l’archive de diagnostic&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server not reachable</source>
        <translation>Serveur injoignable</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>L’adresse du service hébergé n’est pas définie (réglage «&#xa0;harbex.api.baseURL&#xa0;»)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>L’adresse du service hébergé doit être une URL https (réglage «&#xa0;harbex.api.baseURL&#xa0;»)</translation>
    </message>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Réponse du serveur avec le code HTTP %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Requête incorrecte&#xa0;: %1</translation>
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
        <translation>Vitesse du pointeur</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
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
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>Démarrage et comportement</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Choisissez le comportement de Velmora</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>Accès au système</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Autorisation requise</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Vérifiez les accès au système dont Velmora a besoin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>Version et mentions légales</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>Version, informations sur le produit et documents légaux</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>Aide et diagnostic</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>Obtenir de l’aide ou recueillir des diagnostics</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>Veuillez décrire ce qui s’est passé&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>Comportement, autorisations, à propos et assistance</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>À traiter</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Centre de diagnostic</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>Événements récents d’entrée et d’action</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>Pas encore disponible dans cette version</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>CONTRÔLE DE L’APPLICATION</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Activer Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Mettre en pause les actions configurées sans quitter Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>DÉMARRAGE ET VISIBILITÉ</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>Démarrer Velmora automatiquement après la connexion</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Afficher l’icône de la zone de notification</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>Si elle est masquée, relancez Velmora (depuis le menu des applications ou un terminal) pour ouvrir cette fenêtre et rétablir l’icône. Velmora continue de fonctionner.</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>COMPORTEMENT</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour stables</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>Afficher le retour d’action</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>Confirmer brièvement à l’écran les actions du clavier et de la souris</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Langue de l’application</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>Redémarrez Velmora pour appliquer le changement de langue</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>BUREAU</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>Application au premier plan</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>Masquer l’icône de la zone de notification&#xa0;?</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora continuera de fonctionner. Relancez Velmora (depuis le menu des applications ou un terminal) pour ouvrir cette fenêtre et rétablir l’icône.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>Conçu avec ❤️ pour les utilisateurs avancés</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUIT</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>Canal de publication</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>Versions stables avec mises à jour automatiques</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>Compatibilité système</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Bureaux Linux avec Wayland ou X11</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>MENTIONS LÉGALES</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>Contrat de service</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Conditions d’utilisation de Velmora</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Conditions du service Qyro</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Conditions supplémentaires pour Qyro</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Comment Velmora traite vos données</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>Guides de configuration et des fonctionnalités</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>Aide par e-mail</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>Avec les informations système</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>Actualités et contact direct</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>Scanner le code QR de l’assistance</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>Examiner les événements récents d’entrée et d’action</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>Envoi de touches et de défilements</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>Lecture des souris</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>Permet à Velmora d’exécuter des raccourcis, des défilements et des actions de fenêtre.</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>Comment autoriser</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>Permet à Velmora de détecter les boutons et les gestes de la souris.</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>Versions stables, mises à jour avec les paquets de votre système</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora ne peut pas démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora démarre toujours à l’ouverture de session</translation>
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
        <translation>Ce raccourci est déjà utilisé par l’élément de menu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>Ce raccourci fait partie des raccourcis du système.</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>La plupart des raccourcis système peuvent être modifiés dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>L’utiliser quand même</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>Impossible de définir le raccourci %1.</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>Un autre programme l’utilise déjà.</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>Ce bureau ne propose pas de raccourcis globaux aux programmes.</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>Le système le refuse.</translation>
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
        <translation>l’extension GNOME Shell de Velmora n’a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>le service portant le nom de l’extension GNOME Shell de Velmora a répondu avec d’autres types</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>extension GNOME Shell de Velmora</translation>
    </message>
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>Activer l’extension Velmora Focus</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>Sous GNOME, les règles par application ont besoin de l’extension Velmora Focus. Activez-la dans Extensions, puis déconnectez-vous et reconnectez-vous. Si elle n’y figure pas, exécutez /usr/share/velmora/gnome-shell-extension/install.</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Permet les gestes de souris, le défilement fluide, la vitesse du pointeur et les règles de saisie par site web.</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Détecte les boutons latéraux de la souris et gère les périphériques HID.</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora est prêt.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Un redémarrage de plus est nécessaire</translation>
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
        <translation>Aucune action personnalisée pour l’instant</translation>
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
        <source>Pin an action and it appears here.</source>
        <translation>Épinglez une action pour qu’elle apparaisse ici.</translation>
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
        <translation>Supprimer l’action&#xa0;?</translation>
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
        <translation>Choisissez un autre filtre pour voir l’activité.</translation>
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
        <translation>Rien à résumer pour l’instant. Le nombre d’actions terminées, échouées et annulées s’affiche ici dès que vous exécutez des actions.</translation>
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
        <translation>L’activité conserve des métadonnées sur cet ordinateur pendant 7 jours, jamais le texte saisi ni le résultat.</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>Effacer l’activité</translation>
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
        <translation>Actualiser l’état de Qyro</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SOLDE</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>point disponible</numerusform>
            <numerusform>points disponibles</numerusform>
        </translation>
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
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>Toutes les applications affichent le menu de sélection.</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>Retirer l’application exclue</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>APPLICATIONS EXCLUES</translation>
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
        <translation>Affichage des actions</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>La sélection est lue via l’accessibilité ou la sélection primaire, sans copie ni historique du presse-papiers.</translation>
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
        <translation>Le texte n’est envoyé que lorsque vous exécutez une action.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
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
        <translation>Tester les actions et vérifier l’état</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>Actions intégrées et personnalisées</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>Fournisseur, menu de sélection, confidentialité</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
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
        <translation>Configurez un point de terminaison sécurisé, un modèle et une clé d’API dans Service.</translation>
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
        <translation>Utilisez l’IA sur le texte sélectionné dans n’importe quelle application.</translation>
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
        <translation>Testez une action avant de l’utiliser dans d’autres applications.</translation>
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
        <translation>Métadonnées d’activité</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Effacer l’activité Qyro&#xa0;?</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>Toutes les entrées d’activité seront supprimées de cet ordinateur. Cette action est irréversible.</translation>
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
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1 à %2</translation>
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
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>Velmora AI n’est pas configuré dans cette installation&#xa0;: il n’a pas d’adresse de service. Connectez plutôt votre propre point de terminaison compatible OpenAI.</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>Utiliser votre propre point de terminaison</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>Non configuré dans cette installation. Utilisez votre propre point de terminaison dans Service.</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>Faites glisser, ou utilisez Alt+Haut et Alt+Bas, pour réordonner</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus fonctionne, mais ne donne ni les moteurs configurés dans ses réglages ni ses moteurs actifs.</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>Placez la souris ici et appuyez sur les boutons</translation>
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
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches dans cette session Wayland&#xa0;: %1. Pour l’autoriser, exécutez «&#xa0;%2&#xa0;» dans le dossier source de Velmora, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches dans cette session X11 (%1)&#xa0;: %2. Pour l’autoriser, exécutez «&#xa0;%3&#xa0;» dans le dossier source de Velmora, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches sans session graphique&#xa0;: %1. Pour l’autoriser, exécutez «&#xa0;%2&#xa0;» dans le dossier source de Velmora, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Les gestes de souris et les raccourcis de Velmora sont désactivés</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches dans cette session Wayland&#xa0;: %1. Ses règles udev sont installées&#xa0;: déconnectez-vous et reconnectez-vous, et elles s’appliqueront.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches dans cette session X11 (%1)&#xa0;: %2. Ses règles udev sont installées&#xa0;: déconnectez-vous et reconnectez-vous, et elles s’appliqueront.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora ne peut ni lire les souris ni envoyer de touches sans session graphique&#xa0;: %1. Ses règles udev sont installées&#xa0;: déconnectez-vous et reconnectez-vous, et elles s’appliqueront.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora ne peut pas lire vos souris directement&#xa0;: le noyau de ce système n’offre aucun appareil uinput. Chargez son module avec «&#xa0;sudo modprobe uinput&#xa0;», puis relancez Velmora.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora ne peut pas lire vos souris directement&#xa0;: ses règles d’accès ne sont pas installées. Exécutez «&#xa0;%1&#xa0;» dans le dossier source de Velmora, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora ne peut pas encore lire vos souris directement&#xa0;: ses règles d’accès sont installées et s’appliquent à la prochaine connexion. Déconnectez-vous puis reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>Accès aux souris requis</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>Les boutons de la souris ne fonctionnent qu’au-dessus des fenêtres de cette session X11, et le défilement fluide est désactivé.</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>Aucune souris n’est connectée. Connectez une souris pour l’utiliser avec Velmora.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>Réglages des sources</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>Comportement global du basculement</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>BASCULEMENT</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Basculement automatique</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>Source par défaut</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>AUTORISATIONS</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requise</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceShortcutInspector</name>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Source de saisie</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>Le raccourci bascule directement vers cette source. Il ne parcourt pas la liste des sources de saisie du système.</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>Ce raccourci est déjà utilisé</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Effacer le raccourci</translation>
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
        <source>Input source shortcut</source>
        <translation>Raccourci de source de saisie</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>Le raccourci n’existe plus.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n raccourci</numerusform>
            <numerusform>%n raccourcis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n règle</numerusform>
            <numerusform>%n règles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1&#xa0;: passage à %2</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>Passage à %1</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>Règle de site web · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>Règle d’application · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>Source par défaut</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Sources de saisie</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>Basculez automatiquement selon le raccourci, l’application ou le site web.</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>CONFIGURER</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>Basculement automatique désactivé</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>Basculement automatique activé</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>Basculement automatique en pause</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n règle</numerusform>
            <numerusform>%n règles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n source</numerusform>
            <numerusform>%n sources</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>Basculement automatique indisponible</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>SOURCES DE SAISIE INSTALLÉES</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>Aucune source de saisie installée</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>ACTIVITÉ RÉCENTE</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>Aucun basculement automatique pendant cette session</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>Basculer directement vers cette source de saisie</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>Sa source de saisie n’est pas installée.</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>Ajouter une règle d’application</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>Aucune règle d’application</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>Ajouter une règle web</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>Aucune règle web</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>Les règles par site web ont besoin de l’accessibilité pour lire l’adresse du navigateur.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>Règles d’application</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>Règles web</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>Sources et état</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>Basculement direct</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>Quand une application est active</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>Pour les domaines correspondants</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>Sources de saisie installées et état actuel</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>Basculer directement au clavier</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>Choisir une source pour chaque application</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>Choisir une source pour chaque site web</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>Touche spéciale&#xa0;: %1</translation>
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
        <translation>KWin n’a pas chargé le script&#xa0;: %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin a refusé le script</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin n’a pas démarré le script&#xa0;: %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>script KWin</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>Le bureau utilise déjà cette combinaison de touches</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>Le bureau n’accepte pas cette combinaison de touches</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>Ce bureau ne propose pas de raccourcis globaux aux programmes</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>Le bureau a refusé les raccourcis globaux de Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>Appuyez sur un raccourci</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>Cliquez, puis tapez les touches</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>Tous les raccourcis</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>Médias et système</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>Applications et contenu</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>Toutes les actions configurées</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>Lecture et bureau</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>Ouvrir, coller et exécuter</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>Scripts et Raccourcis</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>Nouveau raccourci</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Modifier le raccourci</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>Action → raccourci clavier</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>Type d’action</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>Tester l’action</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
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
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Déjà utilisé par %1</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>une autre action</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>Le raccourci n’est plus enregistré.</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>Le raccourci n’a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>Le raccourci n’a pas été supprimé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>Vue d’ensemble des raccourcis</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>État du clavier et autorisations</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>RÉGLAGES DU CLAVIER</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Raccourcis globaux</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Reprendre Velmora</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>AUTORISATIONS</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requise</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>CONFLITS DE RACCOURCIS</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>Action inconnue</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>Raccourci en conflit</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>Touche spéciale&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>Attribuez des raccourcis clavier à vos actions préférées.</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n raccourci actif</numerusform>
            <numerusform>%n raccourcis actifs</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>Raccourcis en pause</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>Raccourcis globaux prêts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>Actions et raccourcis</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Ajouter un raccourci clavier</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>Aucun raccourci dans cette catégorie</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>AUTRES</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>Raccourcis indisponibles</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>Veuillez redémarrer l’application pour appliquer le changement de langue.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>Redémarrer maintenant</translation>
    </message>
</context>
<context>
    <name>velmora::LinuxPermissions</name>
    <message>
        <source>the X display &quot;%1&quot; has no XTest extension</source>
        <translation>l’affichage X «&#xa0;%1&#xa0;» n’a pas l’extension XTest</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>l’affichage X «&#xa0;%1&#xa0;» n’a pas l’extension XInput 2.2 ou plus récente (événements bruts des boutons de souris)</translation>
    </message>
</context>
<context>
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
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
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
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
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Couper/rétablir le son</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>Type de commande</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>Toutes les commandes multimédias ont été ajoutées</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>Latéral 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>Latéral 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>Latéral 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>Latéral 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>Mode de défilement</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>Supplémentaire 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Supplémentaire 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>Supplémentaire 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>Supplémentaire 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>Supplémentaire 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>Molette inclinée à gauche</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>Molette inclinée à droite</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>Bouton %1</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>Cette configuration nécessite une version plus récente de Velmora.</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>Impossible d’enregistrer la configuration importée&#xa0;: %1</translation>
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
        <translation>%1&#xa0;: %2</translation>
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
        <translation>GLOBAL</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>PROPRE À L’APPLICATION</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>HÉRITÉ</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>Maintenez une touche de modification (%1) pour défiler sans lissage</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>DÉFILEMENT FLUIDE</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>Pas minimal</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>Gain de vitesse</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>DÉFILEMENT GLOBAL</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>Inverser verticalement</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>Inverser horizontalement</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>Essayez de cliquer avec les boutons de la souris</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Effacer les événements</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Tester les gestes</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>À l’écoute…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>Bouton de la souris enfoncé</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>Bouton de la souris relâché</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>Bouton %1 %2 %3 px</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>Filtre anti-rebond</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>Aucun profil du fabricant ne correspond</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>Sélectionnez votre modèle</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Choisir le modèle</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>Terminer l’identification et appliquer les résultats</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>Identifier par les boutons</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Identifiés</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>Identifier la souris</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>Appuyez sur n’importe quel bouton de la souris</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>En attente d’appuis sur les boutons…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>Terminé — disposition appliquée</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>Terminé — rien n’a été identifié</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>Délai dépassé — boutons appris conservés</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>Délai dépassé — aucun bouton pressé</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>Même souris</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>Même modèle</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>Même fabricant, autre modèle&#xa0;: les boutons absents de cette souris sont ignorés</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>Souris d’un autre fabricant&#xa0;: les boutons absents de cette souris sont ignorés</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>Les boutons de cette souris sont inconnus&#xa0;: tout est proposé</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>Importer la configuration de la souris</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 vers %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>Appliqués</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorés</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>En conflit avec l’existant</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>Ces actions exécutent des scripts, des raccourcis ou des programmes&#xa0;:</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>Je fais confiance à ce fichier&#xa0;; autoriser ces actions</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Gestes</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>Réglages propres aux applications</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>Défilement par application</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>Emplacements des boutons</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Vitesse du pointeur</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1 (action non valide)</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1 (hors limites)</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1 (bouton inexistant)</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>le défilement fluide ne fait pas partie de ce programme.</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>cette session ne permet à aucun programme de régler une vitesse propre à chaque souris.</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>Ce système n’a pas d’outil Raccourcis (%1).</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>Velmora ne peut retenir la molette pour la lisser ou l’inverser qu’une fois qu’il lit vos souris directement.</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>Cette souris n’est pas encore configurée — cliquez pour identifier ses boutons</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>Impossible d’enregistrer l’association</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>Le stockage a refusé la modification&#xa0;; l’association précédente est conservée. Consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>Aucune souris connectée</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>Connectez une souris pour la configurer</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>Boutons, gestes et pointeur</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>APPAREILS</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Tester les gestes</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>ZONE DE DANGER</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>Effacer toutes les configurations</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>Associations de la souris</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>Gestes et actions</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>Sélectionnez un bouton de la souris</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>Choisissez un repère dans le panneau de l’appareil pour voir tous les gestes disponibles.</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>Les associations enregistrées n’ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>Transmission directe</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>Propre à l’application</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>Hérité du réglage global</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>Comportement d’origine du bouton</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>APPUI SUR LE BOUTON</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>GLISSEMENT DIRECTIONNEL</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>Pointeur et défilement</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · Réglages en direct</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>APPAREIL</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>ACTIONS</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>Impossible d’enregistrer le réglage</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>Le stockage a refusé la modification&#xa0;; consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>Supprimer l’action</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>Appui sur le bouton</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>Clic sur %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Bouton %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>Ajouter un geste combiné</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>COMBINÉS</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>Maintenir %1 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>Aucun geste combiné. Maintenez ce bouton et faites défiler ou cliquez sur un autre bouton pour en ajouter un.</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>Geste combiné</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>Nouveau geste combiné</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>Condition + événement principal → action</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>Geste fixe</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>En maintenant</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Événement principal</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Puis</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>Supprimer l’association au modèle</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>Identifier les boutons de la souris</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>Fichier de configuration non valide</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>Ce n’est pas une configuration de souris que ce programme sait lire (%1).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l’importation</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>L’appareil cible a changé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>Effacer toutes les configurations de boutons de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>Les associations globales, les réglages propres aux applications, la transmission directe et les associations combinées de cet appareil seront supprimés. La vitesse du pointeur, la résolution (DPI) et les réglages de défilement sont conservés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>Impossible d’effacer les configurations</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>Le stockage a refusé la modification&#xa0;; rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>Molette vers la gauche</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>Molette vers la droite</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>Cliquer sur un autre bouton</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>L’application gère ce bouton elle-même</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>Choisir un bouton</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>%n élément appliqué.</numerusform>
            <numerusform>%n éléments appliqués.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>La configuration n’a pas pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora ne peut pas lire les souris</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Détecte les boutons latéraux de la souris et gère les périphériques HID.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Un redémarrage de plus est nécessaire</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Heureux de vous revoir</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Bienvenue dans Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora est prêt.</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Permet les gestes de souris, le défilement fluide, la vitesse du pointeur et les règles de saisie par site web.</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Configuration de Velmora</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Étape %1 sur 3</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>Autoriser la lecture des souris</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Velmora peut maintenant lire les souris, mais doit redémarrer pour que cela prenne effet.</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>Autoriser l’envoi de touches et de défilements</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>Velmora fonctionne avec un accès limité tant que l’étape ci-dessous n’est pas faite.</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora lit vos souris directement.</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Accès limité</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Configuration de Velmora</translation>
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
        <translation>Coller «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>Indiquez un nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>Aide sur les autorisations</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>Gérer les accès sur ce système</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>Comment accorder l’accès</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Géré par le système</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>Si l’accès ne se met pas à jour</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>Si une nouvelle autorisation indique toujours «&#xa0;Requise&#xa0;» après votre retour dans l’application, quittez Velmora et rouvrez-le.</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. Revenez ici pour voir l’état mis à jour.</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora lit les souris et envoie touches et défilements par les périphériques d’entrée du système&#xa0;; les règles d’accès installées avec lui donnent cet accès à l’utilisateur connecté. Velmora vérifie l’état actuel quand vous revenez dans l’application.</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requise</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>Vos réglages n’ont pas pu être ouverts&#xa0;: les modifications ne durent que jusqu’à la fermeture de Velmora.</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>Les modifications ne peuvent pas être conservées pour l’instant&#xa0;: %1. Vos associations continuent de fonctionner telles qu’enregistrées.</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>le fichier des réglages ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Cette page n’est pas encore disponible dans cette version.</translation>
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
        <source>Enter text to test…</source>
        <translation>Saisissez un texte à tester…</translation>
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
        <translation>Le test n’est pas enregistré.</translation>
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
        <translation>Configurez un point de terminaison sécurisé, un modèle et une clé d’API dans Service.</translation>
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
        <source>Choose an action…</source>
        <translation>Choisir une action…</translation>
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
        <translation>La réponse n’a pas le format attendu</translation>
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
        <translation>Corrige la grammaire, l’orthographe et la ponctuation</translation>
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
        <translation>Saisissez d’abord une URL de base sécurisée et une clé d’API.</translation>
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
        <translation>Votre point de terminaison n’est pas correctement configuré</translation>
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
        <translation>Exécuter à nouveau l’action</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Aperçu Markdown</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Modifier la source</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>Seul un résultat complet peut remplacer la sélection.</translation>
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
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>Le reste est trop volumineux pour être mis en forme et s’affiche en texte brut.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>Le remplacement de la sélection n’est pas disponible ici.</translation>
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
    <message>
        <source>Velmora writing assistant</source>
        <translation>Assistant d’écriture Velmora</translation>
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
        <translation>Le flux n’est pas un texte UTF-8 valide</translation>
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
        <translation>Le flux s’est terminé avant que le résultat soit complet</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>Acceptez le transfert de texte dans Service avant l’envoi.</translation>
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
        <translation>Configurez un point de terminaison sécurisé, un modèle et une clé d’API dans Service.</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>Cette action n’est plus disponible.</translation>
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
        <translation>Le service a refusé la clé d’API (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>La règle n’existe plus.</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Source de saisie</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Source de saisie</translation>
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
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Copier le chemin actuel</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>Redémarrer le panneau</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>Vider le presse-papiers</translation>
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
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>Cette application ne laisse pas Velmora modifier son texte&#xa0;: copiez plutôt le résultat.</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>le texte a changé après sa sélection</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>l’application ne laisse plus modifier son texte</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>l’application n’a pas accepté le texte</translation>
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
        <translation>Clé d’API enregistrée</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clé d’API</translation>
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
        <translation>Impossible d’enregistrer la clé d’API.</translation>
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
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>Fermer l’inspecteur</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Sources de saisie</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>Spécifique</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1 : Spécifique</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1 : repris du réglage global</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>Les raccourcis passent par le portail GlobalShortcuts du bureau.</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>Ce bureau n’offre pas de portail GlobalShortcuts&#xa0;: les raccourcis sont indisponibles.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>Comment autoriser</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>Le portail GlobalShortcuts du bureau a refusé la session de Velmora&#xa0;: les raccourcis sont indisponibles.</translation>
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
        <translation>Version %1, build %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Mettre Velmora en pause</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Activer Velmora</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>Vos réglages n’ont pas pu être enregistrés&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::ShellScriptRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>Impossible de démarrer /bin/sh&#xa0;: %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>Script arrêté</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>Le script shell a été arrêté de force</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Le script shell s’est terminé avec le statut %1</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutsPickerView</name>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>Choisir un raccourci</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>Aucun raccourci trouvé</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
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
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Mettre Velmora en pause</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Reprendre Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Ouvrir Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Quitter Velmora</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora (en pause)</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>le stockage est en lecture seule&#xa0;; la modification n’est pas conservée</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>La modification n’a pas pu être conservée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>Détails pour l’assistance</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>Version et contexte de dépannage</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APPLICATION</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>ID de build</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTÈME</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIC</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>Les exports de diagnostic contiennent les journaux de l’application et des appareils&#xa0;; jamais le texte que vous saisissez.</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>Copier les informations système</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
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
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>Tous les réglages système ont été ajoutés</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>Type de réglage</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Indisponible sur ce bureau&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>Empty Trash?</source>
        <translation>Vider la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>Voulez-vous vraiment effacer définitivement les éléments de la corbeille&#xa0;?</translation>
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
        <source>not offered by this desktop</source>
        <translation>non proposé par ce bureau</translation>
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
        <translation>Passer à l’espace de travail de gauche</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>Passer à l’espace de travail de droite</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>Pavé tactile&#xa0;: zoom avant</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>Pavé tactile&#xa0;: zoom arrière</translation>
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
        <translation>Quitter l’application</translation>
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
        <translation>Trackpad&#xa0;: zoom avant</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>Trackpad&#xa0;: zoom arrière</translation>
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
        <translation>Fn n’a pas de touche sous Linux&#xa0;; un raccourci qui en a besoin ne peut donc pas être tapé</translation>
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
        <translation>Ce bureau Wayland n’offre aucune source&#xa0;: les règles par application utilisent les règles globales.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>Suivie par&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>Indisponible&#xa0;: %1. Les règles par application utilisent les règles globales.</translation>
    </message>
</context>
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>Aucun code QR dans cette version</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>Contactez-nous via l’aide par e-mail.</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter l’assistance</translation>
    </message>
</context>
<context>
    <name>velmora::WebRuleInspector</name>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Protocol, path and www. are removed automatically.</source>
        <translation>Le protocole, le chemin et www. sont retirés automatiquement.</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>Modifier la règle web</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>Nouvelle règle web</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>Site web → source de saisie</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>Ce domaine a déjà une règle</translation>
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
        <translation>impossible d’ouvrir l’affichage X «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>L’entrée de démarrage automatique n’a pas pu être écrite&#xa0;: %1.</translation>
    </message>
</context>
</TS>
