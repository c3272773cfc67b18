<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>spasi</translation>
    </message>
</context>
<context>
    <name>KeyNotation</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Num Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spasi</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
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
        <source>Down</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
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
        <translation>Shift</translation>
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
        <translation>Tindakan Pengelola Berkas</translation>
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
        <translation>Tindakan tidak valid</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>Sumber input tidak ditemukan</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>Data tindakan tidak valid</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>Tidak dijalankan: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Umpan balik tindakan Velmora</translation>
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
        <translation>Skrip Kustom</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Pintasan Keyboard</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Tahan sebagai pengubah</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Alihkan Mode Roda Gulir</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Alat Pintasan</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora siap</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>Semua akses yang diperlukan tersedia</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Dijeda oleh Anda</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>Tindakan yang dikonfigurasi dijeda. Gunakan Kontrol Aplikasi untuk melanjutkan</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>Perlu tindakan</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora kekurangan sebagian akses: halaman Izin menyebutkan langkah untuk memberikannya</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>Ubah Aturan Aplikasi</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>Aturan Aplikasi Baru</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>Aplikasi → sumber input</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>Aplikasi ini sudah memiliki aturan</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>Ikhtisar</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>Status, aktivitas, dan konfigurasi</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>PERLU PERHATIAN</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>SESI INI</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>Peralihan sesi ini</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>KONFIGURASI</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>Aturan sumber input</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>Mouse terhubung</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pintasan keyboard</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>Cara mengizinkan pengiriman tombol dan gulir</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>Cara mengizinkan pembacaan mouse</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>Pilih Aplikasi…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Terpasang</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Tidak ada aplikasi yang ditemukan</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>Qyro tidak dapat dimuat: %1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>Velmora tidak dapat mengetik di sesi ini.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora belum dapat mengetik ke aplikasi lain: izinkan input di Izin.</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>penekanan tombol untuk menempel tidak dapat dikirim</translation>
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
        <translation>Interval</translation>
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
        <translation>Berulang</translation>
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
        <source>Choose an action…</source>
        <translation>Pilih tindakan…</translation>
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
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Alihkan mode roda gulir</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Skrip kustom</translation>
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
    <message>
        <source>Shortcuts Tool</source>
        <translation>Alat Pintasan</translation>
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
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>Sesi ini tidak memiliki alat yang digunakan templat (xclip, xdotool, wl-copy, atau panel desktop).</translation>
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
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>cocok</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>tidak cocok</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>Perekaman input langsung hanya berjalan selama panel ini terbuka.</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Ekspor Diagnostik</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Mengekspor…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>Ekspor berisi log aplikasi dan perangkat. Ekspor tidak pernah menyertakan teks yang Anda ketik atau situs web yang Anda kunjungi.</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Pusat Diagnostik</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>Input langsung dan status perangkat</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>Peristiwa Input Waktu Nyata</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>Belum ada peristiwa</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>Tidak ada perangkat terhubung</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>pindai wpid saat ekspor</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>Memindai perangkat…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>Menulis berkas…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Diekspor: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Ekspor gagal: %1</translation>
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
        <source>Could not write %1</source>
        <translation>Tidak dapat menulis %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server not reachable</source>
        <translation>Server tidak dapat dijangkau</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Alamat layanan hosting belum diatur (pengaturan &quot;harbex.api.baseURL&quot;)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Alamat layanan hosting harus berupa URL https (pengaturan &quot;harbex.api.baseURL&quot;)</translation>
    </message>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Respons server dengan kode HTTP %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Permintaan tidak valid: %1</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>kesalahan tidak dikenal</translation>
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
    <name>velmora::FileWrite</name>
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
        <translation>disk melaporkan kesalahan input/output</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>sistem tidak memberikan alasan</translation>
    </message>
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>Saat mulai dan perilaku</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Pilih cara Velmora berperilaku</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Izin</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>Akses sistem</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Izin diperlukan</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Tinjau akses sistem yang diperlukan Velmora</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>Versi dan legal</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>Versi, informasi produk, dan dokumen legal</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>Bantuan dan diagnostik</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>Dapatkan bantuan atau kumpulkan diagnostik</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>Jelaskan apa yang terjadi:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>Perilaku, izin, tentang, dan dukungan</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>PENGATURAN</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Perlu perhatian</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Pusat Diagnostik</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>Peristiwa input dan tindakan terbaru</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>Belum tersedia di versi ini</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>KONTROL APLIKASI</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Aktifkan Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Jeda tindakan yang dikonfigurasi tanpa keluar dari Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>SAAT MULAI &amp; VISIBILITAS</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Buka saat Masuk</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>Jalankan Velmora otomatis setelah masuk</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Tampilkan Ikon Tray</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>Jika disembunyikan, jalankan Velmora lagi (dari menu aplikasi atau terminal) untuk membuka jendela ini dan memulihkan ikonnya. Velmora tetap berjalan.</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>PERILAKU</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Pembaruan Otomatis</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>Periksa pembaruan stabil secara otomatis</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>Tampilkan Umpan Balik Tindakan</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>Konfirmasi singkat tindakan keyboard dan mouse di layar</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Bahasa Aplikasi</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>BAHASA</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>Mulai ulang Velmora untuk menerapkan perubahan bahasa</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tersedia</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Pintasan Global</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>Aplikasi Terdepan</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>Sembunyikan Ikon Tray?</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora akan tetap berjalan. Jalankan Velmora lagi (dari menu aplikasi atau terminal) untuk membuka jendela ini dan memulihkan ikonnya.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versi %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>Dibuat dengan ❤️ untuk pengguna mahir</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUK</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>Kanal Rilis</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>Rilis stabil dengan pembaruan otomatis</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>Kompatibilitas Sistem</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Desktop Linux dengan Wayland atau X11</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Didukung</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>LEGAL</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>Perjanjian Layanan</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Ketentuan penggunaan Velmora</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Ketentuan Layanan Qyro</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Ketentuan tambahan untuk Qyro</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Cara Velmora menangani data Anda</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentasi</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>Panduan penyiapan dan fitur</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>Dukungan Email</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>Sertakan informasi sistem</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>Kabar terbaru dan kontak langsung</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>Pindai kode QR dukungan</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>BANTUAN</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIK</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>Periksa peristiwa input dan tindakan terbaru</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>Mengirim tombol dan gulir</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>Membaca mouse</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>Memungkinkan Velmora menjalankan pintasan, gulir, dan tindakan jendela.</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>Cara Mengizinkan</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>Memungkinkan Velmora mendeteksi tombol dan gestur mouse.</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>Rilis stabil, diperbarui bersama paket sistem Anda</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora tidak dapat dimulai saat masuk</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora tetap dimulai saat masuk</translation>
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
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>Aktifkan ekstensi Velmora Focus</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>Aturan per aplikasi di GNOME memerlukan ekstensi Velmora Focus. Aktifkan di Ekstensi, lalu keluar dan masuk lagi. Jika tidak tercantum, jalankan /usr/share/velmora/gnome-shell-extension/install.</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Mendukung gestur mouse, gulir halus, kecepatan penunjuk, dan aturan input per situs web.</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Mendeteksi tombol samping mouse dan mengelola perangkat HID.</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora siap digunakan.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Perlu satu kali mulai ulang lagi</translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>Disematkan</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>Kustom · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>dipilih</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>TINDAKAN SISTEM</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>TINDAKAN KUSTOM</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>Belum ada tindakan kustom</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>Buat tindakan dengan instruksi Anda sendiri.</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>TERJEMAHAN</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>Bahasa sumber</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Deteksi otomatis</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Terjemahkan ke</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RINGKASAN</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Ringkas dalam</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>VISIBILITAS</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>Sematkan ke tindakan cepat</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>MUNCUL DI</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>Sematkan tindakan agar muncul di sini.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruksi</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>Bahasa target (opsional)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>Hapus Tindakan?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>&quot;%1&quot; akan dihapus dari tindakan cepat dan semua pengikatan.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>Tidak ada aktivitas yang cocok dengan filter ini</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>Pilih filter lain untuk melihat aktivitas.</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>Tidak ada aktivitas dalam 7 hari terakhir</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>Tindakan yang Anda jalankan muncul di sini tanpa teks input atau hasil.</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>Belum ada yang bisa diringkas. Jumlah tindakan yang selesai, gagal, dan dibatalkan muncul di sini setelah Anda menjalankan tindakan.</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>7 HARI TERAKHIR</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>Poin terpakai</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVASI</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>Aktivitas menyimpan metadata di komputer ini selama 7 hari, tidak pernah teks input atau hasil.</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>Hapus Aktivitas</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>CARA KERJA</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>LAYANAN</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Tidak diizinkan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Buka Pengaturan</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>AKTIVITAS</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Lihat Log</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>API Anda</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>PENYEDIA</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>Segarkan status Qyro</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>KONEKSI</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>SALDO</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>poin tersedia</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>Input / 1K token</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>Output / 1K token</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>Velmora memilih modelnya. Saldo Anda dibagikan di semua perangkat.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Tambah Aplikasi</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>Semua aplikasi menampilkan menu pilihan.</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>Hapus aplikasi yang dikecualikan</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>APLIKASI DIKECUALIKAN</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>Menu pilihan</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>Tampilkan di samping teks terpilih</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>Tampilan tindakan</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>Pilihan dibaca melalui Aksesibilitas atau seleksi primer, tanpa menyalin atau riwayat papan klip.</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Akses peramban</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>Baca pilihan di peramban</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Peramban di Linux tidak dapat diprogram dengan skrip untuk membaca pilihannya.</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>PENGIRIMAN TEKS</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>Tarik Persetujuan</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>Izinkan Pengiriman Teks</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Dikirim ke</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>Endpoint yang Anda konfigurasi</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI dan penyedia modelnya</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>Teks hanya dikirim saat Anda menjalankan tindakan.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ikhtisar</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitas</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>Uji tindakan dan periksa status</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>Tindakan bawaan dan kustom</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>Penyedia, menu pilihan, dan privasi</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 hari terakhir</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Tinjau pengiriman teks sebelum permintaan pertama Anda.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Terkonfigurasi</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Konfigurasikan endpoint aman, model, dan kunci API di Layanan.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Memeriksa</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 poin · %2 tindakan dalam 7 hari</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>Perlu ditinjau</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Perlu disiapkan</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Tidak berlaku</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>Tidak ada tindakan terbaru</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>Permintaan terbaru Anda muncul di sini.</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>Tindakan Baru</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>Gunakan AI pada teks terpilih di aplikasi apa pun.</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>RUANG KERJA</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>Uji Cepat</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>Uji tindakan sebelum menggunakannya di aplikasi lain.</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Konteks</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>Tindakan, layanan, dan aktivitas</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>Pilihan &amp; Privasi</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 Hari Terakhir</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>Metadata aktivitas</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Hapus Aktivitas Qyro?</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>Ini menghapus semua entri aktivitas dari komputer ini. Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Menunggu konfirmasi</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Kesalahan %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 poin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inggris</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Tionghoa (Sederhana)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tionghoa (Tradisional)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Prancis</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>Velmora AI belum disiapkan di instalasi ini: tidak ada alamat layanan. Hubungkan endpoint kompatibel OpenAI milik Anda sendiri sebagai gantinya.</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>Gunakan Endpoint Sendiri</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>Belum disiapkan di instalasi ini. Gunakan endpoint Anda sendiri di Layanan.</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Belum disiapkan</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>Seret, atau tekan Alt+Atas dan Alt+Bawah, untuk mengurutkan ulang</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus berjalan, tetapi tidak memberikan mesin yang diatur di pengaturannya maupun mesin aktifnya.</translation>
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
    <name>velmora::InputBackendChoice</name>
    <message>
        <source>/dev/uinput cannot be written (synthetic keys and passed-on mouse input)</source>
        <translation>/dev/uinput tidak dapat ditulisi (tombol sintetis dan input mouse yang diteruskan)</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>node peristiwa mouse %1 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora tidak dapat membaca mouse atau mengirim tombol di sesi Wayland ini: %1. Untuk mengizinkannya, jalankan &quot;%2&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora tidak dapat membaca mouse atau mengirim tombol di sesi X11 ini (%1): %2. Untuk mengizinkannya, jalankan &quot;%3&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Velmora tidak dapat membaca mouse atau mengirim tombol tanpa sesi grafis: %1. Untuk mengizinkannya, jalankan &quot;%2&quot; di folder sumber Velmora, lalu keluar dan masuk kembali.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Gestur mouse dan pintasan Velmora nonaktif</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora tidak dapat membaca mouse atau mengirim tombol di sesi Wayland ini: %1. Aturan udev-nya sudah terpasang: keluar lalu masuk lagi, dan aturan itu berlaku.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora tidak dapat membaca mouse atau mengirim tombol di sesi X11 ini (%1): %2. Aturan udev-nya sudah terpasang: keluar lalu masuk lagi, dan aturan itu berlaku.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora tidak dapat membaca mouse atau mengirim tombol tanpa sesi grafis: %1. Aturan udev-nya sudah terpasang: keluar lalu masuk lagi, dan aturan itu berlaku.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora tidak dapat membaca mouse Anda secara langsung: kernel sistem ini tidak menyediakan perangkat uinput. Muat modulnya dengan &quot;sudo modprobe uinput&quot;, lalu jalankan Velmora lagi.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora tidak dapat membaca mouse Anda secara langsung: aturan aksesnya belum dipasang. Jalankan &quot;%1&quot; di folder sumber Velmora, lalu keluar dan masuk lagi.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora belum dapat membaca mouse Anda secara langsung: aturan aksesnya sudah dipasang dan berlaku mulai login berikutnya. Keluar lalu masuk lagi.</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>Akses mouse diperlukan</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>Tombol mouse hanya berfungsi di atas jendela sesi X11 ini, dan gulir halus nonaktif.</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>Tidak ada mouse yang terhubung. Hubungkan mouse untuk menggunakannya dengan Velmora.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>Pengaturan Sumber</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>Perilaku peralihan global</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>PERALIHAN</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Peralihan Otomatis</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>Sumber Bawaan</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>IZIN</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Diperlukan</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceShortcutInspector</name>
    <message>
        <source>Fixed</source>
        <translation>Tetap</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Sumber Input</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>Pintasan ini beralih langsung ke sumber ini, tidak bergiliran melalui daftar sumber input sistem.</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Pintasan Keyboard</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>Pintasan ini sudah digunakan</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Kosongkan Pintasan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>Pintasan sumber input</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>Pintasan sudah tidak ada.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Saat ini</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n pintasan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n aturan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1 beralih ke %2</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>Beralih ke %1</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>Aturan situs web · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>Aturan aplikasi · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>Sumber bawaan</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Sumber Input</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>Beralih otomatis berdasarkan pintasan, aplikasi, atau situs web.</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>KONFIGURASI</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>Peralihan otomatis nonaktif</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>Peralihan otomatis aktif</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>Peralihan otomatis dijeda</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n aturan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n sumber</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>Peralihan otomatis tidak tersedia</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>SUMBER INPUT TERPASANG</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>Tidak ada sumber input terpasang</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>AKTIVITAS TERBARU</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>Belum ada peralihan otomatis pada sesi ini</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>Beralih langsung ke sumber input ini</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Atur</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>Sumber input aturan ini tidak terpasang.</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>Tambah Aturan Aplikasi</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>Tidak ada aturan aplikasi</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>Tambah Aturan Web</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>Tidak ada aturan web</translation>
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
        <translation>Aturan situs web memerlukan Aksesibilitas untuk membaca alamat di peramban.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>Dipilih</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>Ikhtisar</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>Aturan Aplikasi</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>Aturan Web</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>Sumber dan status</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>Beralih langsung</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>Saat aplikasi aktif</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>Untuk domain yang cocok</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>Sumber input terpasang dan status saat ini</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>Beralih langsung dengan keyboard</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>Pilih sumber untuk setiap aplikasi</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>Pilih sumber untuk setiap situs web</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>Tombol khusus: %1</translation>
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
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>Desktop sudah menggunakan kombinasi tombol ini</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>Desktop tidak menerima kombinasi tombol ini</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>Desktop ini tidak menyediakan pintasan global untuk program</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>Desktop menolak pintasan global Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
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
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>Semua Pintasan</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>Media &amp; Sistem</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>Aplikasi &amp; Konten</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Otomatisasi</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>Semua tindakan yang dikonfigurasi</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>Pemutaran dan desktop</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>Buka, tempel, dan jalankan</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>Skrip dan Pintasan</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>Pintasan Baru</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Ubah Pintasan</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>Tindakan → pintasan keyboard</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>Jenis Tindakan</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>Uji Tindakan</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Pintasan Keyboard</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>Hapus Pintasan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Sudah digunakan oleh %1</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>tindakan lain</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>Pintasan sudah tidak tersimpan.</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>Pintasan tidak disimpan: %1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>Pintasan tidak dihapus: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>Ikhtisar Pintasan</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>Status keyboard dan izin</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>PENGATURAN KEYBOARD</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Pintasan Global</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Lanjutkan Velmora</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>IZIN</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Diperlukan</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>KONFLIK PINTASAN</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>dipilih</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>Atur</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>Tindakan Tidak Dikenal</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>Pintasan yang berkonflik</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>Tombol khusus: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>Tetapkan pintasan keyboard untuk tindakan favorit Anda.</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>PUSTAKA</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n pintasan aktif</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>Pintasan dijeda</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>Pintasan global siap</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>Tindakan dan pintasan</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Tambah Pintasan Keyboard</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>Tidak ada pintasan dalam kategori ini</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>LAINNYA</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>Pintasan tidak tersedia</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>Bawaan Sistem</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>Bahasa Diubah</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>Mulai ulang aplikasi agar perubahan bahasa berlaku.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>Mulai Ulang Sekarang</translation>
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
        <translation>tampilan X &quot;%1&quot; tidak memiliki ekstensi XInput 2.2 atau lebih baru (peristiwa mentah tombol mouse)</translation>
    </message>
