<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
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
        <translation>系统功能</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>应用与窗口</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>文稿编辑</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>文件管理器操作</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>截图与录屏</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>标签页与导航</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>手势与滚动</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>脚本执行失败：%1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>未找到应用</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>最前端的应用不是浏览器</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>无效的操作</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>未找到输入源</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>无效的操作数据</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>未执行：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Velmora 操作反馈</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>切换输入源</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>打开应用</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>粘贴文本</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>媒体控制</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>自定义脚本</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>按住作修饰键</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>切换滚轮模式</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>快捷指令工具</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora 已就绪</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>所需的访问权限均已具备</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>已由你暂停</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>已配置的操作已暂停。可在“应用控制”中恢复</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>需要处理</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora 缺少部分访问权限：“权限”页面列出了获取它的步骤</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>编辑应用规则</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>新建应用规则</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>应用 → 输入源</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>此应用已有规则</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>状态、活动和配置</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>本次会话</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>本次会话的切换次数</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>输入源规则</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>已连接的鼠标</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>如何允许发送按键和滚动</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>如何允许读取鼠标</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>选择应用…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>未找到应用</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>无法加载 Qyro：%1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>Velmora 无法在此会话中输入。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora 还不能向其他应用输入：请在“权限”中允许输入。</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>无法发送粘贴按键</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>向上拖动</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>向下拖动</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>向左拖动</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>向右拖动</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>长按</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>按住作修饰键</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>松开时</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>松开时触发</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>拖动时触发一次</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>拖动时重复触发</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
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
        <translation>固定手势</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>选择操作…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>打开应用</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>切换滚轮模式</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>自定义脚本</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>此按键由应用自行处理</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>主事件</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>触发时机</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>媒体控制</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>在此桌面上不可用：%1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>替换现有手势？</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>“按住作修饰键”会独占此按键。保存后将移除它的其他手势。</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>保存此手势将移除现有的“按住作修饰键”操作。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>快捷指令工具</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>脚本功能强大</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>不受信任的脚本可能会损害你的系统。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>系统控制</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>例如：切换浅色/深色模式</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>此会话中没有模板所用的工具（xclip、xdotool、wl-copy 或桌面面板）。</translation>
    </message>
</context>
<context>
    <name>velmora::DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>未能读取数据，因为它的格式不正确。</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>此桌面没有本程序可以更改的配色方案设置。</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>桌面未告知是否处于深色模式。</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>配色方案未更改：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>没有可以锁定会话的登录管理器（logind）。</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind 未锁定会话</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>此桌面未向其他程序提供窗口概览。</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>此桌面未向其他程序提供单个应用的窗口概览。</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>此桌面未向其他程序提供应用启动器。</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>此桌面未向其他程序提供显示桌面的方法。</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell 未显示应用</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma 未打开其启动器</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>GNOME Shell 的概览</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell 未告知其概览是否已打开。</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>KWin 的快捷键</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin 未提供“%1”命令。</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>桌面门户只提供截图，不提供捕获选项。</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Linux 桌面没有可切换的窗口分组模式。</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>有 %n 个项目无法从回收站中删除。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>没有可以放置截图的剪贴板。</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>没有可以截图的桌面门户。</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>桌面门户未截图</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>桌面门户未返回截图请求</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>此桌面不提供此命令。</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>窗口管理器不提供显示桌面功能。</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>X 服务器拒绝了显示桌面的请求。</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>已匹配</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>未匹配</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>仅在此面板打开时实时捕获输入。</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>导出诊断信息</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>导出内容包括应用和设备日志，绝不包含你输入的文字或访问的网站。</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>诊断中心</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>实时输入和设备状态</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>实时输入事件</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>暂无事件</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>没有已连接的设备</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>导出时扫描 wpid</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>正在扫描设备…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>正在写入文件…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>已导出：%1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>导出失败：%1</translation>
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
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>无法将 %1 重命名为 %2</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>没有可用于 %1 的文件名</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>下载文件夹不可用</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>无法创建诊断归档</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>无法创建诊断归档：%1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server not reachable</source>
        <translation>无法连接服务器</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>未设置托管服务的地址（设置“harbex.api.baseURL”）</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>托管服务的地址必须是 https 网址（设置“harbex.api.baseURL”）</translation>
    </message>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>服务器响应 HTTP 代码 %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>请求错误：%1</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>不是 X11 会话</translation>
    </message>
