<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Fitur Sistem</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>Aplikasi &amp; Jendela</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>Penyuntingan Dokumen</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>Aksi Pengelola Berkas</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>Tangkapan Layar &amp; Perekaman</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>Tab &amp; Navigasi</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>Gestur &amp; Gulir</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Pengembang</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>Eksekusi skrip gagal: %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>Aplikasi tidak ditemukan</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>Aplikasi terdepan bukan peramban</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>Aksi tidak valid</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>Sumber input tidak ditemukan</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>Data aksi tidak valid</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>Tidak dijalankan: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>Ganti Sumber Input</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Buka Aplikasi</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Tempel Teks</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Kontrol Media</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Pengaturan Sistem</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Skrip Khusus</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Pintasan Papan Ketik</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Tahan Tombol Pengubah</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Pintasan Apple</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Ganti Mode Roda Gulir</translation>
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
        <translation>Data tidak dapat dibaca karena formatnya tidak benar.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>Desktop ini tidak memiliki pengaturan skema warna yang dapat diubah oleh program ini.</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>Desktop tidak memberi tahu apakah sedang dalam mode gelap.</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>Skema warna tidak diubah: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>Tidak ada pengelola login (logind) untuk mengunci sesi.</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind tidak mengunci sesi</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>Desktop ini tidak menyediakan ikhtisar jendela bagi program lain.</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>Desktop ini tidak menyediakan ikhtisar jendela satu aplikasi bagi program lain.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>Desktop ini tidak menyediakan peluncur aplikasi bagi program lain.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>Desktop ini tidak menyediakan cara bagi program lain untuk menampilkan desktop.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell tidak menampilkan aplikasi</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma tidak membuka peluncurnya</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>Ikhtisar GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell tidak memberi tahu apakah ikhtisarnya terbuka.</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>Pintasan KWin</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin tidak menyediakan perintah &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>Portal desktop hanya menyediakan tangkapan layar, tanpa opsi perekaman.</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Desktop Linux tidak memiliki mode pengelompokan jendela yang dapat dialihkan.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>%n item tidak dapat dihapus dari tong sampah.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>Tidak ada papan klip untuk menaruh tangkapan layar.</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>Tidak ada portal desktop untuk mengambil tangkapan layar.</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>Portal desktop tidak mengambil tangkapan layar</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>Portal desktop tidak memberikan permintaan tangkapan layar</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>Desktop ini tidak menyediakan perintah ini.</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>Pengelola jendela tidak menyediakan fitur tampilkan desktop.</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>Server X menolak permintaan tampilkan desktop.</translation>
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
        <translation>Tidak dapat membuat %1</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>Tidak dapat menamai ulang %1 menjadi %2</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>Tidak ada nama berkas yang tersedia untuk %1</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>Folder Unduhan tidak tersedia</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>Gagal membuat arsip diagnostik</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>Gagal membuat arsip diagnostik: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk penuh</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>izin ditolak</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk hanya-baca</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>berkas lebih besar daripada yang diizinkan sistem ini</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>disk melaporkan galat masukan/keluaran</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>sistem tidak memberikan alasan</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Respons server dengan kode HTTP %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Permintaan tidak valid: %1</translation>
    </message>
    <message>
        <source>Server not reachable</source>
        <translation>Server tidak dapat dijangkau</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Alamat layanan terhosting belum diatur (pengaturan &quot;harbex.api.baseURL&quot;)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Alamat layanan terhosting harus berupa URL https (pengaturan &quot;harbex.api.baseURL&quot;)</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>galat tidak dikenal</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>bukan sesi X11</translation>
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
        <translation>GNOME Shell tidak mengizinkan program lain memilih sumber input.</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>ekstensi GNOME Shell Velmora belum dipasang atau belum diaktifkan</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>tidak ada bus sesi</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>ekstensi GNOME Shell Velmora dinonaktifkan atau GNOME Shell dimulai ulang</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>ekstensi GNOME Shell Velmora tidak menjawab: %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>layanan bernama sama dengan ekstensi GNOME Shell Velmora menjawab dengan tipe lain</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>ekstensi GNOME Shell Velmora</translation>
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
        <translation>/dev/uinput tidak dapat ditulisi (tombol sintetis dan input tetikus yang diteruskan)</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>node peristiwa tetikus %1 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora tidak dapat membaca tetikus atau mengirim tombol di sesi Wayland ini: %1. Untuk mengizinkannya, jalankan &quot;%2&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora tidak dapat membaca tetikus atau mengirim tombol di sesi X11 ini (%1): %2. Untuk mengizinkannya, jalankan &quot;%3&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora tidak dapat membaca tetikus atau mengirim tombol tanpa sesi grafis: %1. Untuk mengizinkannya, jalankan &quot;%2&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora reads the mouse through X11</source>
        <translation>Velmora membaca tetikus melalui X11</translation>
    </message>
    <message>
        <source>Mouse buttons are seen only over X11 windows, because %1. To read mice directly, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Tombol tetikus hanya terlihat di atas jendela X11, karena %1. Untuk membaca tetikus secara langsung, jalankan &quot;%2&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Gestur tetikus dan pintasan Velmora nonaktif</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>tidak ada bus sesi</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin keluar dari bus sesi</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin tidak ada di bus sesi</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>skrip KWin tidak dapat ditulis</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin tidak memuat skrip: %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin menolak skrip</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin tidak menjalankan skrip: %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>skrip KWin</translation>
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
        <translation>tampilan X &quot;%1&quot; tidak memiliki ekstensi XTest</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>tampilan X &quot;%1&quot; tidak memiliki ekstensi XInput 2.2 atau lebih baru (peristiwa mentah tombol tetikus)</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>Putar/Jeda</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Trek Berikutnya</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Trek Sebelumnya</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Naikkan Volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Turunkan Volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Bisukan/Bunyikan</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>tombol %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>Konfigurasi ini memerlukan versi Velmora yang lebih baru.</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>Tidak dapat menyimpan konfigurasi yang diimpor: %1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>kecepatan penunjuk %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>tombol %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>skrip, pintasan, dan aplikasi dalam berkas belum dikonfirmasi</translation>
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
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>bukan teks</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>bukan angka</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>bukan bilangan bulat</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>di luar rentang</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>bukan daftar</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>bukan objek</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>bukan boolean</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>bukan angka terhingga</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>bukan JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>bukan objek JSON</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1 bukan versi format ini</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>bukan tanggal</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>berkas tidak ada</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>berkas terlalu besar untuk sebuah konfigurasi tetikus (lebih dari 1 MiB)</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>bukan berkas biasa (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>berkas tidak dapat dibaca (%1)</translation>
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
    <name>velmora::OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
        <translation>Buka %1</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>Tempel &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Tombol pintas Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>Galat server (HTTP %1, kode %2)</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>Layanan belum siap</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>Respons tidak valid dari layanan</translation>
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
        <translation>Waktu skrip habis setelah %1 dtk</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>Skrip dibatalkan</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>AppleScript tidak tersedia di sistem ini</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>Hanya skrip shell yang berjalan di sistem ini, bukan skrip untuk %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Galat tidak dikenal</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Restart Dock</source>
        <comment>Script template name</comment>
        <translation>Mulai Ulang Dock</translation>
    </message>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Salin Jalur Saat Ini</translation>
    </message>
    <message>
        <source>Clear Pasteboard</source>
        <comment>Script template name</comment>
        <translation>Kosongkan Papan Klip</translation>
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
        <translation>Tidak dapat memulai /bin/sh: %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>Skrip dihentikan</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>Skrip shell dihentikan paksa</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Skrip shell keluar dengan status %1</translation>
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
        <translation>sebuah folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>sebuah FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>sebuah perangkat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>sebuah soket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>bukan berkas biasa</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>penyimpanan hanya-baca; perubahan tidak disimpan</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>Sumber input tidak dikenal</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Beralih ke %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>not offered by this desktop</source>
        <translation>tidak disediakan oleh desktop ini</translation>
    </message>
    <message>
        <source>Empty Trash?</source>
        <translation>Kosongkan Tong Sampah?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>Anda yakin ingin menghapus permanen item di Tong Sampah?</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Kosongkan Tong Sampah</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>desktop ini tidak berpindah ruang kerja</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>tombol Control tidak dapat dikirim</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>langkah roda tidak dapat dikirim</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>tombol Control tidak dapat dilepas</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Desktop Linux tidak memiliki perintah untuk menyembunyikan aplikasi lain</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>Ikhtisar Jendela</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>Jendela Aplikasi</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>Peluncur Aplikasi</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>Pengaturan Cepat</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>Pengelompokan Jendela</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Keluar dari Aplikasi</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Sembunyikan Jendela</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>Sembunyikan Aplikasi Lain</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>Jendela Pengelola Berkas Baru</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>Tangkapan Layar → Berkas</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>Tangkapan Layar → Papan Klip</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>Opsi Tangkapan Layar</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>Pindah ke Ruang Kerja Kiri</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>Pindah ke Ruang Kerja Kanan</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>Perbesar dengan Touchpad</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>Perkecil dengan Touchpad</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>Salin Lokasi Berkas</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux tidak memiliki AppleScript untuk menjalankan aksi ini.</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>Pintasannya memerlukan tombol Fn, yang tidak pernah dikirim papan ketik di Linux.</translation>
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
        <translation>Tampilkan Desktop</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Pusat Kontrol</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>Pusat Pemberitahuan</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Alihkan Mode Gelap</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Kunci Layar</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>Stage Manager</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>Putar Sumber Input</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Minimalkan Jendela</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Tutup Jendela</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Keluar dari App</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>Sembunyikan Aplikasi</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Sembunyikan Lainnya</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alihkan Layar Penuh</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Kosongkan Tong Sampah</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Pindahkan ke Tong Sampah</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>Jendela Finder Baru</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>Layar → Berkas</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>Layar → Papan Klip</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>Pilihan → Berkas</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>Pilihan → Papan Klip</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>Opsi Perekaman</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>Pindah ke Space Kiri</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>Pindah ke Space Kanan</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Tab Sebelumnya</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Tab Berikutnya</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Gulir ke Kiri</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Gulir ke Kanan</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>Perbesar dengan Trackpad</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>Perkecil dengan Trackpad</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>Periksa Elemen</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>Muat Ulang Paksa</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Salin Jalur Berkas</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Buka Terminal di Sini</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Fn tidak memiliki tombol di Linux, jadi pintasan yang memerlukannya tidak dapat diketik</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>Tidak ditemukan layanan tata letak papan ketik di sesi ini.</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>Desktop Wayland ini tidak menyediakan sumber: aturan per aplikasi memakai aturan global.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>Diikuti melalui %1.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>Tidak tersedia: %1. Aturan per aplikasi memakai aturan global.</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>kompositor menarik daftar jendela</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>kompositor mengakhiri daftar jendela</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>protokol foreign-toplevel wlroots</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>koneksi ke kompositor terputus (%1)</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>kompositor mengirim data yang tidak dapat dibaca</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>tidak ada tampilan X (DISPLAY belum diatur)</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>tidak dapat membuka tampilan X &quot;%1&quot;</translation>
    </message>
</context>
</TS>
