<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>空格</translation>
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
        <translation>空格</translation>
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
        <translation>←</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>↑</translation>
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
        <translation>系統功能</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>應用程式與視窗</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>文件編輯</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>檔案管理員動作</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>截圖與錄影</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>分頁與導航</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>手勢與滾動</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開發人員</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>腳本執行失敗：%1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>找不到應用程式</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>最前方的應用程式不是瀏覽器</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>無效的動作</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>找不到輸入來源</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>無效的動作資料</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>未執行：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Velmora 動作回應</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>切換輸入來源</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>開啟應用程式</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>貼上文字</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>媒體控制</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>自訂腳本</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>按住作修飾鍵</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>切換滾輪模式</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>捷徑工具</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora 已準備就緒</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>所需的存取權限均已具備</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>已由你暫停</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>已設定的動作已暫停。可在「應用程式控制」中恢復</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>需要處理</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora 缺少部分存取權限：「權限」頁面列出取得它的步驟</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>編輯應用程式規則</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>新增應用程式規則</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>應用程式 → 輸入來源</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>此應用程式已有規則</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>狀態、活動及設定</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>本次工作階段</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>本次工作階段的切換次數</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>輸入來源規則</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>已連接的滑鼠</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>如何允許傳送按鍵和滾動</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>如何允許讀取滑鼠</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>選擇應用程式…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>找不到應用程式</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>無法載入 Qyro：%1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>Velmora 無法在此工作階段中輸入。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora 尚未能向其他應用程式輸入：請在「權限」中允許輸入。</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>無法傳送貼上按鍵</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>單擊</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>雙擊</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>向上拖曳</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>向下拖曳</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>向左拖曳</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>向右拖曳</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>長按</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>按住作修飾鍵</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>放開時</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>放開時觸發</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>拖曳時觸發一次</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>拖曳時重複觸發</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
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
        <translation>固定手勢</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>選擇動作…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>開啟應用程式</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>切換滾輪模式</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>自訂腳本</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>此按鍵由應用程式自行處理</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>主要事件</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>觸發時機</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>媒體控制</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>此桌面環境不支援：%1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>取代現有手勢？</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>「按住作修飾鍵」會獨佔此按鍵。儲存後將移除它的其他手勢。</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>儲存此手勢將移除現有的「按住作修飾鍵」動作。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>捷徑工具</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>腳本功能強大</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>不受信任的腳本可能會損害你的系統。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>系統控制</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>例如：切換淺色/深色模式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>腳本</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>此工作階段沒有範本所用的工具（xclip、xdotool、wl-copy 或桌面面板）。</translation>
    </message>
</context>
<context>
    <name>velmora::DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>無法讀取資料，因為格式不正確。</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>此桌面沒有本程式可以變更的配色設定。</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>桌面未告知是否處於深色模式。</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>配色未變更：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>沒有可以鎖定工作階段的登入管理員（logind）。</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind 未鎖定工作階段</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>此桌面未向其他程式提供視窗概覽。</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>此桌面未向其他程式提供單一應用程式的視窗概覽。</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>此桌面未向其他程式提供應用程式啟動器。</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>此桌面未向其他程式提供顯示桌面的方法。</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell 未顯示應用程式</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma 未開啟其啟動器</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>GNOME Shell 的概覽</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell 未告知其概覽是否已開啟。</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>KWin 的快捷鍵</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin 未提供「%1」指令。</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>桌面入口只提供截圖，不提供擷取選項。</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Linux 桌面沒有可切換的視窗分組模式。</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>有 %n 個項目無法從垃圾桶中刪除。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>沒有可以放置截圖的剪貼簿。</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>沒有可以截圖的桌面入口。</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>桌面入口未截圖</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>桌面入口未傳回截圖請求</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>此桌面不提供此指令。</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>視窗管理員不提供顯示桌面功能。</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>X 伺服器拒絕了顯示桌面的請求。</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>已配對</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>未配對</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>只會在此面板開啟時即時擷取輸入。</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>匯出診斷資料</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在匯出…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>匯出內容包括應用程式及裝置記錄，絕不包含你輸入的文字或瀏覽的網站。</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>診斷中心</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>即時輸入及裝置狀態</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>即時輸入事件</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>暫時沒有事件</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>沒有已連接的裝置</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>匯出時掃描 wpid</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>正在掃描裝置…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>正在寫入檔案…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>已匯出：%1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>匯出失敗：%1</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsExportService</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Could not create %1</source>
        <translation>無法建立 %1</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>無法將 %1 重新命名為 %2</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>沒有可用於 %1 的檔案名稱</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>下載資料夾無法使用</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>無法建立診斷壓縮檔</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>無法建立診斷壓縮檔：%1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server not reachable</source>
        <translation>無法連接伺服器</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>未設定託管服務的地址（設定「harbex.api.baseURL」）</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>託管服務的地址必須是 https 網址（設定「harbex.api.baseURL」）</translation>
    </message>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>伺服器回應 HTTP 代碼 %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>請求無效：%1</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>不明錯誤</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>不是 X11 工作階段</translation>
    </message>