</context>
<context>
    <name>velmora::FeelAdjustmentSection</name>
    <message>
        <source>Pointer Speed</source>
        <translation>指针速度</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>不可用：%1</translation>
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
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>文件超出了此系统允许的大小</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁盘报告了输入/输出错误</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>系统未给出原因</translation>
    </message>
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>启动与行为</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>选择 Velmora 的行为方式</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>系统访问权限</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>查看 Velmora 需要的系统访问权限</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>版本与法律信息</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>版本、产品信息和法律文件</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>帮助与诊断</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>获取帮助或收集诊断信息</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>请描述发生了什么：</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>行为、权限、关于与支持</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>诊断中心</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>最近的输入和操作事件</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>此版本尚不可用</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>应用控制</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>启用 Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>暂停已配置的操作，但不退出 Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>启动与显示</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>登录后自动启动 Velmora</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>隐藏后，再次启动 Velmora（从应用菜单或终端）即可打开此窗口并恢复图标。Velmora 会继续运行。</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>自动检查稳定版更新</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>显示操作反馈</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>在屏幕上简短确认键盘和鼠标操作</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>重新启动 Velmora 以应用语言更改</translation>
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
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>最前端的应用</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>隐藏托盘图标？</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora 会继续运行。再次启动 Velmora（从应用菜单或终端）即可打开此窗口并恢复图标。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>用 ❤️ 为高级用户打造</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>发布渠道</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>稳定版，自动更新</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>系统兼容性</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>使用 Wayland 或 X11 的 Linux 桌面</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>服务协议</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Velmora 使用条款</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Qyro 服务条款</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Qyro 附加条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Velmora 如何处理你的数据</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>设置与功能指南</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>电子邮件支持</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>附带系统信息</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>动态与直接联系</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>扫描支持二维码</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>查看最近的输入和操作事件</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>发送按键和滚动</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>读取鼠标</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>让 Velmora 能执行快捷键、滚动和窗口操作。</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>如何允许</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>让 Velmora 能识别鼠标按键和手势。</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>稳定版本，随系统软件包一同更新</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora 无法在登录时启动</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora 仍会在登录时启动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation>此快捷键已被菜单项“%1”占用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>此快捷键是系统自带的快捷键。</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>大多数系统快捷键可在桌面环境的键盘设置中更改。</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>仍然使用</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>无法设置快捷键 %1。</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>另一个程序占用了它。</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>此桌面环境不向程序提供全局快捷键。</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>系统不接受此快捷键。</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeInputSourceSelector</name>
    <message>
        <source>GNOME Shell lets no other program choose the input source.</source>
        <translation>GNOME Shell 不允许其他程序选择输入源。</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>Velmora 的 GNOME Shell 扩展未安装或未启用</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>Velmora 的 GNOME Shell 扩展已被停用，或 GNOME Shell 已重新启动</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>Velmora 的 GNOME Shell 扩展没有响应：%1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>与 Velmora 的 GNOME Shell 扩展同名的服务以其他类型作答</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>Velmora 的 GNOME Shell 扩展</translation>
    </message>
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>请开启 Velmora Focus 扩展</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>在 GNOME 上，按应用设置的规则需要 Velmora Focus 扩展。请在“扩展”中开启它，然后注销并重新登录。如果列表中没有它，请运行 /usr/share/velmora/gnome-shell-extension/install。</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>用于鼠标手势、平滑滚动、指针速度以及按网站设置的输入规则。</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>检测鼠标侧键并管理 HID 设备。</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora 已准备就绪。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>还需要重新启动一次</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>自定义 · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>系统操作</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>自定义操作</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>暂无自定义操作</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>用你自己的指令创建操作。</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>源语言</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>摘要语言</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>固定到快捷操作</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>固定操作后会显示在这里。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>目标语言（可选）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>删除操作？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>“%1”将从快捷操作和所有绑定中移除。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>没有符合此筛选条件的活动</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>选择其他筛选条件以查看活动。</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>过去 7 天没有活动</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>你运行的操作会显示在这里，不含输入或结果文本。</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>暂无可汇总的内容。运行操作后，这里会显示完成、失败和取消的次数。</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>过去 7 天</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>已用积分</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>活动记录仅在此电脑上保存 7 天的元数据，绝不保存输入或结果文本。</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>清除活动</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>未授权</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>查看日志</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>你的 API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>服务提供方</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>刷新 Qyro 状态</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>余额</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>可用积分</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>输入 / 1K Token</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>输出 / 1K Token</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>模型由 Velmora 选择。你的余额在所有设备间共享。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>所有应用都会显示划词菜单。</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>移除排除的应用</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>排除的应用</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>划词菜单</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>在选中文本旁显示</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>操作显示方式</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>通过辅助功能或主选区读取选中内容，不会复制，也不使用剪贴板历史。</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>浏览器访问</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>读取浏览器中的选中内容</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Linux 上的浏览器无法通过脚本读取选中内容。</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>文本传输</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>撤回同意</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>允许文本传输</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>发送至</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>你配置的端点</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI 及其模型提供方</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>只有在你运行操作时才会发送文本。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>测试操作并查看状态</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>内置和自定义操作</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>服务提供方、划词菜单和隐私</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>过去 7 天</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>首次请求前，请查看文本传输说明。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>请在“服务”中配置安全的端点、模型和 API 密钥。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 积分 · 7 天内 %2 次操作</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>需要查看</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>需要设置</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>没有最近的操作</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>你最近的请求会显示在这里。</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>新建操作</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>在任意应用中对选中文本使用 AI。</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>快速测试</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>在其他应用中使用前先测试操作。</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>相关信息</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>操作、服务和活动</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>划词与隐私</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>过去 7 天</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>活动元数据</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>清除 Qyro 活动？</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>这将从此电脑中移除所有活动记录。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>等待确认</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 积分</numerusform>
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
        <translation>英语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>此安装中未设置 Velmora AI：它没有服务地址。请改为连接你自己的 OpenAI 兼容端点。</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>使用你自己的端点</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>此安装中尚未设置。请在“服务”中使用你自己的端点。</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>拖动，或按 Alt+上箭头 和 Alt+下箭头，以重新排序</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus 正在运行，但既未给出其设置中配置的引擎，也未给出其活动引擎。</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>将鼠标移到此处并按下按键</translation>
    </message>
