<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>시스템 기능</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>앱 및 창</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>문서 편집</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>파일 관리자 동작</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>스크린샷 및 녹화</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>탭 및 탐색</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>제스처 및 스크롤</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>스크립트 실행 실패: %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>앱을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>맨 앞의 앱이 브라우저가 아님</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>잘못된 동작</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>입력 소스를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>잘못된 동작 데이터</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>수행되지 않음: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>입력 소스 전환</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>응용 프로그램 열기</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>텍스트 붙여넣기</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>미디어 제어</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>사용자 지정 스크립트</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>보조 키 누르고 있기</translation>
    </message>
    <message>
        <source>Apple Shortcuts</source>
        <translation>Apple 단축어</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>스크롤 휠 모드 전환</translation>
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
        <translation>데이터가 올바른 형식이 아니므로 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>이 데스크톱에는 이 프로그램이 바꿀 수 있는 색 구성표 설정이 없습니다.</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>데스크톱이 다크 모드인지 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>색 구성표가 바뀌지 않았습니다: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>세션을 잠글 로그인 관리자(logind)가 없습니다.</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind가 세션을 잠그지 않았습니다</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>이 데스크톱은 다른 프로그램에 창 개요를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>이 데스크톱은 다른 프로그램에 한 응용 프로그램의 창 개요를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>이 데스크톱은 다른 프로그램에 응용 프로그램 실행기를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>이 데스크톱은 다른 프로그램이 바탕 화면을 표시할 방법을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell이 응용 프로그램을 표시하지 않았습니다</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma가 실행기를 열지 않았습니다</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>GNOME Shell의 개요</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell이 개요가 열려 있는지 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>KWin의 단축키</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>KWin에는 &quot;%1&quot; 명령이 없습니다.</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>데스크톱 포털은 스크린샷만 제공하고 캡처 옵션은 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>Linux 데스크톱에는 전환할 창 그룹 모드가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>휴지통에서 항목 %n개를 삭제하지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>스크린샷을 넣을 클립보드가 없습니다.</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>스크린샷을 찍을 데스크톱 포털이 없습니다.</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>데스크톱 포털이 스크린샷을 찍지 않았습니다</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>데스크톱 포털이 스크린샷 요청을 돌려주지 않았습니다</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>이 데스크톱은 이 명령을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>창 관리자가 바탕 화면 표시를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>X 서버가 바탕 화면 표시 요청을 거부했습니다.</translation>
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
        <translation>%1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>%1의 이름을 %2(으)로 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>%1에 사용할 수 있는 파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>다운로드 폴더를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>진단 압축 파일을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>진단 압축 파일을 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>파일이 이 시스템에서 허용하는 크기보다 큽니다</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>디스크에서 입출력 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>시스템이 이유를 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1을(를) 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>서버 응답 HTTP 코드 %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>잘못된 요청: %1</translation>
    </message>
    <message>
        <source>Server not reachable</source>
        <translation>서버에 연결할 수 없음</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>호스팅 서비스 주소가 설정되지 않았습니다(설정 &quot;harbex.api.baseURL&quot;)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>호스팅 서비스 주소는 https URL이어야 합니다(설정 &quot;harbex.api.baseURL&quot;)</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>X11 세션이 아님</translation>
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
        <translation>GNOME Shell은 다른 프로그램이 입력 소스를 선택하도록 허용하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>Velmora GNOME Shell 확장이 설치되지 않았거나 활성화되지 않았습니다</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>세션 버스가 없음</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>Velmora GNOME Shell 확장이 비활성화되었거나 GNOME Shell이 다시 시작되었습니다</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>Velmora GNOME Shell 확장이 응답하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>Velmora GNOME Shell 확장과 같은 이름의 서비스가 다른 형식으로 응답했습니다</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>Velmora GNOME Shell 확장</translation>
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
        <translation>/dev/uinput에 쓸 수 없음(합성 키 및 전달되는 마우스 입력)</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>마우스 이벤트 노드 %1을(를) 읽을 수 없음</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>이 Wayland 세션에서 Velmora는 마우스를 읽거나 키를 보낼 수 없습니다: %1. 허용하려면 Velmora의 소스 폴더에서 &quot;%2&quot;을(를) 실행한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>이 X11 세션(%1)에서 Velmora는 마우스를 읽거나 키를 보낼 수 없습니다: %2. 허용하려면 Velmora의 소스 폴더에서 &quot;%3&quot;을(를) 실행한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>그래픽 세션이 없어 Velmora는 마우스를 읽거나 키를 보낼 수 없습니다: %1. 허용하려면 Velmora의 소스 폴더에서 &quot;%2&quot;을(를) 실행한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Velmora reads the mouse through X11</source>
        <translation>Velmora가 X11을 통해 마우스를 읽습니다</translation>
    </message>
    <message>
        <source>Mouse buttons are seen only over X11 windows, because %1. To read mice directly, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>마우스 버튼은 X11 창 위에서만 인식됩니다. 이유: %1. 마우스를 직접 읽으려면 Velmora의 소스 폴더에서 &quot;%2&quot;을(를) 실행한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Velmora의 마우스 제스처와 단축키가 꺼져 있습니다</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>세션 버스가 없음</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin이 세션 버스를 떠났습니다</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin이 세션 버스에 없습니다</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>KWin 스크립트를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin이 스크립트를 불러오지 않았습니다: %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin이 스크립트를 거부했습니다</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin이 스크립트를 시작하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>KWin 스크립트</translation>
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
        <translation>X 디스플레이 &quot;%1&quot;에 XTest 확장이 없음</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>X 디스플레이 &quot;%1&quot;에 XInput 확장 2.2 이상이 없음(마우스 버튼 원시 이벤트)</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>음량 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>음량 낮추기</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>음소거/음소거 해제</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>버튼 %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>이 구성에는 최신 버전의 Velmora가 필요합니다.</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>가져온 구성을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>포인터 속도 %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>버튼 %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>파일의 스크립트, 단축키 및 응용 프로그램이 확인되지 않았습니다</translation>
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
        <translation>없음</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>텍스트가 아님</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>숫자가 아님</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>정수가 아님</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>범위를 벗어남</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>목록이 아님</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>객체가 아님</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>불리언 값이 아님</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>유한한 숫자가 아님</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>JSON이 아님(%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON 객체가 아님</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1은(는) 이 형식의 버전이 아님</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>날짜가 아님</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 존재하지 않음</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>파일이 너무 커서 마우스 구성일 수 없음(1MiB 초과)</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>일반 파일이 아님(%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>파일을 읽을 수 없음(%1)</translation>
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
        <translation>%1 열기</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>&quot;%1&quot; 붙여넣기</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Velmora 단축키</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>서버 오류(HTTP %1, 코드 %2)</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>서비스가 아직 준비되지 않았습니다</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>서비스의 응답이 잘못되었습니다</translation>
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
        <translation>스크립트가 %1초 후 시간 초과되었습니다</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>스크립트가 취소되었습니다</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>이 시스템에서는 AppleScript를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>이 시스템에서는 셸 스크립트만 실행되며 %1용 스크립트는 실행되지 않습니다</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Restart Dock</source>
        <comment>Script template name</comment>
        <translation>Dock 재시작</translation>
    </message>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>현재 경로 복사</translation>
    </message>
    <message>
        <source>Clear Pasteboard</source>
        <comment>Script template name</comment>
        <translation>클립보드 비우기</translation>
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
        <translation>/bin/sh을(를) 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>스크립트가 중지되었습니다</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>셸 스크립트가 강제 종료되었습니다</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>셸 스크립트가 상태 %1(으)로 종료되었습니다</translation>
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
        <translation>폴더</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>저장소가 읽기 전용이므로 변경 사항이 유지되지 않습니다</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>알 수 없는 입력 소스</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>%1(으)로 전환</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>not offered by this desktop</source>
        <translation>이 데스크톱에서 제공하지 않음</translation>
    </message>
    <message>
        <source>Empty Trash?</source>
        <translation>휴지통을 비우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>휴지통에 있는 항목을 영구적으로 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>이 데스크톱이 작업 공간을 전환하지 않았습니다</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>Control 키를 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>휠 한 칸을 보낼 수 없습니다</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>Control 키를 놓을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>Linux 데스크톱에는 다른 응용 프로그램을 숨기는 명령이 없습니다</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>창 개요</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>응용 프로그램 창</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>응용 프로그램 실행기</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>빠른 설정</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>창 그룹</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>응용 프로그램 끝내기</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>창 숨기기</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>다른 응용 프로그램 숨기기</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>새 파일 관리자 창</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>스크린샷 → 파일</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>스크린샷 → 클립보드</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>스크린샷 옵션</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>왼쪽 작업 공간으로 전환</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>오른쪽 작업 공간으로 전환</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>터치패드 확대</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>터치패드 축소</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>파일 위치 복사</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>Linux에는 이 동작을 수행할 AppleScript가 없습니다.</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>이 단축키에는 Fn 키가 필요하지만 Linux 키보드는 Fn 키를 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Mission Control</source>
        <translation>Mission Control</translation>
    </message>
    <message>
        <source>App Exposé</source>
        <translation>앱 Exposé</translation>
    </message>
    <message>
        <source>Launchpad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <source>Show Desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>제어 센터</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>알림 센터</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>다크 모드 전환</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>스테이지 매니저</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>입력 소스 순환</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>창 최소화</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>앱 종료</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>응용 프로그램 숨기기</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>기타 가리기</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>전체 화면 전환</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>실행 복귀</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>휴지통 비우기</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>새 Finder 창</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>화면 → 파일</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>화면 → 클립보드</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>선택 영역 → 파일</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>선택 영역 → 클립보드</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>캡처 옵션</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>왼쪽 스페이스로 전환</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>오른쪽 스페이스로 전환</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>이전 탭</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>다음 탭</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>뒤로 이동</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>트랙패드 확대</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>트랙패드 축소</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>요소 검사</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>강력 새로 고침</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>파일 경로 복사</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>여기에서 터미널 열기</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>Linux에는 Fn 키가 없으므로 Fn이 필요한 단축키는 입력할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>이 세션에서 키보드 배열 서비스를 찾지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>이 Wayland 데스크톱은 출처를 제공하지 않습니다. 응용 프로그램별 규칙은 전역 규칙을 사용합니다.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>%1을(를) 통해 추적합니다.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>사용할 수 없음: %1. 응용 프로그램별 규칙은 전역 규칙을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>컴포지터가 창 목록을 철회했습니다</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>컴포지터가 창 목록을 종료했습니다</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>wlroots foreign-toplevel 프로토콜</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>컴포지터와의 연결이 끊어졌습니다(%1)</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>컴포지터가 읽을 수 없는 데이터를 보냈습니다</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>X 디스플레이가 없음(DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>X 디스플레이 &quot;%1&quot;을(를) 열 수 없음</translation>
    </message>
</context>
</TS>