</context>
<context>
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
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
        <source>Mute</source>
        <translation>Bisu</translation>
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
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>Jenis Kontrol</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>Semua kontrol media sudah ditambahkan</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>Tombol Kiri</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Tombol Kanan</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Tombol Tengah</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>Samping 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>Samping 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>Samping 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>Samping 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>Mode Gulir</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Jempol</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>Tambahan 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Tambahan 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>Tambahan 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>Tambahan 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>Tambahan 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>Kemiringan Roda Kiri</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>Kemiringan Roda Kanan</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>Tombol %1</translation>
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
        <translation>berkas terlalu besar untuk sebuah konfigurasi mouse (lebih dari 1 MiB)</translation>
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
        <source>Listening…</source>
        <translation>Mendengarkan…</translation>
    </message>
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
        <translation>Tombol mouse ditekan</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>Tombol mouse dilepas</translation>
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
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>gulir halus bukan bagian dari program ini.</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>sesi ini tidak mengizinkan program mana pun mengatur kecepatan tersendiri untuk setiap mouse.</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>Sistem ini tidak memiliki alat Pintasan (%1).</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>Velmora tidak dapat menahan roda untuk menghaluskan atau membaliknya sampai ia membaca mouse Anda secara langsung.</translation>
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
        <translation>Tidak ada mouse yang terhubung</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>Hubungkan mouse untuk mengaturnya</translation>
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
        <source>The stored mappings could not be read: %1</source>
        <translation>Pemetaan yang tersimpan tidak dapat dibaca: %1</translation>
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
        <translation>Penerusan</translation>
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
        <source>App handles this button natively</source>
        <translation>Aplikasi menangani tombol ini sendiri</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>Pilih tombol</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>%n item diterapkan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>Konfigurasi tidak dapat disimpan: %1.</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora Tidak Dapat Membaca Mouse</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Mengimpor…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Mendeteksi tombol samping mouse dan mengelola perangkat HID.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Perlu satu kali mulai ulang lagi</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Selamat datang kembali</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Selamat datang di Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora siap digunakan.</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Mendukung gestur mouse, gulir halus, kecepatan penunjuk, dan aturan input per situs web.</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Penyiapan Velmora</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Langkah %1 dari 3</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Perlu dimulai ulang</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Periksa Lagi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Mulai Ulang Sekarang</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>Izinkan Membaca Mouse</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Velmora kini boleh membaca mouse, tetapi perlu dimulai ulang agar berlaku.</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>Izinkan Mengirim Tombol dan Gulir</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>Velmora berjalan dengan akses terbatas sampai langkah di bawah selesai.</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora membaca mouse Anda secara langsung.</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Akses terbatas</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Penyiapan Velmora</translation>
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
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>Tentukan Nama</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Konten</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>Bantuan Izin</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>Kelola akses di sistem ini</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>Cara memberikan akses</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Dikelola oleh sistem</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>Jika akses tidak diperbarui</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>Jika izin baru masih menampilkan Diperlukan setelah kembali ke aplikasi, keluar lalu buka kembali Velmora.</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. Kembali ke sini untuk melihat status terbaru.</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora membaca mouse serta mengirim tombol dan gulir melalui perangkat input sistem; aturan akses yang dipasang bersamanya memberi akses itu kepada pengguna yang masuk. Velmora memeriksa status terkini saat Anda kembali ke aplikasi.</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>Diizinkan</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Diperlukan</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>Pengaturan Anda tidak dapat dibuka, jadi perubahan hanya berlaku sampai Velmora ditutup.</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>Perubahan tidak dapat disimpan sekarang: %1. Pemetaan Anda tetap bekerja seperti yang tersimpan.</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>berkas pengaturan tidak dapat ditulis</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Halaman ini belum tersedia di versi ini.</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Pintasan Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>TINDAKAN</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>Hapus uji</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>Masukkan teks untuk diuji…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Batalkan permintaan</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Ubah sumber</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Salin hasil</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>Hasil Anda muncul di sini.</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>Konten uji tidak disimpan.</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>Penggunaan Data</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Tinjau pengiriman teks sebelum permintaan pertama Anda.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Konfigurasikan endpoint aman, model, dan kunci API di Layanan.</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>Tinjau Layanan</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>Buka Layanan</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>Pilih tindakan…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Pratinjau Markdown</translation>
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
        <translation>Balasan tidak dalam format yang valid</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>Kesalahan server (HTTP %1, kode %2)</translation>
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
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>Perhalus</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>Memperbaiki alur dan pilihan kata, tetap dengan gaya Anda</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>Koreksi</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>Memperbaiki tata bahasa, ejaan, dan tanda baca</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Sederhanakan</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>Membuat teks lebih jelas dan mudah dibaca</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Kembangkan</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>Menambahkan detail dan struktur pada teks pendek</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Terjemahkan</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>Menerjemahkan ke bahasa pilihan Anda</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Ringkas</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>Meringkas teks menjadi poin-poin utama</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>Permintaan dibatalkan</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>Masukkan URL dasar yang aman dan kunci API terlebih dahulu.</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>Tidak dapat menjangkau endpoint: %1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>Terhubung. Endpoint menerima kunci.</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>Endpoint menolak kunci (HTTP %1): %2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>Endpoint menjawab HTTP %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>Endpoint Anda sendiri belum dikonfigurasi dengan benar</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>Buka tindakan Qyro</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Batalkan permintaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba Lagi</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Salin hasil</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>Ganti pilihan dengan hasil</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>Jalankan tindakan lagi</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Pratinjau Markdown</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Ubah sumber</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>Hanya hasil yang lengkap yang dapat menggantikan pilihan.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>Waktu permintaan habis</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>Sisanya terlalu besar untuk diformat dan ditampilkan sebagai teks biasa.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>Mengganti pilihan tidak tersedia di sini.</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>Dikirim ke layanan Qyro dengan persetujuan Anda</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>Dikirim ke %1 dengan persetujuan Anda</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>Tidak dapat menyalin hasil.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora tidak dapat mengganti teks di aplikasi ini: salin hasilnya saja.</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>fokus keyboard sedang ada di jendela Velmora</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>Tidak dapat mengganti pilihan: %1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Asisten menulis Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>Layanan melaporkan kesalahan (status %1, kode %2)</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>Aliran bukan teks UTF-8 yang valid</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>Aliran melebihi batas ukuran</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>Aliran mengirim peristiwa yang tidak terduga</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>Aliran milik permintaan lain</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>Aliran berakhir sebelum hasil lengkap</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>Setujui pengiriman teks di Layanan sebelum mengirim.</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>Masukkan teks untuk melanjutkan.</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>Teks harus 20.000 karakter atau kurang.</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>Poin tidak cukup untuk permintaan ini.</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>Terlalu banyak permintaan. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro tidak tersedia. Periksa koneksi lalu coba lagi.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Konfigurasikan endpoint aman, model, dan kunci API di Layanan.</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>Tindakan ini tidak tersedia lagi.</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>Permintaan Qyro lain sedang berjalan.</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Membuat…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>Hasil tidak lengkap</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Menunggu konfirmasi</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>Hasil dipotong pada batas panjang.</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>Pesan layanan: %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>Layanan menolak kunci API (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>Aturan sudah tidak ada.</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Sumber Input</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Hapus Aturan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Sumber Input</translation>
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
        <translation>Kesalahan tidak dikenal</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Salin Jalur Saat Ini</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>Mulai Ulang Panel</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>Kosongkan Papan Klip</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>Pratinjau menu pilihan</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>Masih ada beberapa detail yang perlu dibereskan.</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>Beberapa detail masih perlu difinalkan.</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>Kabar proyek</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>Halo tim,</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Diperhalus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>Aplikasi ini tidak mengizinkan Velmora mengubah teksnya: salin hasilnya saja.</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>teks berubah setelah dipilih</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>aplikasi tidak lagi mengizinkan teksnya diubah</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>aplikasi tidak menerima teks tersebut</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>URL dasar</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>Kunci API tersimpan</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Kunci API</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Hapus Kunci</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>Simpan Kunci</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>Tidak dapat menyimpan kunci API.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Uji Koneksi</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>Permintaan langsung dikirim ke endpoint Anda yang kompatibel dengan OpenAI. Poin Velmora tidak digunakan. Kunci disimpan di keyring desktop (Secret Service).</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Terkonfigurasi</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Perlu disiapkan</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>Tutup Inspektur</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Sumber Input</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1: Khusus</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1: dari Global</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>Pintasan berjalan melalui portal GlobalShortcuts milik desktop.</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>Desktop ini tidak menyediakan portal GlobalShortcuts: pintasan tidak tersedia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>Cara Mengizinkan</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>Portal GlobalShortcuts desktop menolak sesi Velmora: pintasan tidak tersedia.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versi %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>Versi %1, build %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Jeda Velmora</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Aktifkan Velmora</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>Pengaturan Anda tidak dapat disimpan: %1.</translation>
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
        <source>Loading…</source>
        <translation>Memuat…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>Pilih pintasan</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>Tidak ada pintasan</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Pintasan</translation>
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
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Jeda Velmora</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Lanjutkan Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Buka Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Keluar dari Velmora</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora (dijeda)</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>penyimpanan hanya-baca; perubahan tidak disimpan</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>Perubahan tidak dapat disimpan: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>Detail Dukungan</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>Versi dan konteks pemecahan masalah</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APLIKASI</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>ID Build</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEM</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>DIAGNOSTIK</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>Ekspor diagnostik berisi log aplikasi dan perangkat; tidak pernah berisi teks yang Anda ketik.</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>Salin Informasi Sistem</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Disalin</translation>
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
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>Pilih ikon sistem</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>Cari simbol atau masukkan nama</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>Tidak ada simbol yang cocok</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>Semua pengaturan sistem sudah ditambahkan</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>Jenis Pengaturan</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Tidak tersedia di desktop ini: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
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
        <source>not offered by this desktop</source>
        <translation>tidak disediakan oleh desktop ini</translation>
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
        <translation>Linux tidak memiliki AppleScript untuk menjalankan tindakan ini.</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>Pintasannya memerlukan tombol Fn, yang tidak pernah dikirim keyboard di Linux.</translation>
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
        <translation>Pusat Notifikasi</translation>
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
        <translation>Sumber Input Berikutnya</translation>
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
        <translation>Keluar dari Aplikasi</translation>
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
        <translation>Tidak ditemukan layanan tata letak keyboard di sesi ini.</translation>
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
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>Tidak ada kode QR di build ini</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>Hubungi kami melalui Dukungan Email.</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Hubungi dukungan</translation>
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
        <translation>Protokol, jalur, dan www. dihapus secara otomatis.</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>Ubah Aturan Web</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>Aturan Web Baru</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>Situs web → sumber input</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>Domain ini sudah memiliki aturan</translation>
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
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>Entri mulai otomatis tidak dapat ditulis: %1.</translation>
    </message>
</context>
</TS>
