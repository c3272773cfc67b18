<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>スペース</translation>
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
        <translation>スペース</translation>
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
        <translation>ファイルマネージャーのアクション</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>スクリーンショットと録画</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>タブとナビゲーション</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>ジェスチャーとスクロール</translation>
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
        <translation>スクリプトの実行に失敗しました：%1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>アプリが見つかりません</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>最前面のアプリはブラウザーではありません</translation>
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
        <translation>実行されませんでした：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Velmora のアクションのフィードバック</translation>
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
        <translation>アプリを開く</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>テキストを貼り付け</translation>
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
        <translation>修飾キーとして保持</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>ホイールのモードを切り替える</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>ショートカットツール</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora の準備ができました</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>必要なアクセスはすべて許可されています</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>設定したアクションは一時停止中です。再開するには「アプリの制御」を使用してください</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>対応が必要です</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora に一部のアクセスがありません：権限ページにそのための手順があります</translation>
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
        <translation>アプリ → 入力ソース</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>このアプリにはすでにルールがあります</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>状態、アクティビティ、構成</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>要対応</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>このセッション</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>このセッションでの切り替え</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>入力ソースのルール</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>接続中のマウス</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>キーとスクロールの送信を許可する方法</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>マウスの読み取りを許可する方法</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>アプリを選択…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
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
        <translation>アプリが見つかりません</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>Qyro を読み込めませんでした：%1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>このセッションでは Velmora は入力できません。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora はまだ他のアプリに入力できません。「権限」で入力を許可してください。</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>貼り付けのキー入力を送信できませんでした</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>上にドラッグ</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>下にドラッグ</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>左にドラッグ</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>右にドラッグ</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>修飾キーとして保持</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>離したとき</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>離したときに実行</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>ドラッグ中に1回実行</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>ドラッグ中に繰り返し実行</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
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
        <translation>固定ジェスチャー</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>アクションを選択…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>アプリを開く</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>ホイールのモードを切り替える</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>カスタムスクリプト</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>このボタンはアプリ自身が処理します</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>主イベント</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>実行タイミング</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>リセット</translation>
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
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>メディアコントロール</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>このデスクトップでは利用できません：%1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>既存のジェスチャーを置き換えますか？</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>「修飾キーとして保持」はボタンを専有します。保存すると、このボタンのほかのジェスチャーは削除されます。</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>このジェスチャーを保存すると、既存の「修飾キーとして保持」のアクションは削除されます。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>ショートカットツール</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>スクリプトは強力です</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>信頼できないスクリプトはシステムに害を及ぼすおそれがあります。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>システム制御</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>生産性</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>例：ライト/ダークモードの切り替え</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>このセッションには、テンプレートが使うツール（xclip、xdotool、wl-copy、デスクトップのパネル）がありません。</translation>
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
        <translation>配色は変更されませんでした：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>セッションをロックするログインマネージャー（logind）がありません。</translation>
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
        <translation>このデスクトップは、他のプログラムに1つのアプリのウィンドウの概要表示を提供していません。</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>このデスクトップは、他のプログラムにアプリランチャーを提供していません。</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>このデスクトップには、他のプログラムがデスクトップを表示する方法がありません。</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell はアプリを表示しませんでした</translation>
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
        <translation>KWin には「%1」コマンドがありません。</translation>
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
        <translation>ウィンドウマネージャーはデスクトップの表示を提供していません。</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>X サーバーはデスクトップ表示のリクエストを拒否しました。</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>入力のライブキャプチャは、このパネルを開いている間だけ動作します。</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>診断情報を書き出す</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>書き出し中…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>書き出しにはアプリとデバイスのログが含まれます。入力したテキストや閲覧した Web サイトは決して含まれません。</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>診断センター</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>ライブ入力とデバイスの状態</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>リアルタイム入力イベント</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>まだイベントはありません</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>接続されているデバイスはありません</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>書き出し時に wpid をスキャン</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>デバイスをスキャン中…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>ファイルを書き込み中…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>書き出しました：%1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>書き出しに失敗しました：%1</translation>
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
        <translation>ダウンロードフォルダーを使用できません</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>診断アーカイブを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>診断アーカイブを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server not reachable</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>ホスト型サービスのアドレスが設定されていません（設定「harbex.api.baseURL」）</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>ホスト型サービスのアドレスは https の URL でなければなりません（設定「harbex.api.baseURL」）</translation>
    </message>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>サーバーの応答 HTTP コード %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>不正なリクエスト：%1</translation>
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
        <translation>ポインターの速度</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>利用できません：%1</translation>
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
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>起動と動作</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Velmora の動作を選択します</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>システムへのアクセス</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>権限が必要</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Velmora に必要なシステムへのアクセスを確認します</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>バージョンと法的情報</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>バージョン、製品情報、法的文書</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>ヘルプと診断</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>ヘルプを表示するか、診断情報を収集します</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>何が起きたかを記入してください：</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>動作、権限、情報、サポート</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>対応が必要</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>診断センター</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>最近の入力とアクションのイベント</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>このバージョンではまだ利用できません</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>アプリの制御</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Velmora を有効にする</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Velmora を終了せずに、設定したアクションを一時停止します</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>起動と表示</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>ログイン後に Velmora を自動的に起動します</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>トレイアイコンを表示</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>非表示にした場合は、Velmora をもう一度起動すると（アプリメニューまたはターミナルから）このウィンドウが開き、アイコンが戻ります。Velmora は動作を続けます。</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>自動アップデート</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>安定版のアップデートを自動的に確認します</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>アクションのフィードバックを表示</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>キーボードとマウスのアクションを画面上で短く確認表示します</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>言語の変更を反映するには Velmora を再起動してください</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>最前面のアプリ</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>トレイアイコンを非表示にしますか？</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora は動作を続けます。このウィンドウを開いてアイコンを戻すには、Velmora をもう一度起動してください（アプリメニューまたはターミナルから）。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>パワーユーザーのために ❤️ を込めて</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>リリースチャンネル</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>自動アップデート付きの安定版リリース</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>安定版</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>システム互換性</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Wayland または X11 の Linux デスクトップ</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>法的情報</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>サービス契約</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Velmora の利用条件</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Qyro サービス規約</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Qyro の追加条件</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Velmora によるデータの取り扱い</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>セットアップと機能のガイド</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>メールサポート</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>システム情報を含めます</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>最新情報と直接の連絡</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>サポートの QR コードをスキャン</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>最近の入力とアクションのイベントを確認します</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>キーとスクロールの送信</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>マウスの読み取り</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>Velmora がショートカット、スクロール、ウィンドウのアクションを実行できるようにします。</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>許可する方法</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>Velmora がマウスボタンとジェスチャーを検出できるようにします。</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>安定版。システムのパッケージと一緒に更新されます</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora をログイン時に起動できません</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora は引き続きログイン時に起動します</translation>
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
        <translation>このショートカットはメニュー項目「%1」で使用されています。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>このショートカットはシステム自身のショートカットです。</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>ほとんどのシステムショートカットは、デスクトップのキーボード設定で変更できます。</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>このまま使用</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>ショートカット %1 を設定できませんでした。</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>別のプログラムが使用しています。</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>このデスクトップはプログラムにグローバルショートカットを提供していません。</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>システムが受け付けません。</translation>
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
        <translation>Velmora の GNOME Shell 拡張機能が応答しませんでした：%1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>Velmora の GNOME Shell 拡張機能と同じ名前のサービスが、異なる型で応答しました</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>Velmora の GNOME Shell 拡張機能</translation>
    </message>
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>Velmora Focus 拡張機能をオンにしてください</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>GNOME でアプリごとのルールを使うには Velmora Focus 拡張機能が必要です。「拡張機能」でオンにしてから、ログアウトして再ログインしてください。一覧にない場合は /usr/share/velmora/gnome-shell-extension/install を実行してください。</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>マウスジェスチャー、スムーズスクロール、ポインターの速度、Web サイトごとの入力ルールに使われます。</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>マウスのサイドボタンを検出し、HID デバイスを管理します。</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora の準備ができました。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>もう一度再起動が必要です</translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>固定済み</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>カスタム · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>システムアクション</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>カスタムアクション</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>カスタムアクションはまだありません</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>独自の指示でアクションを作成します。</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>翻訳元の言語</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>要約の言語</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>クイックアクションに固定</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>表示場所</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>アクションを固定するとここに表示されます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>対象言語（任意）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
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
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>アクションを削除しますか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>「%1」はクイックアクションとすべての割り当てから削除されます。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>このフィルターに一致するアクティビティはありません</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>別のフィルターを選択するとアクティビティが表示されます。</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>過去7日間のアクティビティはありません</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>実行したアクションが、入力や結果のテキストなしでここに表示されます。</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>まだ集計する内容がありません。アクションを実行すると、完了・失敗・キャンセルの件数がここに表示されます。</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>使用ポイント</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>アクティビティはメタデータをこのコンピューターに7日間保存します。入力や結果のテキストは保存しません。</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>アクティビティを消去</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>サービス</translation>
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
        <source>Not granted</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>自分の API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>プロバイダー</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>Qyro の状態を更新</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>残高</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>ポイント利用可能</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>入力 / 1K トークン</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>出力 / 1K トークン</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>モデルは Velmora が選択します。残高はすべてのデバイスで共有されます。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>すべてのアプリで選択メニューが表示されます。</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>除外したアプリを削除</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>除外するアプリ</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>選択メニュー</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>選択したテキストの横に表示</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>アクションの表示</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>選択範囲はアクセシビリティまたはプライマリ選択から読み取られ、コピーやクリップボード履歴は使いません。</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>ブラウザーへのアクセス</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>ブラウザーの選択範囲を読み取る</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Linux のブラウザーは、スクリプトで選択範囲を読み取ることができません。</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>テキストの送信</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>同意を取り消す</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>テキストの送信を許可</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>設定したエンドポイント</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI とそのモデルプロバイダー</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>テキストはアクションを実行したときだけ送信されます。</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>アクションのテストと状態の確認</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>組み込みとカスタムのアクション</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>プロバイダー、選択メニュー、プライバシー</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>最初のリクエストの前に、テキストの送信について確認してください。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>設定済み</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>「サービス」で安全なエンドポイント、モデル、API キーを設定してください。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1 ポイント · 7日間で %2 件のアクション</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>確認が必要</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>設定が必要</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>最近のアクションはありません</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>最新のリクエストがここに表示されます。</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>新規アクション</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>どのアプリでも選択したテキストに AI を使えます。</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>クイックテスト</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>他のアプリで使う前にアクションをテストします。</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>コンテキスト</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>アクション、サービス、アクティビティ</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>選択とプライバシー</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>アクティビティのメタデータ</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Qyro のアクティビティを消去しますか？</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>このコンピューターからすべてのアクティビティ項目が削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>確認待ち</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 ポイント</numerusform>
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
        <translation>英語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>このインストールでは Velmora AI が設定されていません（サービスのアドレスがありません）。代わりに独自の OpenAI 互換エンドポイントを接続してください。</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>独自のエンドポイントを使用</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>このインストールでは設定されていません。「サービス」で独自のエンドポイントを使用してください。</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>ドラッグ、または Alt+↑ と Alt+↓ で並べ替え</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus は動作していますが、設定に登録されたエンジンも有効なエンジンも返しません。</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>ここにマウスを移動してボタンを押してください</translation>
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
        <translation>この Wayland セッションでは、Velmora はマウスを読み取ることもキーを送ることもできません：%1。許可するには、Velmora のソースフォルダーで「%2」を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>この X11 セッション（%1）では、Velmora はマウスを読み取ることもキーを送ることもできません：%2。許可するには、Velmora のソースフォルダーで「%3」を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>グラフィカルセッションがないため、Velmora はマウスを読み取ることもキーを送ることもできません：%1。許可するには、Velmora のソースフォルダーで「%2」を実行してから、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Velmora のマウスジェスチャーとショートカットはオフです</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>この Wayland セッションでは、Velmora はマウスの読み取りもキーの送信もできません：%1。udev ルールはインストール済みです。ログアウトして再ログインすると適用されます。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>この X11 セッション（%1）では、Velmora はマウスの読み取りもキーの送信もできません：%2。udev ルールはインストール済みです。ログアウトして再ログインすると適用されます。</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>グラフィカルセッションがないため、Velmora はマウスの読み取りもキーの送信もできません：%1。udev ルールはインストール済みです。ログアウトして再ログインすると適用されます。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora はマウスを直接読み取れません：このシステムのカーネルには uinput デバイスがありません。「sudo modprobe uinput」でモジュールを読み込んでから、Velmora を再起動してください。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora はマウスを直接読み取れません：アクセスルールがインストールされていません。Velmora のソースフォルダーで「%1」を実行し、一度ログアウトしてから再度ログインしてください。</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora はまだマウスを直接読み取れません：アクセスルールはインストール済みで、次回のログインから有効になります。一度ログアウトしてから再度ログインしてください。</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>マウスへのアクセスが必要です</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>マウスボタンはこの X11 セッションのウィンドウ上でのみ機能し、スムーズスクロールはオフです。</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>マウスが接続されていません。Velmora で使うマウスを接続してください。</translation>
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
        <translation>グローバルな切り替え動作</translation>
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
        <translation>アプリ</translation>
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
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>Web サイトのルールでブラウザーのアドレスを読み取るには、アクセシビリティが必要です。</translation>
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
        <translation>特殊キー：%1</translation>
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
        <translation>KWin はスクリプトを読み込みませんでした：%1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin はスクリプトを拒否しました</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin はスクリプトを開始しませんでした：%1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>KWin スクリプト</translation>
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
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>デスクトップが Velmora のグローバルショートカットを拒否しました</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>ショートカットを押してください</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>クリックしてからキーの組み合わせを押します</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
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
        <source>Application</source>
        <translation>アプリ</translation>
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
        <translation>ショートカットを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>ショートカットを削除できませんでした：%1</translation>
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
    <message>
        <source>Unavailable</source>
        <translation>利用できません</translation>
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
    <message>
        <source>Conflicting shortcut</source>
        <translation>競合するショートカット</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>特殊キー：%1</translation>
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
    <message>
        <source>Shortcuts unavailable</source>
        <translation>ショートカットは利用できません</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>言語を変更しました</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>言語の変更を反映するには、アプリを再起動してください。</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>後で</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>今すぐ再起動</translation>
    </message>
