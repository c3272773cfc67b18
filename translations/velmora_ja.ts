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
        <translation>システム機能</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>アプリとウィンドウ</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>書類の編集</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>ファイルマネージャの操作</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>スクリーンショットと収録</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>タブとナビゲーション</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>ジェスチャとスクロール</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>スクリプトの実行に失敗しました: %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>アプリが見つかりません</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>最前面のアプリはブラウザではありません</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>無効なアクション</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>入力ソースが見つかりません</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>無効なアクションデータ</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>実行されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>入力ソースを切り替える</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>アプリケーションを開く</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>テキストをペースト</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>メディアコントロール</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>カスタムスクリプト</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>修飾キーを押し続ける</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Appleのショートカット</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>スクロールホイールのモードを切り替える</translation>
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
        <translation>データの形式が正しくないため、読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>このデスクトップには、このプログラムが変更できる配色の設定がありません。</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>デスクトップがダークモードかどうかを通知していません。</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>配色は変更されませんでした: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>セッションをロックするログインマネージャ（logind）がありません。</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind はセッションをロックしませんでした</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>このデスクトップは、他のプログラムにウィンドウの概要表示を提供していません。</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>このデスクトップは、他のプログラムに1つのアプリケーションのウィンドウの概要表示を提供していません。</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>このデスクトップは、他のプログラムにアプリケーションランチャーを提供していません。</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>このデスクトップには、他のプログラムがデスクトップを表示する方法がありません。</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell はアプリケーションを表示しませんでした</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma はランチャーを開きませんでした</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>GNOME Shell のアクティビティ画面</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell はアクティビティ画面が開いているかどうかを通知していません。</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>KWin のショートカット</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin には“%1”コマンドがありません。</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>デスクトップポータルはスクリーンショットのみを提供し、キャプチャオプションは提供していません。</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Linux のデスクトップには、切り替えられるウィンドウのグループ化モードがありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>ゴミ箱から %n 個の項目を削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>スクリーンショットを置くクリップボードがありません。</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>スクリーンショットを撮るデスクトップポータルがありません。</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>デスクトップポータルはスクリーンショットを撮りませんでした</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>デスクトップポータルはスクリーンショットのリクエストを返しませんでした</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>このデスクトップはこのコマンドを提供していません。</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>ウィンドウマネージャはデスクトップの表示を提供していません。</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>X サーバはデスクトップ表示のリクエストを拒否しました。</translation>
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
        <translation>%1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>%1 の名前を %2 に変更できませんでした</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>%1 に使える空きファイル名がありません</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>ダウンロードフォルダを使用できません</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>診断アーカイブを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>診断アーカイブを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクは読み出し専用です</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>ファイルがこのシステムで許可されているサイズを超えています</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>システムは理由を示しませんでした</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>サーバの応答 HTTP コード %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>不正なリクエスト: %1</translation>
    </message>
    <message>
        <source>Server not reachable</source>
        <translation>サーバに接続できません</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>ホスト型サービスのアドレスが設定されていません（設定“harbex.api.baseURL”）</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>ホスト型サービスのアドレスは https の URL でなければなりません（設定“harbex.api.baseURL”）</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>X11 セッションではありません</translation>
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
        <translation>GNOME Shell では、他のプログラムが入力ソースを選択できません。</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>Velmora の GNOME Shell 拡張機能がインストールされていないか、有効になっていません</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>Velmora の GNOME Shell 拡張機能が無効にされたか、GNOME Shell が再起動しました</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>Velmora の GNOME Shell 拡張機能が応答しませんでした: %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>Velmora の GNOME Shell 拡張機能と同じ名前のサービスが、異なる型で応答しました</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>Velmora の GNOME Shell 拡張機能</translation>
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
        <translation>/dev/uinput に書き込めません（合成したキーと中継するマウス入力）</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>マウスのイベントノード %1 を読み取れません</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>この Wayland セッションでは、Velmora はマウスを読み取ることもキーを送ることもできません: %1。許可するには、Velmora のソースフォルダで“%2”を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>この X11 セッション（%1）では、Velmora はマウスを読み取ることもキーを送ることもできません: %2。許可するには、Velmora のソースフォルダで“%3”を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>グラフィカルセッションがないため、Velmora はマウスを読み取ることもキーを送ることもできません: %1。許可するには、Velmora のソースフォルダで“%2”を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora reads the mouse through X11</source>
        <translation>Velmora は X11 経由でマウスを読み取ります</translation>
    </message>
    <message>
        <source>Mouse buttons are seen only over X11 windows, because %1. To read mice directly, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>マウスボタンは X11 ウィンドウ上でのみ認識されます。理由: %1。マウスを直接読み取るには、Velmora のソースフォルダで“%2”を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Velmora のマウスジェスチャとショートカットはオフです</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin がセッションバスから離れました</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin がセッションバス上にありません</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>KWin スクリプトを書き込めませんでした</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin はスクリプトを読み込みませんでした: %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin はスクリプトを拒否しました</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin はスクリプトを開始しませんでした: %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>KWin スクリプト</translation>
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
        <translation>X ディスプレイ“%1”には XTest 拡張がありません</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>X ディスプレイ“%1”には XInput 拡張 2.2 以降がありません（マウスボタンの生イベント）</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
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
        <source>Mute/Unmute</source>
        <translation>消音/消音解除</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>ボタン %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>この構成には、より新しいバージョンの Velmora が必要です。</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>読み込んだ構成を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>ポインタの速度 %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>ボタン %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>ファイル内のスクリプト、ショートカット、アプリケーションが確認されていません</translation>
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
        <translation>ありません</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>整数ではありません</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>範囲外です</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>リストではありません</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>真偽値ではありません</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>有限の数値ではありません</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>JSON ではありません（%1）</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1 はこの形式のバージョンではありません</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>日付ではありません</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>ファイルが大きすぎてマウスの構成とは考えられません（1 MiB 超）</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>通常のファイルではありません（%1）</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>ファイルを読み込めません（%1）</translation>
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
        <translation>%1 を開く</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>“%1”をペースト</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Velmora のホットキー</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>サーバエラー（HTTP %1、コード %2）</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>サービスはまだ準備ができていません</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>サービスからの応答が無効です</translation>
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
        <translation>スクリプトが %1 秒でタイムアウトしました</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>スクリプトがキャンセルされました</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>このシステムでは AppleScript を使用できません</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>このシステムで実行できるのはシェルスクリプトだけで、%1 用のスクリプトは実行できません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Restart Dock</source>
        <comment>Script template name</comment>
        <translation>Dockを再起動</translation>
    </message>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>現在のパスをコピー</translation>
    </message>
    <message>
        <source>Clear Pasteboard</source>
        <comment>Script template name</comment>
        <translation>クリップボードを消去</translation>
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
        <translation>/bin/sh を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>スクリプトが停止されました</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>シェルスクリプトが強制終了されました</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>シェルスクリプトが状態 %1 で終了しました</translation>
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
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>保存領域は読み出し専用のため、変更は保持されません</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>不明な入力ソース</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>%1 に切り替える</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>not offered by this desktop</source>
        <translation>このデスクトップでは提供されていません</translation>
    </message>
    <message>
        <source>Empty Trash?</source>
        <translation>ゴミ箱を空にしますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>ゴミ箱内の項目を完全に消去してもよろしいですか?</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>このデスクトップはワークスペースを切り替えませんでした</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>Control キーを送信できませんでした</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>ホイールの1ステップを送信できませんでした</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>Control キーを離せませんでした</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Linux のデスクトップには、ほかのアプリケーションを隠すコマンドがありません</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>ウィンドウの概要</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>アプリケーションのウィンドウ</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>アプリケーションランチャー</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>クイック設定</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>ウィンドウのグループ化</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>ウィンドウを隠す</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>ほかのアプリケーションを隠す</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>新規ファイルマネージャウィンドウ</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>スクリーンショット → ファイル</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>スクリーンショット → クリップボード</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>スクリーンショットのオプション</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>左のワークスペースへ切り替える</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>右のワークスペースへ切り替える</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>タッチパッドで拡大</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>タッチパッドで縮小</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>ファイルの場所をコピー</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux にはこのアクションを実行する AppleScript がありません。</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>このショートカットには Fn キーが必要ですが、Linux のキーボードは Fn を送信しません。</translation>
    </message>
    <message>
        <source>Mission Control</source>
        <translation>Mission Control</translation>
    </message>
    <message>
        <source>App Exposé</source>
        <translation>アプリケーションExposé</translation>
    </message>
    <message>
        <source>Launchpad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>コントロールセンター</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>通知センター</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>ダークモードを切り替える</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>ステージマネージャ</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>入力ソースを順に切り替える</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>ウィンドウをしまう</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>アプリケーションを隠す</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>ほかを隠す</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>フルスクリーンを切り替える</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に入れる</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>新規 Finder ウィンドウ</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>画面 → ファイル</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>画面 → クリップボード</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>選択部分 → ファイル</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>選択部分 → クリップボード</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>キャプチャのオプション</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>左の操作スペースへ切り替える</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>右の操作スペースへ切り替える</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>前のタブ</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>次のタブ</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>左へスクロール</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>右へスクロール</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>トラックパッドで拡大</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>トラックパッドで縮小</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>要素の詳細を表示</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>強制再読み込み</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>ファイルのパスをコピー</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>ここでターミナルを開く</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Linux には Fn キーがないため、Fn を必要とするショートカットは入力できません</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>このセッションにはキーボードレイアウトのサービスが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>この Wayland デスクトップには情報源がありません。アプリケーションごとのルールには全体のルールが使われます。</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>%1 を通じて追跡しています。</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>利用できません: %1。アプリケーションごとのルールには全体のルールが使われます。</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>コンポジタがウィンドウ一覧を取り下げました</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>コンポジタがウィンドウ一覧を終了しました</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>wlroots の foreign-toplevel プロトコル</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>コンポジタとの接続が切れました（%1）</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>コンポジタが読み取れないデータを送信しました</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>X ディスプレイがありません（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>X ディスプレイ“%1”を開けません</translation>
    </message>
</context>
</TS>