</context>
<context>
    <name>velmora::FeelAdjustmentSection</name>
    <message>
        <source>Pointer Speed</source>
        <translation>指標速度</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>無法使用：%1</translation>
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
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>權限被拒</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟為唯讀</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>檔案超出此系統容許的大小</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁碟報告了輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>系統未提供原因</translation>
    </message>
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>啟動與行為</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>選擇 Velmora 的運作方式</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>系統存取權限</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>需要權限</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>查看 Velmora 需要的系統存取權限</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>版本與法律資訊</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>版本、產品資料及法律文件</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>說明與診斷</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>取得說明或收集診斷資料</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>請描述發生了甚麼事：</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>行為、權限、關於與支援</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>診斷中心</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>最近的輸入及動作事件</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>此版本尚未提供</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>應用程式控制</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>啟用 Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>暫停已設定的動作，但不結束 Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>啟動與顯示</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>登入後自動啟動 Velmora</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>顯示系統托盤圖示</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>隱藏後，再次啟動 Velmora（從應用程式選單或終端機）即可開啟此視窗並還原圖示。Velmora 會繼續執行。</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>行為</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>自動檢查穩定版更新</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>顯示動作回應</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>在屏幕上簡短確認鍵盤及滑鼠動作</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>應用程式語言</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>重新啟動 Velmora 以套用語言變更</translation>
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
        <translation>全局快捷鍵</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>最前方的應用程式</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>隱藏系統托盤圖示？</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora 會繼續執行。再次啟動 Velmora（從應用程式選單或終端機）即可開啟此視窗並還原圖示。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>用 ❤️ 為進階用家打造</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>發佈渠道</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>穩定版，自動更新</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>穩定版</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>系統兼容性</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>使用 Wayland 或 X11 的 Linux 桌面</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>法律資訊</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>服務協議</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Velmora 使用條款</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Qyro 服務條款</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Qyro 附加條款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>私隱政策</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Velmora 如何處理你的資料</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>設定與功能指南</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>電郵支援</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>附上系統資料</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>最新消息與直接聯絡</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>掃描支援 QR 碼</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>查看最近的輸入及動作事件</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>傳送按鍵和滾動</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>讀取滑鼠</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>讓 Velmora 可以執行快捷鍵、滾動和視窗動作。</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>如何允許</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>讓 Velmora 可以偵測滑鼠按鍵和手勢。</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>穩定版本，隨系統軟件包一同更新</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora 無法在登入時啟動</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora 仍會在登入時啟動</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation>此快捷鍵已被選單項目「%1」佔用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>此快捷鍵是系統內建的快捷鍵。</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>大部分系統快捷鍵可在桌面環境的鍵盤設定中更改。</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>仍然使用</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>無法設定快捷鍵 %1。</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>另一個程式佔用了它。</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>此桌面環境不向程式提供全局快捷鍵。</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>系統不接受此快捷鍵。</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeInputSourceSelector</name>
    <message>
        <source>GNOME Shell lets no other program choose the input source.</source>
        <translation>GNOME Shell 不容許其他程式選擇輸入來源。</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>Velmora 的 GNOME Shell 擴充功能未安裝或未啟用</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>沒有工作階段匯流排</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>Velmora 的 GNOME Shell 擴充功能已停用，或 GNOME Shell 已重新啟動</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>Velmora 的 GNOME Shell 擴充功能沒有回應：%1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>與 Velmora 的 GNOME Shell 擴充功能同名的服務以其他類型回應</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>Velmora 的 GNOME Shell 擴充功能</translation>
    </message>
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>請開啟 Velmora Focus 擴充功能</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>在 GNOME 上，按應用程式設定的規則需要 Velmora Focus 擴充功能。請在「擴充功能」中開啟它，然後登出再重新登入。如果清單中沒有它，請執行 /usr/share/velmora/gnome-shell-extension/install。</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>用於滑鼠手勢、平滑滾動、指標速度及按網站設定的輸入規則。</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>偵測滑鼠側鍵並管理 HID 裝置。</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora 已準備就緒。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>還需要重新啟動一次</translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>自訂 · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>系統動作</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>自訂動作</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>暫時沒有自訂動作</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>用你自己的指示建立動作。</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>來源語言</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻譯成</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>摘要語言</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>固定至快速動作</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>顯示位置</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>固定動作後會在這裏顯示。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>目標語言（可選）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>刪除動作？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>「%1」將從快速動作及所有綁定中移除。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>沒有符合此篩選條件的活動</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>選擇其他篩選條件以查看活動。</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>過去 7 日沒有活動</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>你執行的動作會在這裏顯示，不包括輸入或結果文字。</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>暫時未有可總結的內容。執行動作後，這裏會顯示完成、失敗及取消的次數。</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>過去 7 日</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>已用積分</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>私隱</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>活動記錄只會在此電腦上保存 7 日的元數據，絕不保存輸入或結果文字。</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>清除活動</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>運作方式</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>輔助使用</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>未授權</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>餘額</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>查看記錄</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>你的 API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>服務供應商</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>重新載入 Qyro 狀態</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>餘額</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>可用積分</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>輸入 / 1K Token</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>輸出 / 1K Token</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>模型由 Velmora 選擇。你的餘額會在所有裝置之間共用。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>所有應用程式都會顯示選取文字選單。</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>移除已排除的應用程式</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>已排除的應用程式</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>選取文字選單</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>在選取的文字旁顯示</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>動作顯示方式</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>透過輔助使用或主要選取區讀取選取內容，不會複製，亦不使用剪貼簿記錄。</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>瀏覽器存取</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>讀取瀏覽器中的選取內容</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Linux 上的瀏覽器無法透過腳本讀取選取內容。</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>文字傳送</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>撤回同意</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>允許文字傳送</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>傳送至</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>你設定的端點</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI 及其模型供應商</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>只有在你執行動作時才會傳送文字。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>測試動作及查看狀態</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>內置及自訂動作</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>服務供應商、選取文字選單及私隱</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去 7 日</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>首次請求前，請查看文字傳送說明。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已設定</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>請在「服務」中設定安全的端點、模型及 API 密鑰。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 積分 · 7 日內 %2 次動作</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>需要查看</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>需要設定</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>沒有最近的動作</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>你最近的請求會在這裏顯示。</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>新增動作</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>內置</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>在任何應用程式中對選取的文字使用 AI。</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>工作區</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>快速測試</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>在其他應用程式中使用前先測試動作。</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>相關資訊</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>動作、服務及活動</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>選取與私隱</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>過去 7 日</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>活動元數據</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>清除 Qyro 活動？</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>這會從此電腦移除所有活動記錄。此動作無法復原。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>等待確認</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>錯誤 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 積分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼文</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>這個安裝未設定 Velmora AI：它沒有服務地址。請改為連接你自己的 OpenAI 兼容端點。</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>使用你自己的端點</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>這個安裝尚未設定。請在「服務」中使用你自己的端點。</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>拖曳，或按 Alt+上箭嘴 和 Alt+下箭嘴，以重新排序</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus 正在運行，但既沒有提供其設定中配置的引擎，也沒有提供其使用中的引擎。</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>將滑鼠移到此處並按下按鍵</translation>
    </message>