</context>
<context>
    <name>velmora::InputBackendChoice</name>
    <message>
        <source>/dev/uinput cannot be written (synthetic keys and passed-on mouse input)</source>
        <translation>无法写入 /dev/uinput（合成按键和转发的鼠标输入）</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>无法读取鼠标事件节点 %1</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>在此 Wayland 会话中，Velmora 无法读取鼠标或发送按键：%1。要允许此操作，请在 Velmora 的源代码文件夹中运行“%2”，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>在此 X11 会话（%1）中，Velmora 无法读取鼠标或发送按键：%2。要允许此操作，请在 Velmora 的源代码文件夹中运行“%3”，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>没有图形会话，Velmora 无法读取鼠标或发送按键：%1。要允许此操作，请在 Velmora 的源代码文件夹中运行“%2”，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Velmora 的鼠标手势和快捷键已关闭</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora 无法在此 Wayland 会话中读取鼠标或发送按键：%1。它的 udev 规则已安装：注销后重新登录即可生效。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Velmora 无法在此 X11 会话（%1）中读取鼠标或发送按键：%2。它的 udev 规则已安装：注销后重新登录即可生效。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>没有图形会话，Velmora 无法读取鼠标或发送按键：%1。它的 udev 规则已安装：注销后重新登录即可生效。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora 无法直接读取你的鼠标：此系统的内核未提供 uinput 设备。请用“sudo modprobe uinput”加载其模块，然后重新启动 Velmora。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora 无法直接读取你的鼠标：其访问规则尚未安装。请在 Velmora 的源代码文件夹中运行“%1”，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora 尚不能直接读取你的鼠标：其访问规则已安装，将从下次登录起生效。请注销并重新登录。</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>需要鼠标访问权限</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>鼠标按键仅在此 X11 会话的窗口上起作用，平滑滚动已关闭。</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>未连接鼠标。请连接鼠标以便在 Velmora 中使用。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>输入源设置</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>全局切换行为</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>默认输入源</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要授权</translation>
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
        <translation>输入源</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>此快捷键直接切换到该输入源，不会在系统输入源列表中循环切换。</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>此快捷键已被使用</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>清除快捷键</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>输入源快捷键</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>该快捷键已不存在。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n 个快捷键</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n 条规则</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1 切换到了 %2</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>已切换到 %1</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>网站规则 · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>应用规则 · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>默认输入源</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>输入源</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>按快捷键、应用或网站自动切换。</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>自动切换已关闭</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>自动切换已开启</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>自动切换已暂停</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n 条规则</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n 个输入源</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>自动切换不可用</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>已安装的输入源</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>没有已安装的输入源</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>本次会话中没有自动切换</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>直接切换到此输入源</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>该规则的输入源未安装。</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>添加应用规则</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>没有应用规则</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>添加网站规则</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>没有网站规则</translation>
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
        <translation>网站规则需要辅助功能权限才能读取浏览器的地址。</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>应用规则</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>网站规则</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>输入源与状态</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>直接切换</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>应用处于活动状态时</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>适用于匹配的域名</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>已安装的输入源和当前状态</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>用键盘直接切换</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>为每个应用选择输入源</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>为每个网站选择输入源</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>特殊键：%1</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin 已离开会话总线</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin 不在会话总线上</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>无法写入 KWin 脚本</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin 未加载脚本：%1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin 拒绝了脚本</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin 未启动脚本：%1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>KWin 脚本</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>桌面已在使用此组合键</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>桌面不接受此组合键</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>此桌面不向程序提供全局快捷键</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>桌面拒绝了 Velmora 的全局快捷键</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>请按下快捷键</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>单击后按下组合键</translation>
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
        <translation>所有快捷键</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>媒体与系统</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>应用与内容</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>所有已配置的操作</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>播放与桌面</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>打开、粘贴和运行</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>脚本与快捷键</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>新建快捷键</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>编辑快捷键</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>操作 → 键盘快捷键</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>操作类型</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>测试操作</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>删除快捷键</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷指令</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>已被 %1 使用</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>其他操作</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>该快捷键已不再存储。</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>快捷键未保存：%1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>快捷键未删除：%1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>快捷键概览</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>键盘状态与权限</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>恢复 Velmora</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要授权</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>快捷键冲突</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>未知操作</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>冲突的快捷键</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>特殊键：%1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>为常用操作分配键盘快捷键。</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>快捷键库</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n 个快捷键已启用</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>快捷键已暂停</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>全局快捷键已就绪</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>操作与快捷键</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>添加键盘快捷键</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>此类别中没有快捷键</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>快捷键不可用</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>请重新启动应用以使语言更改生效。</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>立即重新启动</translation>
    </message>