</context>
<context>
    <name>velmora::LinuxPermissions</name>
    <message>
        <source>the X display &quot;%1&quot; has no XTest extension</source>
        <translation>X ディスプレイ「%1」には XTest 拡張がありません</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>X ディスプレイ「%1」には XInput 拡張 2.2 以降がありません（マウスボタンの生イベント）</translation>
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
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>サイド 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>サイド 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>サイド 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>サイド 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>スクロールモード</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>親指</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>追加 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>追加 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>追加 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>追加 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>追加 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>ホイール左チルト</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>ホイール右チルト</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>ボタン %1</translation>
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
        <translation>読み込んだ構成を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>ポインターの速度 %1</translation>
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
        <translation>ファイル内のスクリプト、ショートカット、アプリが確認されていません</translation>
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
        <translation>グローバル</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>アプリ個別</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>継承</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>修飾キー（%1）のいずれかを押したままにすると、スムーズ処理なしでスクロールします</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>スムーズスクロール</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>利用できません：%1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>最小ステップ</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>速度ゲイン</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持続時間</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>グローバルスクロール</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>垂直方向を反転</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>水平方向を反転</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>マウスボタンをクリックしてみてください</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>イベントを消去</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>ジェスチャーをテスト</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン %1</translation>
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
        <translation>マウスボタンを押した</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>マウスボタンを離した</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>スワイプ</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>ボタン %1 %2 %3 ピクセル</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>チャタリング防止フィルター</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>横スクロール</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 件のイベント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>一致するメーカープロファイルがありません</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>モデルを選択</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>モデルの選択</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>識別を終了して結果を適用</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>ボタンで識別</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>識別済み</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>マウスを識別</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>マウスのいずれかのボタンを押してください</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>ボタンが押されるのを待っています…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>完了 — レイアウトを適用しました</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>完了 — 識別されたボタンはありません</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>タイムアウト — 識別したボタンは保持されます</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>タイムアウト — ボタンが押されませんでした</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>スロット</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>同じマウス</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>同じモデル</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>同じメーカーの別モデル：このマウスにないボタンはスキップされます</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>別メーカーのマウス：このマウスにないボタンはスキップされます</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>このマウスのボタンは不明です：すべてを適用対象にします</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>マウス構成の読み込み</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>%1 から %2 へ</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>既存と重複</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>これらのアクションはスクリプト、ショートカット、プログラムを実行します：</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>このファイルを信頼し、これらのアクションを許可する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>ジェスチャー</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>アプリ個別設定</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>アプリ別スクロール</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>ボタンの配置</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>no</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>ポインターの速度</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1（無効なアクション）</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1（範囲外）</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1（該当するボタンなし）</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>スムーズスクロールはこのプログラムに含まれていません。</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>このセッションでは、どのプログラムもマウスごとに個別の速度を設定できません。</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>このシステムにはショートカットツールがありません（%1）。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>Velmora がマウスを直接読み取れるまで、ホイールを保留して滑らかにしたり反転したりできません。</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>このマウスはまだ設定されていません — クリックしてボタンを識別</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>割り当てを保存できませんでした</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>保存先が変更を拒否したため、以前の割り当てが保持されます。詳しくはログを参照してください。</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>マウスが接続されていません</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>設定するにはマウスを接続してください</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>ボタン、ジェスチャー、ポインター</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>ジェスチャーをテスト</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>危険な操作</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>すべての構成を消去</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>マウスの割り当て</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>ジェスチャーとアクション</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>マウスボタンを選択</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>デバイスパネルでマーカーを選ぶと、利用できるジェスチャーがすべて表示されます。</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>保存された割り当てを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>適用範囲</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>パススルー</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>アプリ個別</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>グローバルから継承</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>ボタン本来の動作</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>ボタン操作</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>方向ドラッグ</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>ポインターとスクロール</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · 即時反映の設定</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>設定を保存できませんでした</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>保存先が変更を拒否しました。詳しくはログを参照してください。</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>アクションを消去</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>ボタン操作</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>%1 をクリック</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>組み合わせジェスチャーを追加</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>組み合わせ</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>%1 を押したまま + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>組み合わせジェスチャーはありません。このボタンを押したままスクロールするか、別のボタンをクリックする操作を追加できます。</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>組み合わせジェスチャー</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>新しい組み合わせジェスチャー</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>条件 + 主イベント → アクション</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>固定ジェスチャー</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>押している間</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>主イベント</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>次に</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>モデルの関連付けを解除</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>マウスのボタンを識別</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>無効な構成ファイル</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>このプログラムで読み込めるマウス構成ではありません（%1）。</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>対象のデバイスが変わりました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>読み込みが完了しました</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>%1 のすべてのボタン構成を消去しますか？</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>このデバイスのグローバル割り当て、アプリ個別設定、パススルー、組み合わせ割り当てが削除されます。ポインターの速度、DPI、スクロール設定は保持されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>構成を消去できませんでした</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>保存先が変更を拒否しました。何も削除されていません。</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>ホイールを上へ</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>ホイールを下へ</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>ホイールを左へ</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>ホイールを右へ</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>別のボタンをクリック</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>このボタンはアプリ自身が処理します</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>ボタンを選択</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>%n 件の項目を適用しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>構成を保存できませんでした：%1。</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora はマウスを読み取れません</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>マウスのサイドボタンを検出し、HID デバイスを管理します。</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>もう一度再起動が必要です</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>おかえりなさい</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Velmora へようこそ</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora の準備ができました。</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>マウスジェスチャー、スムーズスクロール、ポインターの速度、Web サイトごとの入力ルールに使われます。</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora のセットアップ</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>ステップ %1/3</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>マウスの読み取りを許可</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Velmora はマウスを読み取れるようになりましたが、有効にするには再起動が必要です。</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>キーとスクロールの送信を許可</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>下の手順を終えるまで、Velmora は制限されたアクセスで動作します。</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora はマウスを直接読み取っています。</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>アクセスが制限されています</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora のセットアップ</translation>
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
        <translation>「%1」を貼り付け</translation>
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
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>権限のヘルプ</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>このシステムでのアクセスを管理します</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>アクセスを許可する方法</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>システムで管理</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>アクセスが更新されない場合</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>アプリに戻っても新しく許可した項目が「必要」のままの場合は、Velmora を終了して再度開いてください。</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. ここに戻ると、更新された状態が表示されます。</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora はシステムの入力デバイスを通じてマウスを読み取り、キーとスクロールを送信します。一緒に設定されたアクセスルールが、ログイン中のユーザーにそのアクセスを与えます。アプリに戻ると、Velmora が現在の状態を確認します。</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>設定を開けなかったため、変更は Velmora を終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>現在、変更を保存できません：%1。割り当ては保存されたとおりに動作し続けます。</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>設定ファイルに書き込めません</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>このページはこのバージョンではまだ利用できません。</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Velmora のショートカット</translation>
    </message>