</context>
<context>
    <name>velmora::InputBackendChoice</name>
    <message>
        <source>/dev/uinput cannot be written (synthetic keys and passed-on mouse input)</source>
        <translation>無法寫入 /dev/uinput（合成按鍵及轉送的滑鼠輸入）</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>無法讀取滑鼠事件節點 %1</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>在此 Wayland 工作階段中，Velmora 無法讀取滑鼠或傳送按鍵：%1。如要容許，請在 Velmora 的源代碼資料夾中執行「%2」，然後登出再重新登入。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>在此 X11 工作階段（%1）中，Velmora 無法讀取滑鼠或傳送按鍵：%2。如要容許，請在 Velmora 的源代碼資料夾中執行「%3」，然後登出再重新登入。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>沒有圖形工作階段，Velmora 無法讀取滑鼠或傳送按鍵：%1。如要容許，請在 Velmora 的源代碼資料夾中執行「%2」，然後登出再重新登入。</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Velmora 的滑鼠手勢及快捷鍵已關閉</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora 無法在這個 Wayland 工作階段中讀取滑鼠或傳送按鍵：%1。它的 udev 規則已安裝：登出再重新登入便會生效。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora 無法在這個 X11 工作階段（%1）中讀取滑鼠或傳送按鍵：%2。它的 udev 規則已安裝：登出再重新登入便會生效。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>沒有圖形工作階段，Velmora 無法讀取滑鼠或傳送按鍵：%1。它的 udev 規則已安裝：登出再重新登入便會生效。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora 未能直接讀取你的滑鼠：此系統的核心沒有提供 uinput 裝置。請用「sudo modprobe uinput」載入其模組，然後重新啟動 Velmora。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora 未能直接讀取你的滑鼠：其存取規則尚未安裝。請在 Velmora 的源代碼資料夾中執行「%1」，然後登出再登入。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora 暫時未能直接讀取你的滑鼠：其存取規則已安裝，將於下次登入起生效。請登出再登入。</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>需要滑鼠存取權限</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>滑鼠按鍵只在這個 X11 工作階段的視窗上生效，平滑滾動已關閉。</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>未連接滑鼠。請連接滑鼠以便配合 Velmora 使用。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>輸入來源設定</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>全局切換行為</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>自動切換</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>預設輸入來源</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要授權</translation>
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
        <translation>輸入來源</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>此快捷鍵會直接切換至此輸入來源，不會在系統輸入來源清單中循環切換。</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>此快捷鍵已被使用</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>清除快捷鍵</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>輸入來源快捷鍵</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>該快捷鍵已不存在。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n 個快捷鍵</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n 條規則</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1 切換至 %2</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>已切換至 %1</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>網站規則 · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>應用程式規則 · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>預設輸入來源</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>輸入來源</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>按快捷鍵、應用程式或網站自動切換。</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>自動切換已關閉</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>自動切換已開啟</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>自動切換已暫停</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n 條規則</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n 個輸入來源</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>無法使用自動切換</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>已安裝的輸入來源</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>沒有已安裝的輸入來源</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>最近活動</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>本次工作階段中沒有自動切換</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>直接切換至此輸入來源</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>該規則的輸入來源未安裝。</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>新增應用程式規則</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>沒有應用程式規則</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>新增網站規則</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>沒有網站規則</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>網站規則需要輔助使用權限才能讀取瀏覽器的網址。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>應用程式規則</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>網站規則</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>輸入來源與狀態</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>直接切換</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>應用程式使用中時</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>適用於相符的域名</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>已安裝的輸入來源及目前狀態</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>用鍵盤直接切換</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>為每個應用程式選擇輸入來源</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>為每個網站選擇輸入來源</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>特殊鍵：%1</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>沒有工作階段匯流排</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin 已離開工作階段匯流排</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin 不在工作階段匯流排上</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>無法寫入 KWin 腳本</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin 未載入腳本：%1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin 拒絕了腳本</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin 未啟動腳本：%1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>KWin 腳本</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>桌面已在使用此組合鍵</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>桌面不接受此組合鍵</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>此桌面不向程式提供全局快捷鍵</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>桌面拒絕了 Velmora 的全局快捷鍵</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>請按下快捷鍵</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>錄製快捷鍵</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>單擊後按下組合鍵</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>所有快捷鍵</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>媒體與系統</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>應用程式與內容</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>所有已設定的動作</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>播放與桌面</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>開啟、貼上和執行</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>腳本與快捷鍵</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>新增快捷鍵</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>編輯快捷鍵</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>動作 → 鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>動作類型</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>測試動作</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>刪除快捷鍵</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>已被 %1 使用</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>其他動作</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>該快捷鍵已不再儲存。</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>快捷鍵未儲存：%1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>快捷鍵未刪除：%1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>快捷鍵概覽</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>鍵盤狀態與權限</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>鍵盤設定</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>全局快捷鍵</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>恢復 Velmora</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要授權</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>快捷鍵衝突</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>已選取</translation>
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
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>不明動作</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>衝突的快捷鍵</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>特殊鍵：%1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>為常用動作指定鍵盤快捷鍵。</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>快捷鍵庫</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n 個快捷鍵已啟用</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>快捷鍵已暫停</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>全局快捷鍵已就緒</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>動作與快捷鍵</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>新增鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>此類別中沒有快捷鍵</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>快捷鍵無法使用</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>請重新啟動應用程式，使語言變更生效。</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>立即重新啟動</translation>
    </message>