</context>
<context>
    <name>velmora::LinuxPermissions</name>
    <message>
        <source>the X display &quot;%1&quot; has no XTest extension</source>
        <translation>X 显示“%1”没有 XTest 扩展</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>X 显示“%1”没有 XInput 2.2 或更高版本的扩展（原始鼠标按键事件）</translation>
    </message>
</context>
<context>
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>调高音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>调低音量</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>调高音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>调低音量</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>静音/取消静音</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>控制类型</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>所有媒体控制均已添加</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>侧键 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>侧键 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>侧键 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>侧键 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>滚动模式</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>拇指键</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>附加键 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>附加键 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>附加键 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>附加键 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>附加键 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>滚轮左倾</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>滚轮右倾</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>按键 %1</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>按键 %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>此配置需要更新版本的 Velmora。</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>无法保存导入的配置：%1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>指针速度 %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>按键 %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>文件中的脚本、快捷键和应用未经确认</translation>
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
        <translation>缺失</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>不是文本</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>不是整数</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>不是列表</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>不是对象</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>不是布尔值</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>不是有限数字</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>不是 JSON（%1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>不是 JSON 对象</translation>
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
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>文件太大，不可能是鼠标配置（超过 1 MiB）</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>不是普通文件（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>无法读取文件（%1）</translation>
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
        <translation>应用单独设置</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>继承</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>按住任一修饰键（%1）即可不经平滑直接滚动</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>平滑滚动</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>不可用：%1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>最小步长</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>速度增益</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>全局滚动</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>反转垂直方向</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>反转水平方向</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>试着单击鼠标按键</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>清除事件</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>测试手势</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>正在监听…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按键 %1</translation>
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
        <translation>鼠标按键按下</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>鼠标按键松开</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>滑动</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>按键 %1 %2 %3 像素</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>长按</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>防抖过滤</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>水平滚动</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 个事件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>没有匹配的厂商配置文件</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>选择你的型号</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>选择型号</translation>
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
        <translation>完成识别并应用结果</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>通过按键识别</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>已识别</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>识别鼠标</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>按下鼠标上的任意按键</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>正在等待按键按下…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>已完成 — 已应用布局</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>已完成 — 未识别到任何按键</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>已超时 — 已保留识别到的按键</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>已超时 — 未按下任何按键</translation>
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
        <translation>同一鼠标</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>同一型号</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>同一厂商、不同型号：将跳过此鼠标没有的按键</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>其他厂商的鼠标：将跳过此鼠标没有的按键</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>此鼠标的按键未知：将提供全部内容</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>导入鼠标配置</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>从 %1 到 %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>与现有冲突</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>以下操作会运行脚本、快捷键或程序：</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>我信任此文件；允许这些操作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>手势</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>应用单独设置</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>应用滚动设置</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>按键位置</translation>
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
        <translation>指针速度</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1（无效操作）</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1（超出范围）</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1（无此按键）</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>此程序不包含平滑滚动。</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>此会话不允许任何程序为每个鼠标单独设置速度。</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>此系统没有快捷指令工具（%1）。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>在 Velmora 直接读取你的鼠标之前，它无法截住滚轮来平滑或反转滚动。</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>此鼠标尚未设置 — 单击以识别其按键</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>无法保存映射</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>存储拒绝了此更改，已保留之前的映射。详情请查看日志。</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>未连接鼠标</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>连接鼠标以进行设置</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>按键、手势和指针</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>测试手势</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>危险区域</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>清除所有配置</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>鼠标映射</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>手势和操作</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>选择鼠标按键</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>在设备面板中选择一个标记，即可查看所有可用手势。</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>无法读取已保存的映射：%1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>作用范围</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>直通</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>应用单独设置</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>继承自全局</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>按键原始行为</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>按键操作</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>方向拖动</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>指针与滚动</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · 实时设置</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>无法保存设置</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>存储拒绝了此更改。详情请查看日志。</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>清除操作</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>按键操作</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>单击 %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>添加组合手势</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>按住 %1 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>没有组合手势。按住此按键并滚动或单击另一个按键即可添加。</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>组合手势</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>新建组合手势</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>条件 + 主事件 → 操作</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>固定手势</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>按住时</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>主事件</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>然后</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>清除型号绑定</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>识别鼠标按键</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>配置文件无效</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>这不是本程序可读取的鼠标配置（%1）。</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>目标设备已更改，请重试。</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>清除 %1 的所有按键配置？</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>将移除此设备的全局映射、应用单独设置、直通设置和组合映射。指针速度、DPI 和滚动设置将保留。此操作无法撤销。</translation>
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
        <translation>无法清除配置</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>存储拒绝了此更改，未移除任何内容。</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>滚轮向左</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>滚轮向右</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>单击另一个按键</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>此按键由应用自行处理</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>选择按键</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>已应用 %n 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>无法保存配置：%1。</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora 无法读取鼠标</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在导入…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>检测鼠标侧键并管理 HID 设备。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>还需要重新启动一次</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>欢迎回来</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>欢迎使用 Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora 已准备就绪。</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>用于鼠标手势、平滑滚动、指针速度以及按网站设置的输入规则。</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 设置向导</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>第 %1 步，共 3 步</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>允许读取鼠标</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Velmora 现在可以读取鼠标，但需要重新启动才能生效。</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>允许发送按键和滚动</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>在完成下面的步骤之前，Velmora 将以受限的访问权限运行。</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora 直接读取你的鼠标。</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>访问受限</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 设置向导</translation>
    </message>