</context>
<context>
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>テストを消去</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>テストするテキストを入力…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>リクエストをキャンセル</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>ソースを編集</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>結果はここに表示されます。</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>テストの内容は保存されません。</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>データの使用</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>最初のリクエストの前に、テキストの送信について確認してください。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>「サービス」で安全なエンドポイント、モデル、API キーを設定してください。</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>サービスを確認</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>サービスを開く</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>アクションを選択…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown プレビュー</translation>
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
        <translation>応答の形式が正しくありません</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>サーバーエラー（HTTP %1、コード %2）</translation>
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
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>推敲</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>トーンを保ったまま、流れと言い回しを改善</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>文法、スペル、句読点を修正</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>わかりやすく</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>テキストをより明確で読みやすく</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>詳しく</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>短いテキストに詳細と構成を追加</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>選んだ言語に翻訳</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>テキストを要点にまとめる</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>リクエストはキャンセルされました</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>まず安全なベース URL と API キーを入力してください。</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>エンドポイントに接続できませんでした：%1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>接続しました。エンドポイントがキーを受け入れました。</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>エンドポイントがキーを拒否しました（HTTP %1）：%2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>エンドポイントが HTTP %1 で応答しました：%2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>独自のエンドポイントが正しく設定されていません</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>Qyro のアクションを開く</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>リクエストをキャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>選択範囲を結果で置き換える</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>アクションをもう一度実行</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown プレビュー</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>ソースを編集</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>選択範囲を置き換えられるのは完全な結果だけです。</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>リクエストがタイムアウトしました</translation>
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
        <translation>残りは大きすぎて書式を適用できないため、プレーンテキストで表示しています。</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>ここでは選択範囲を置き換えられません。</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>同意のもと Qyro サービスに送信済み</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>同意のもと %1 に送信済み</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>結果をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora はこのアプリのテキストを置き換えられません。代わりに結果をコピーしてください。</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>Velmora のウィンドウがキーボード入力を受け取っています</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>選択範囲を置き換えられませんでした：%1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Velmora 文章アシスタント</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>サービスがエラーを報告しました（ステータス %1、コード %2）</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>ストリームが有効な UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>ストリームがサイズの上限を超えました</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>ストリームが予期しないイベントを送信しました</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>ストリームは別のリクエストのものです</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>結果が完成する前にストリームが終了しました</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>送信する前に「サービス」でテキストの送信に同意してください。</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>続行するにはテキストを入力してください。</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>テキストは 20,000 文字以内にしてください。</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>このリクエストに必要なポイントが足りません。</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>リクエストが多すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro を利用できません。接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>「サービス」で安全なエンドポイント、モデル、API キーを設定してください。</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>このアクションは利用できなくなりました。</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>別の Qyro リクエストを実行中です。</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>生成中…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>不完全な結果</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>確認待ち</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>結果は長さの上限で切り詰められました。</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>サービスからの応答：%1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>サービスが API キーを拒否しました（HTTP %1）。</translation>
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
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>現在のパスをコピー</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>パネルを再起動</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>クリップボードを消去</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>選択メニューのプレビュー</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>まだいくつか詰めるべき点があります。</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>いくつかの詳細は最終調整中です。</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>プロジェクトの進捗</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>チームの皆さん、</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>推敲済み</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>このアプリは Velmora によるテキストの変更を許可していません。代わりに結果をコピーしてください。</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>選択した後にテキストが変更されました</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>アプリがテキストの変更を許可しなくなりました</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>アプリがテキストを受け付けませんでした</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>ベース URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API キー保存済み</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>キーを削除</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>キーを保存</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>API キーを保存できませんでした。</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>リクエストは OpenAI 互換のエンドポイントに直接送信されます。Velmora のポイントは使用されません。キーはデスクトップのキーリング（Secret Service）に保存されます。</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>設定済み</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>設定が必要</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>インスペクターを閉じる</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>入力ソース</translation>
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
        <translation>グローバル</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1：個別設定</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1：グローバルの設定</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>ショートカットはデスクトップの GlobalShortcuts ポータルを通して動作します。</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>このデスクトップには GlobalShortcuts ポータルがないため、ショートカットは使用できません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>許可する方法</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>デスクトップの GlobalShortcuts ポータルが Velmora のセッションを拒否しました：ショートカットは利用できません。</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>バージョン %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>バージョン %1、ビルド %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Velmora を一時停止</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Velmora を有効にする</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>設定を保存できませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>velmora::ShellScriptRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>/bin/sh を起動できませんでした：%1</translation>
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
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>ショートカットを選択</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>ショートカットが見つかりません</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
</context>
<context>
    <name>velmora::StartupFile</name>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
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
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Velmora を一時停止</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Velmora を再開</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Velmora を開く</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Velmora を終了</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora（一時停止中）</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>保存領域は読み出し専用のため、変更は保持されません</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>変更を保存できませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>サポート情報</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>バージョンとトラブルシューティング情報</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>ビルド ID</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>診断の書き出しにはアプリとデバイスのログが含まれます。入力したテキストが含まれることはありません。</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>システム情報をコピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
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
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>システムアイコンを選択</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>シンボルを検索するか名前を入力</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>一致するシンボルはありません</translation>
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
        <translation>このデスクトップでは利用できません：%1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>Empty Trash?</source>
        <translation>ゴミ箱を空にしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>ゴミ箱内の項目を完全に消去してもよろしいですか？</translation>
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
        <source>not offered by this desktop</source>
        <translation>このデスクトップでは提供されていません</translation>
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
        <translation>Linux のデスクトップには、ほかのアプリを隠すコマンドがありません</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>ウィンドウの概要</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>アプリのウィンドウ</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>アプリランチャー</translation>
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
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>ウィンドウを隠す</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>ほかのアプリを隠す</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>新規ファイルマネージャーウィンドウ</translation>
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
        <translation>アプリExposé</translation>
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
        <translation>ウィンドウを最小化</translation>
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
        <translation>アプリを隠す</translation>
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
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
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
        <translation>この Wayland デスクトップには情報源がありません。アプリごとのルールにはグローバルのルールが使われます。</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>%1 を通じて追跡しています。</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>利用できません：%1。アプリごとのルールにはグローバルのルールが使われます。</translation>
    </message>
</context>
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>このビルドには QR コードがありません</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>メールサポートからお問い合わせください。</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>サポートに連絡</translation>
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
        <translation>コンポジターがウィンドウ一覧を取り下げました</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>コンポジターがウィンドウ一覧を終了しました</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>wlroots の foreign-toplevel プロトコル</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>コンポジターとの接続が切れました（%1）</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>コンポジターが読み取れないデータを送信しました</translation>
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
        <translation>X ディスプレイ「%1」を開けません</translation>
    </message>
</context>
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>自動起動のエントリを書き込めませんでした：%1。</translation>
    </message>
</context>
</TS>