</context>
<context>
    <name>velmora::LinuxPermissions</name>
    <message>
        <source>the X display &quot;%1&quot; has no XTest extension</source>
        <translation>X 顯示「%1」沒有 XTest 擴充功能</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>X 顯示「%1」沒有 XInput 2.2 或更新版本的擴充功能（原始滑鼠按鍵事件）</translation>
    </message>
</context>
<context>
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>調高音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>調低音量</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>調高音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>調低音量</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>靜音/取消靜音</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>控制類型</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>所有媒體控制均已加入</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>側鍵 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>側鍵 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>側鍵 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>側鍵 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>滾動模式</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>拇指鍵</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>附加鍵 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>附加鍵 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>附加鍵 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>附加鍵 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>附加鍵 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>滾輪左傾</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>滾輪右傾</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>按鍵 %1</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>按鍵 %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>此設定需要較新版本的 Velmora。</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>無法儲存匯入的設定：%1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>指標速度 %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>按鍵 %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>檔案中的腳本、快捷鍵及應用程式未經確認</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigTransfer</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺少</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>不是文字</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>不是數字</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>不是整數</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>超出範圍</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>不是清單</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是物件</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>不是布林值</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>不是有限數字</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>不是 JSON（%1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>不是 JSON 物件</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1 不是此格式的版本</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>不是日期</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>檔案太大，不可能是滑鼠設定（超過 1 MiB）</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>不是一般檔案（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>無法讀取檔案（%1）</translation>
    </message>