</context>
<context>
    <name>velmora::OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
        <translation>打开 %1</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>粘贴“%1”</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>指定名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>权限帮助</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>管理此系统上的访问权限</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>如何授予访问权限</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>由系统管理</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>如果访问权限没有更新</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>如果返回应用后新授予的权限仍显示“需要”，请退出并重新打开 Velmora。</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. 回到这里查看更新后的状态。</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora 通过系统的输入设备读取鼠标并发送按键和滚动；随其安装的访问规则会把这项权限授予已登录的用户。回到应用时，Velmora 会检查当前状态。</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>需要授权</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>无法打开你的设置，更改只保留到退出 Velmora 为止。</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>目前无法保存更改：%1。你的映射仍按已保存的方式工作。</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>无法写入设置文件</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>此页面在此版本中尚不可用。</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Velmora 快捷键</translation>
    </message>
</context>
<context>
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>清除测试</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>输入要测试的文本…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>取消请求</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>编辑源文本</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>结果会显示在这里。</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>测试内容不会被保存。</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>数据使用</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>首次请求前，请查看文本传输说明。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>请在“服务”中配置安全的端点、模型和 API 密钥。</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>查看服务</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>打开服务</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>选择操作…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 预览</translation>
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
        <translation>回复的格式无效</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>服务器错误（HTTP %1，代码 %2）</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>服务尚未就绪</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>服务返回了无效的响应</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>改善行文和措辞，保留你的语气</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>校对</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>修正语法、拼写和标点</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>简化</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>让文本更清晰易读</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>扩写</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>为简短文本补充细节和结构</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>翻译成你选择的语言</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>总结</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>将文本浓缩为要点</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>请求已取消</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>请先输入安全的基础 URL 和 API 密钥。</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>无法连接到端点：%1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>已连接。端点已接受该密钥。</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>端点拒绝了该密钥（HTTP %1）：%2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>端点返回 HTTP %1：%2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>自有端点配置不正确</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>打开 Qyro 操作</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>取消请求</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>用结果替换选中内容</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>再次运行操作</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 预览</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>编辑源文本</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>只有完整的结果才能替换所选内容。</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>请求超时</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>其余内容过大，无法设置格式，以纯文本显示。</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>此处无法替换选中内容。</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>已在你同意后发送至 Qyro 服务</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>已在你同意后发送至 %1</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>无法复制结果。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora 无法替换此应用中的文本，请改为复制结果。</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>Velmora 窗口占用了键盘焦点</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>无法替换选中内容：%1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Velmora 写作助手</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>服务报告了错误（状态 %1，代码 %2）</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>数据流不是有效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>数据流超出了大小限制</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>数据流发送了意外的事件</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>数据流属于另一个请求</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>结果完成前数据流已结束</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>发送前请在“服务”中同意文本传输。</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>请输入文本以继续。</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>文本不能超过 20,000 个字符。</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>积分不足，无法完成此请求。</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>请求过多，请稍后重试。</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro 不可用。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>请在“服务”中配置安全的端点、模型和 API 密钥。</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>此操作已不可用。</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>另一个 Qyro 请求正在运行。</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>正在生成…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>结果不完整</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>等待确认</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>结果因长度限制被截断。</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>服务返回：%1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>服务拒绝了该 API 密钥（HTTP %1）。</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>该规则已不存在。</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>输入源</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>删除规则</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>不可用</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>输入源</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptExecutor</name>
    <message>
        <source>Script timed out after %1 s</source>
        <translation>脚本在 %1 秒后超时</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>脚本已取消</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>此系统上没有 AppleScript</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>此系统只运行 shell 脚本，不运行 %1 脚本</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>复制当前路径</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>重新启动面板</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>清空剪贴板</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>划词菜单预览</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>还有几个细节需要理清。</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>还有一些细节有待最终确定。</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>项目进展</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>大家好，</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>此应用不允许 Velmora 更改其文本，请改为复制结果。</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>文本在选中后已更改</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>该应用不再允许更改其文本</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>该应用未接受文本</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>基础 URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API 密钥已保存</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>删除密钥</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>保存密钥</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>无法保存 API 密钥。</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>请求将直接发送到你的 OpenAI 兼容端点，不消耗 Velmora 积分。密钥保存在桌面的密钥环 (Secret Service) 中。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>需要设置</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>关闭检查器</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>输入源</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>单独设置</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1：单独设置</translation>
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
        <translation>快捷键通过桌面的 GlobalShortcuts 门户工作。</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>此桌面不提供 GlobalShortcuts 门户：快捷键不可用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>如何允许</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>桌面的 GlobalShortcuts 门户拒绝了 Velmora 的会话：快捷键不可用。</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>版本 %1（%2）</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>版本 %1，构建 %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>暂停 Velmora</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>启用 Velmora</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>无法保存你的设置：%1。</translation>
    </message>
</context>
<context>
    <name>velmora::ShellScriptRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>无法启动 /bin/sh：%1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>脚本已停止</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>Shell 脚本被强制终止</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Shell 脚本已退出，状态为 %1</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutsPickerView</name>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>选择快捷指令</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>未找到快捷指令</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷指令</translation>
    </message>
</context>
<context>
    <name>velmora::StartupFile</name>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>暂停 Velmora</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>恢复 Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>打开 Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>退出 Velmora</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora（已暂停）</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>存储为只读；更改不会保留</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>无法保存更改：%1。</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>支持详情</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>版本与故障排除信息</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>构建 ID</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>诊断导出包含应用和设备日志，绝不包含你输入的文字。</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>复制系统信息</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>未知输入源</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切换到 %1</translation>
    </message>
</context>
<context>
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>选择系统图标</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>搜索符号或输入名称</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>没有匹配的符号</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>所有系统设置均已添加</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>设置类型</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>在此桌面上不可用：%1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>Empty Trash?</source>
        <translation>清空回收站？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>确定要永久删除回收站中的项目吗？</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清空回收站</translation>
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
        <translation>此桌面未切换工作区</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>无法发送 Control 键</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>无法发送滚轮步进</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>无法松开 Control 键</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Linux 桌面没有隐藏其他应用的命令</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>窗口概览</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>应用窗口</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>应用启动器</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>窗口分组</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>退出应用</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>隐藏其他应用</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>新建文件管理器窗口</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>截图 → 文件</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>截图 → 剪贴板</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>截图选项</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>切换到左侧工作区</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>切换到右侧工作区</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>触摸板放大</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>触摸板缩小</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>复制文件位置</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux 没有可执行此操作的 AppleScript。</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>它的快捷键需要 Fn 键，而 Linux 键盘从不发送该键。</translation>
    </message>
    <message>
        <source>Mission Control</source>
        <translation>调度中心</translation>
    </message>
    <message>
        <source>App Exposé</source>
        <translation>App Exposé</translation>
    </message>
    <message>
        <source>Launchpad</source>
        <translation>启动台</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>显示桌面</translation>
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
        <translation>切换深色模式</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>台前调度</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>轮换输入源</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>退出应用</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>隐藏应用</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>隐藏其他</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>新建“访达”窗口</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>屏幕 → 文件</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>屏幕 → 剪贴板</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>所选区域 → 文件</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>所选区域 → 剪贴板</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>捕获选项</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>切换到左侧空间</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>切换到右侧空间</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>上一个标签页</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>下一个标签页</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>触控板放大</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>触控板缩小</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>检查元素</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>强制刷新</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>复制文件路径</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>在此打开终端</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Linux 上没有 Fn 键，因此无法输入需要它的快捷键</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>此会话中未找到键盘布局服务。</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>此 Wayland 桌面不提供来源：各应用的规则改用全局规则。</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>通过 %1 跟踪。</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>不可用：%1。各应用的规则改用全局规则。</translation>
    </message>
</context>
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>此版本没有二维码</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>请通过电子邮件支持联系我们。</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>联系支持</translation>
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
        <translation>协议、路径和 www. 会被自动移除。</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>编辑网站规则</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>新建网站规则</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>网站 → 输入源</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>此域名已有规则</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>合成器撤回了窗口列表</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>合成器结束了窗口列表</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>wlroots 的 foreign-toplevel 协议</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>与合成器的连接已中断（%1）</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>合成器发送了无法读取的数据</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>没有 X 显示（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>无法打开 X 显示“%1”</translation>
    </message>
</context>
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>无法写入自动启动项：%1。</translation>
    </message>
</context>
</TS>