</context>
<context>
    <name>velmora::MouseEnhancementSection</name>
    <message>
        <source>GLOBAL</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>應用程式個別設定</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>繼承</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>按住任何修飾鍵（%1）即可不經平滑直接滾動</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>平滑滾動</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>無法使用：%1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>最小步長</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>速度增益</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>全局滾動</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>反轉垂直方向</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>反轉水平方向</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>試試單擊滑鼠按鍵</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>清除事件</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>測試手勢</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在監聽…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按鍵 %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>滑鼠按下</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>滑鼠放開</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>拖曳</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>滑動</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>按鍵 %1 %2 %3 像素</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>單擊</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>雙擊</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>長按</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>防抖過濾</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>水平滾動</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 個事件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>沒有相符的廠商設定檔</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>選擇你的型號</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>選擇型號</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>完成識別並套用結果</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>透過按鍵識別</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>已識別</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>識別滑鼠</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>按下滑鼠上的任何按鍵</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>正在等待按鍵按下…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>已完成 — 已套用佈局</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>已完成 — 未識別到任何按鍵</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>已超時 — 已保留識別到的按鍵</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>已超時 — 未按下任何按鍵</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>槽位</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>同一滑鼠</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>同一型號</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>同一廠商、不同型號：將略過此滑鼠沒有的按鍵</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>其他廠商的滑鼠：將略過此滑鼠沒有的按鍵</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>此滑鼠的按鍵未知：將提供全部內容</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>匯入滑鼠設定</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>由 %1 至 %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>與現有衝突</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>以下動作會執行腳本、快捷鍵或程式：</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>我信任此檔案；允許這些動作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>手勢</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>應用程式個別設定</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>應用程式滾動設定</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>按鍵位置</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>指標速度</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1（無效動作）</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1（超出範圍）</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1（無此按鍵）</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>此程式不包含平滑滾動。</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>此工作階段不容許任何程式為每個滑鼠個別設定速度。</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>此系統沒有捷徑工具（%1）。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>在 Velmora 直接讀取你的滑鼠之前，它無法截住滾輪來平滑或反轉滾動。</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>此滑鼠尚未設定 — 按一下以識別其按鍵</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>無法儲存對應</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>儲存區拒絕了此更改，已保留之前的對應。詳情請查看記錄。</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>未連接滑鼠</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>連接滑鼠以進行設定</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>按鍵、手勢和指標</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>測試手勢</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>危險區域</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>清除所有設定</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>滑鼠對應</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>手勢和動作</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>選擇滑鼠按鍵</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>在裝置面板中選擇一個標記，即可查看所有可用手勢。</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>無法讀取已儲存的對應：%1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>適用範圍</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>應用程式個別設定</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>繼承自全局</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>按鍵原有行為</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>未指派</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>按鍵動作</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>方向拖曳</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>指標與滾動</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · 即時設定</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>無法儲存設定</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>儲存區拒絕了此更改。詳情請查看記錄。</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>清除動作</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>按鍵動作</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>單擊 %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按鍵 %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>新增組合手勢</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>組合</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>按住 %1 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>沒有組合手勢。按住此按鍵並滾動或單擊另一個按鍵即可新增。</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>組合手勢</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>新組合手勢</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>條件 + 主要事件 → 動作</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>固定手勢</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>按住時</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>主要事件</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>然後</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>清除型號綁定</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>識別滑鼠按鍵</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>設定檔無效</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>這不是本程式可讀取的滑鼠設定（%1）。</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>目標裝置已更改，請重試。</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>匯入完成</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>清除 %1 的所有按鍵設定？</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>將移除此裝置的全局對應、應用程式個別設定、直通設定和組合對應。指標速度、DPI 和滾動設定將會保留。此動作無法復原。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>無法清除設定</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>儲存區拒絕了此更改，未移除任何內容。</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滾輪向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滾輪向下</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>滾輪向左</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>滾輪向右</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>單擊另一個按鍵</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>此按鍵由應用程式自行處理</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>選擇按鍵</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>已套用 %n 項。</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>無法儲存設定檔：%1。</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora 未能讀取滑鼠</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在匯入…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>偵測滑鼠側鍵並管理 HID 裝置。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>還需要重新啟動一次</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>歡迎回來</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>歡迎使用 Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora 已準備就緒。</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>用於滑鼠手勢、平滑滾動、指標速度及按網站設定的輸入規則。</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 設定精靈</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>第 %1 步，共 3 步</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重新啟動</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>允許讀取滑鼠</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Velmora 現在可以讀取滑鼠，但需要重新啟動才會生效。</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>允許傳送按鍵和滾動</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>完成下面的步驟之前，Velmora 會以受限的存取權限執行。</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora 直接讀取你的滑鼠。</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>存取受限</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 設定精靈</translation>
    </message>
</context>
<context>
    <name>velmora::OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
        <translation>開啟 %1</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>貼上「%1」</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>指定名稱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>權限說明</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>管理此系統上的存取權限</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>如何授予存取權限</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>由系統管理</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>如果存取權限沒有更新</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>如果返回應用程式後新授予的權限仍顯示「需要」，請結束並重新開啟 Velmora。</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. 返回這裏查看更新後的狀態。</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora 透過系統的輸入裝置讀取滑鼠，並傳送按鍵和滾動；隨其安裝的存取規則會把這項權限授予已登入的用戶。返回應用程式時，Velmora 會檢查目前狀態。</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>無法開啟你的設定，更改只會保留至結束 Velmora 為止。</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>目前無法保存更改：%1。你的對應仍按已儲存的方式運作。</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>無法寫入設定檔案</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>此頁面在此版本中尚未提供。</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Velmora 快捷鍵</translation>
    </message>
</context>
<context>
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>清除測試</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>輸入要測試的文字…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>取消請求</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>編輯原始文字</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>結果會在這裏顯示。</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>測試內容不會儲存。</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>資料使用</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>首次請求前，請查看文字傳送說明。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>請在「服務」中設定安全的端點、模型及 API 密鑰。</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>查看服務</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>開啟服務</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>選擇動作…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 預覽</translation>
    </message>
    <message>
        <source>%1 / 20,000</source>
        <extracomment>Characters typed of the 20,000 allowed.</extracomment>
        <translation>%1 / 20,000</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIClient</name>
    <message>
        <source>The reply is not a valid envelope</source>
        <translation>回覆的格式無效</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>伺服器錯誤（HTTP %1，代碼 %2）</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>服務尚未就緒</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>服務傳回無效的回應</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>潤飾</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>改善行文及措辭，保留你的語氣</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>校對</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>修正文法、拼寫及標點</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>簡化</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>令文字更清晰易讀</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>擴寫</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>為簡短文字補充細節及結構</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>翻譯成你選擇的語言</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>將文字濃縮成要點</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>請求已取消</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>請先輸入安全的基本 URL 及 API 密鑰。</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>無法連接端點：%1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>已連接。端點已接受該密鑰。</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>端點拒絕了該密鑰 (HTTP %1)：%2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>端點回應 HTTP %1：%2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>自設端點設定不正確</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>開啟 Qyro 動作</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>取消請求</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>以結果取代選取內容</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>再次執行動作</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 預覽</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>編輯原始文字</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>只有完整的結果才能取代所選內容。</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>請求超時</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>其餘內容過大，無法設定格式，以純文字顯示。</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>此處無法取代選取內容。</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>已在你同意下傳送至 Qyro 服務</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>已在你同意下傳送至 %1</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>無法複製結果。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora 無法取代此應用程式中的文字，請改為複製結果。</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>Velmora 視窗佔用了鍵盤焦點</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>無法取代選取內容：%1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Velmora 寫作助手</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>服務報告了錯誤（狀態 %1，代碼 %2）</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>資料流不是有效的 UTF-8 文字</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>資料流超出了大小限制</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>資料流傳送了非預期的事件</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>資料流屬於另一個請求</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>結果完成前資料流已結束</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>傳送前請在「服務」中同意文字傳送。</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>請輸入文字以繼續。</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>文字不可超過 20,000 個字元。</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>積分不足，無法完成此請求。</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>請求過多，請稍後再試。</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro 無法使用。請檢查網絡連接後再試。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>請在「服務」中設定安全的端點、模型及 API 密鑰。</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>此動作已無法使用。</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>另一個 Qyro 請求正在執行。</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>正在生成…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>結果不完整</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>等待確認</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>結果因長度限制而被截斷。</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>服務回應：%1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>服務拒絕了該 API 密鑰 (HTTP %1)。</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>該規則已不存在。</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>輸入來源</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>刪除規則</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>輸入來源</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptExecutor</name>
    <message>
        <source>Script timed out after %1 s</source>
        <translation>腳本在 %1 秒後超時</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>腳本已取消</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>此系統上沒有 AppleScript</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>此系統只執行 shell 腳本，不執行 %1 腳本</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明錯誤</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>複製目前路徑</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>重新啟動面板</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>清除剪貼簿</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>選取文字選單預覽</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>還有幾個細節要處理。</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>仍有一些細節有待落實。</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>項目進度</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>大家好，</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>已潤飾</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>此應用程式不允許 Velmora 更改其文字，請改為複製結果。</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>文字在選取後已更改</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>該應用程式不再允許更改其文字</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>該應用程式未接受文字</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>基本 URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API 密鑰已儲存</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密鑰</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>刪除密鑰</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>儲存密鑰</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>無法儲存 API 密鑰。</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>測試連接</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>請求會直接傳送至你的 OpenAI 兼容端點，不會使用 Velmora 積分。密鑰儲存在桌面的密鑰環 (Secret Service) 中。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已設定</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>需要設定</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>關閉檢閱器</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>輸入來源</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>個別設定</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1：個別設定</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1：沿用全局</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>快捷鍵透過桌面的 GlobalShortcuts 入口運作。</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>此桌面不提供 GlobalShortcuts 入口：快捷鍵無法使用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>如何允許</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>桌面的 GlobalShortcuts 入口拒絕了 Velmora 的工作階段：快捷鍵無法使用。</translation>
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
        <translation>版本 %1，建置 %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>暫停 Velmora</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>啟用 Velmora</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>無法儲存你的設定：%1。</translation>
    </message>
</context>
<context>
    <name>velmora::ShellScriptRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>無法啟動 /bin/sh：%1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>腳本已停止</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>shell 腳本被終止</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>shell 腳本結束，狀態為 %1</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutsPickerView</name>
    <message>
        <source>Loading…</source>
        <translation>正在載入…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>選擇捷徑</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>找不到捷徑</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>捷徑</translation>
    </message>
</context>
<context>
    <name>velmora::StartupFile</name>
    <message>
        <source>a folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
</context>
<context>
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>暫停 Velmora</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>恢復 Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>開啟 Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>結束 Velmora</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora（已暫停）</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>儲存區為唯讀；變更不會保留</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>無法保存更改：%1。</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>支援詳情</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>版本與疑難排解資料</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>建置 ID</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>診斷匯出包含應用程式及裝置記錄，絕不包含你輸入的文字。</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>複製系統資料</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>不明輸入來源</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切換至 %1</translation>
    </message>
</context>
<context>
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>選擇系統圖示</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>搜尋符號或輸入名稱</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>沒有相符的符號</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>所有系統設定均已加入</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>設定類型</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>在此桌面上無法使用：%1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>Empty Trash?</source>
        <translation>清空垃圾桶？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>確定要永久清除垃圾桶中的項目嗎？</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清空垃圾桶</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>not offered by this desktop</source>
        <translation>此桌面不提供</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>此桌面未切換工作區</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>無法傳送 Control 鍵</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>無法傳送滾輪步進</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>無法放開 Control 鍵</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Linux 桌面沒有隱藏其他應用程式的指令</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>視窗概覽</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>應用程式視窗</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>應用程式啟動器</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>快速設定</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>視窗分組</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>隱藏視窗</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>隱藏其他應用程式</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>新增檔案管理員視窗</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>截圖 → 檔案</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>截圖 → 剪貼簿</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>截圖選項</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>切換至左邊的工作區</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>切換至右邊的工作區</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>觸控板放大</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>觸控板縮小</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>複製檔案位置</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux 沒有可執行此動作的 AppleScript。</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>它的快捷鍵需要 Fn 鍵，而 Linux 鍵盤從不傳送此鍵。</translation>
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
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>控制中心</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>通知中心</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>切換深色模式</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>鎖定屏幕</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>幕前調度</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>輪流切換輸入來源</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>最小化視窗</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>隱藏應用程式</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>隱藏其他</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切換全屏</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清空垃圾桶</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移至垃圾桶</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>新增 Finder 視窗</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>屏幕 → 檔案</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>屏幕 → 剪貼簿</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>所選範圍 → 檔案</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>所選範圍 → 剪貼簿</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>擷取選項</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>切換至左邊的空間</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>切換至右邊的空間</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>上一個分頁</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>下一個分頁</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>向左滾動</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>向右滾動</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>觸控板放大</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>觸控板縮小</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>檢查元素</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>強制重新載入</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>複製檔案路徑</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>在此開啟終端機</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Linux 上沒有 Fn 鍵，因此無法輸入需要它的快捷鍵</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>此工作階段中找不到鍵盤佈局服務。</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>此 Wayland 桌面不提供來源：各應用程式的規則改用全局規則。</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>透過 %1 追蹤。</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>無法使用：%1。各應用程式的規則改用全局規則。</translation>
    </message>
</context>
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>此建置沒有 QR 碼</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>請透過電郵支援聯絡我們。</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>聯絡支援</translation>
    </message>
</context>
<context>
    <name>velmora::WebRuleInspector</name>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Protocol, path and www. are removed automatically.</source>
        <translation>通訊協定、路徑和 www. 會被自動移除。</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>編輯網站規則</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>新增網站規則</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>網站 → 輸入來源</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>此域名已有規則</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>合成器撤回了視窗清單</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>合成器結束了視窗清單</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>wlroots 的 foreign-toplevel 協定</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>與合成器的連接已中斷（%1）</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>合成器傳送了無法讀取的資料</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>沒有 X 顯示（未設定 DISPLAY）</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>無法開啟 X 顯示「%1」</translation>
    </message>
</context>
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>無法寫入自動啟動項目：%1。</translation>
    </message>
</context>
</TS>
