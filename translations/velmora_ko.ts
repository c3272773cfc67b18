<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>스페이스</translation>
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
        <translation>스페이스</translation>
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
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Velmora 동작 피드백</translation>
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
        <translation>앱 열기</translation>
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
        <translation>보조 키로 누르기</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>스크롤 휠 모드 전환</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>단축어 도구</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora 준비 완료</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>필요한 모든 접근 권한이 있습니다</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>사용자가 일시 정지함</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>설정한 동작이 일시 정지되었습니다. 재개하려면 앱 제어를 사용하세요</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>조치 필요</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora에 일부 접근 권한이 없습니다: 권한 페이지에서 필요한 단계를 확인하세요</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>앱 규칙 편집</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>새 앱 규칙</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>앱 → 입력 소스</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>이 앱에는 이미 규칙이 있습니다</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>상태, 활동 및 구성</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>확인 필요</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>이번 세션</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>이번 세션의 전환 횟수</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>입력 소스 규칙</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>연결된 마우스</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>키와 스크롤 보내기를 허용하는 방법</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>마우스 읽기를 허용하는 방법</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>앱 선택…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>앱을 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>Qyro를 불러올 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>이 세션에서는 Velmora가 입력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora가 아직 다른 앱에 입력할 수 없습니다. 권한에서 입력을 허용하세요.</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>붙여넣기 키 입력을 보낼 수 없습니다</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>위로 드래그</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>아래로 드래그</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>왼쪽으로 드래그</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>오른쪽으로 드래그</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>보조 키로 누르기</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>놓을 때</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>놓을 때 실행</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>드래그 중 한 번 실행</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>드래그 중 반복 실행</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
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
        <translation>고정된 제스처</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>동작 선택…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>앱 열기</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>스크롤 휠 모드 전환</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>사용자 지정 스크립트</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>이 버튼은 앱이 직접 처리합니다</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>기본 이벤트</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>실행 시점</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>미디어 제어</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>이 데스크톱에서는 사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>기존 제스처를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>&apos;보조 키로 누르기&apos;는 버튼을 단독으로 사용합니다. 저장하면 이 버튼의 다른 제스처가 삭제됩니다.</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>이 제스처를 저장하면 기존 &apos;보조 키로 누르기&apos; 동작이 삭제됩니다.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>단축어 도구</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>스크립트는 강력합니다</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>신뢰할 수 없는 스크립트는 시스템에 해를 끼칠 수 있습니다.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>시스템 제어</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>생산성</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>예: 라이트/다크 모드 전환</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>이 세션에는 템플릿이 사용하는 도구(xclip, xdotool, wl-copy 또는 데스크톱 패널)가 없습니다.</translation>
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
        <translation>이 데스크톱은 다른 프로그램에 한 앱의 창 개요를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>이 데스크톱은 다른 프로그램에 앱 실행기를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>이 데스크톱은 다른 프로그램이 바탕 화면을 표시할 방법을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell이 앱을 표시하지 않았습니다</translation>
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
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>일치</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>불일치</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>실시간 입력 캡처는 이 패널이 열려 있는 동안에만 실행됩니다.</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>내보내기에는 앱 및 장치 로그가 포함됩니다. 입력한 텍스트나 방문한 웹 사이트는 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>진단 센터</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>실시간 입력 및 장치 상태</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>실시간 입력 이벤트</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>아직 이벤트가 없습니다</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>연결된 장치 없음</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>내보낼 때 wpid 검색</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>장치 검색 중…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>파일 쓰는 중…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>내보냄: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>내보내기 실패: %1</translation>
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
        <source>Could not write %1</source>
        <translation>%1을(를) 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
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
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>서버 응답 HTTP 코드 %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>잘못된 요청: %1</translation>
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
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>사용할 수 없음: %1</translation>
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
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>시작 및 동작</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Velmora의 동작 방식을 선택합니다</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>시스템 접근</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>권한 필요</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Velmora에 필요한 시스템 접근 권한을 확인합니다</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>버전 및 법적 고지</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>버전, 제품 정보 및 법률 문서</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>도움말 및 진단</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>도움을 받거나 진단 정보를 수집합니다</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>어떤 일이 있었는지 설명해 주세요:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>동작, 권한, 정보 및 지원</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>확인 필요</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>진단 센터</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>최근 입력 및 동작 이벤트</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>이 버전에서는 아직 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>앱 제어</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Velmora 켜기</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Velmora를 종료하지 않고 설정한 동작을 일시 정지합니다</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>시작 및 표시</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>로그인하면 Velmora를 자동으로 시작합니다</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>숨긴 경우 Velmora를 다시 실행하면(앱 메뉴 또는 터미널에서) 이 창이 열리고 아이콘이 복원됩니다. Velmora는 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>안정 버전 업데이트를 자동으로 확인합니다</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>동작 피드백 표시</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>키보드 및 마우스 동작을 화면에 잠깐 표시합니다</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>언어 변경을 적용하려면 Velmora를 다시 시작하세요</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>데스크톱</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>맨 앞의 앱</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>트레이 아이콘을 숨기시겠습니까?</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora는 계속 실행됩니다. 이 창을 열고 아이콘을 복원하려면 Velmora를 다시 실행하세요(앱 메뉴 또는 터미널에서).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>파워 유저를 위해 ❤️을 담아 만들었습니다</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>릴리스 채널</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>자동 업데이트가 포함된 안정 버전</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>안정</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>시스템 호환성</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Wayland 또는 X11을 사용하는 Linux 데스크톱</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>지원됨</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>법적 고지</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Velmora 이용 약관</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Qyro 서비스 약관</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Qyro 추가 약관</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Velmora의 데이터 처리 방식</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>설정 및 기능 안내</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>이메일 지원</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>시스템 정보 포함</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>업데이트 소식 및 직접 문의</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>지원 QR 코드 스캔</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>최근 입력 및 동작 이벤트를 살펴봅니다</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>키와 스크롤 보내기</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>마우스 읽기</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>Velmora가 단축키, 스크롤, 창 동작을 실행할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>허용 방법</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>Velmora가 마우스 버튼과 제스처를 감지할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>안정 버전, 시스템 패키지와 함께 업데이트됨</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>로그인할 때 Velmora를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora는 여전히 로그인할 때 시작됩니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation>이 단축키는 메뉴 항목 &apos;%1&apos;에서 사용 중입니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>이 단축키는 시스템 자체 단축키입니다.</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>대부분의 시스템 단축키는 데스크톱의 키보드 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>그래도 사용</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>단축키 %1을(를) 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>다른 프로그램이 사용 중입니다.</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>이 데스크톱은 프로그램에 전역 단축키를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>시스템이 허용하지 않습니다.</translation>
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
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>Velmora Focus 확장 기능을 켜세요</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>GNOME에서 앱별 규칙을 쓰려면 Velmora Focus 확장 기능이 필요합니다. 확장 기능에서 켠 다음 로그아웃했다가 다시 로그인하세요. 목록에 없으면 /usr/share/velmora/gnome-shell-extension/install을 실행하세요.</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>마우스 제스처, 부드러운 스크롤, 포인터 속도 및 웹사이트별 입력 규칙에 사용됩니다.</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>마우스 측면 버튼을 감지하고 HID 장치를 관리합니다.</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora를 사용할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>한 번 더 다시 시작해야 합니다</translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>사용자 지정 · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>시스템 동작</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>사용자 지정 동작</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>아직 사용자 지정 동작이 없습니다</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>직접 작성한 지시문으로 동작을 만드세요.</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>원본 언어</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>번역할 언어</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>요약 언어</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>빠른 동작에 고정</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>표시 위치</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>동작을 고정하면 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>지시문</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>대상 언어(선택 사항)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>동작을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>&apos;%1&apos;이(가) 빠른 동작 및 모든 연결에서 제거됩니다.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>이 필터와 일치하는 활동이 없습니다</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>다른 필터를 선택하여 활동을 확인하세요.</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>지난 7일간 활동 없음</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>실행한 동작이 입력 또는 결과 텍스트 없이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>아직 요약할 내용이 없습니다. 동작을 실행하면 완료, 실패, 취소 횟수가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>사용한 포인트</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>활동은 메타데이터를 이 컴퓨터에 7일간 저장하며, 입력 또는 결과 텍스트는 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>활동 지우기</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>작동 방식</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>허용되지 않음</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>잔액</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>내 API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>Qyro 상태 새로 고침</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>잔액</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>포인트 사용 가능</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>입력 / 1K 토큰</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>출력 / 1K 토큰</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>모델은 Velmora가 선택합니다. 잔액은 모든 장치에서 공유됩니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>모든 앱에서 선택 메뉴가 표시됩니다.</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>제외된 앱 제거</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>제외된 앱</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>선택 메뉴</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>선택한 텍스트 옆에 표시</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>동작 표시</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>선택 영역은 접근성 또는 기본 선택 영역을 통해 읽으며, 복사하거나 클립보드 기록을 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>브라우저 접근</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>브라우저 선택 영역 읽기</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>Linux의 브라우저는 스크립트로 선택 영역을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>텍스트 전송</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>동의 철회</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>텍스트 전송 허용</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>전송 대상</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>구성한 엔드포인트</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI 및 해당 모델 제공자</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>텍스트는 동작을 실행할 때만 전송됩니다.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>동작 테스트 및 상태 확인</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>기본 제공 및 사용자 지정 동작</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>제공자, 선택 메뉴 및 개인정보 보호</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>첫 요청 전에 텍스트 전송 내용을 검토하세요.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>구성됨</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>서비스에서 보안 엔드포인트, 모델, API 키를 구성하세요.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>%1포인트 · 7일간 동작 %2회</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>검토 필요</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>설정 필요</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>최근 동작 없음</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>최근 요청이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>새 동작</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>기본 제공</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>모든 앱에서 선택한 텍스트에 AI를 사용하세요.</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>작업 공간</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>빠른 테스트</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>다른 앱에서 사용하기 전에 동작을 테스트하세요.</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>컨텍스트</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>동작, 서비스 및 활동</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>선택 및 개인정보 보호</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>활동 메타데이터</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Qyro 활동을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>이 컴퓨터에서 모든 활동 항목이 제거됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>확인 대기 중</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1포인트</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>MMM d</source>
        <extracomment>The month and day of an activity row, as a date pattern (MMM: month abbreviation, d: day).</extracomment>
        <translation>M월 d일</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>An activity row&apos;s date: %1 the month and day, %2 the time.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>이 설치에는 서비스 주소가 없어 Velmora AI가 설정되어 있지 않습니다. 대신 자체 OpenAI 호환 엔드포인트를 연결하세요.</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>자체 엔드포인트 사용</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>이 설치에서는 설정되어 있지 않습니다. 서비스에서 자체 엔드포인트를 사용하세요.</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>설정되지 않음</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>드래그하거나 Alt+위쪽, Alt+아래쪽으로 순서 변경</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus가 실행 중이지만 설정에 등록된 엔진도, 활성 엔진도 알려 주지 않습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>마우스를 여기로 옮긴 후 버튼을 누르세요</translation>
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
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Velmora의 마우스 제스처와 단축키가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>이 Wayland 세션에서는 Velmora가 마우스를 읽거나 키를 보낼 수 없습니다: %1. udev 규칙은 설치되어 있습니다. 로그아웃했다가 다시 로그인하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>이 X11 세션(%1)에서는 Velmora가 마우스를 읽거나 키를 보낼 수 없습니다: %2. udev 규칙은 설치되어 있습니다. 로그아웃했다가 다시 로그인하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>그래픽 세션이 없어 Velmora가 마우스를 읽거나 키를 보낼 수 없습니다: %1. udev 규칙은 설치되어 있습니다. 로그아웃했다가 다시 로그인하면 적용됩니다.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora가 마우스를 직접 읽을 수 없습니다: 이 시스템의 커널에 uinput 장치가 없습니다. &quot;sudo modprobe uinput&quot;으로 모듈을 불러온 뒤 Velmora를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora가 마우스를 직접 읽을 수 없습니다: 접근 규칙이 설치되어 있지 않습니다. Velmora 소스 폴더에서 &quot;%1&quot;을(를) 실행한 뒤 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora가 아직 마우스를 직접 읽을 수 없습니다: 접근 규칙은 설치되었으며 다음 로그인부터 적용됩니다. 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>마우스 접근 권한 필요</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>마우스 버튼은 이 X11 세션의 창 위에서만 작동하며, 부드러운 스크롤은 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>연결된 마우스가 없습니다. Velmora에서 사용할 마우스를 연결하세요.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>소스 설정</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>전역 전환 동작</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>자동 전환</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>기본 소스</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필요</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceShortcutInspector</name>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>입력 소스</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>이 단축키는 이 소스로 바로 전환합니다. 시스템 입력 소스 목록을 순환하지 않습니다.</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>이 단축키는 이미 사용 중입니다</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>단축키 지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>입력 소스 단축키</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>단축키가 더 이상 존재하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>단축키 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>규칙 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1: %2(으)로 전환됨</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>%1(으)로 전환됨</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>웹사이트 규칙 · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>앱 규칙 · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>기본 소스</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>입력 소스</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>단축키, 앱 또는 웹사이트에 따라 자동으로 전환합니다.</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>자동 전환 꺼짐</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>자동 전환 켜짐</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>자동 전환 일시 정지됨</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>규칙 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>소스 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>자동 전환을 사용할 수 없음</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>설치된 입력 소스</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>설치된 입력 소스 없음</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>최근 활동</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>이번 세션에서 자동 전환 없음</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>이 입력 소스로 바로 전환</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>규칙의 입력 소스가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>앱 규칙 추가</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>앱 규칙 없음</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>웹 규칙 추가</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>웹 규칙 없음</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>웹사이트 규칙이 브라우저 주소를 읽으려면 접근성 권한이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>앱 규칙</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>웹 규칙</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>소스 및 상태</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>바로 전환</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>앱이 활성화될 때</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>일치하는 도메인에서</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>설치된 입력 소스 및 현재 상태</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>키보드로 바로 전환</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>앱마다 소스 선택</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>웹사이트마다 소스 선택</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>특수 키: %1</translation>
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
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>데스크톱에서 이미 이 키 조합을 사용하고 있습니다</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>데스크톱에서 이 키 조합을 허용하지 않습니다</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>이 데스크톱은 프로그램에 전역 단축키를 제공하지 않습니다</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>데스크톱이 Velmora의 전역 단축키를 거부했습니다</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>단축키를 누르세요</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>단축키 기록</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>클릭한 후 키 조합을 누르세요</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>모든 단축키</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>미디어 및 시스템</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>앱 및 콘텐츠</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>구성된 모든 동작</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>재생 및 데스크톱</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>열기, 붙여넣기, 실행</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>스크립트 및 단축키</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>새 단축키</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>단축키 편집</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>동작 → 키보드 단축키</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>동작 유형</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>동작 테스트</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>단축키 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축어</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>%1에서 이미 사용 중</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>다른 동작</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>단축키가 더 이상 저장되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>단축키를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>단축키를 삭제하지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>단축키 개요</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>키보드 상태 및 권한</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>키보드 설정</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Velmora 재개</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필요</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>단축키 충돌</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>알 수 없는 동작</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>충돌하는 단축키</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>특수 키: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>자주 쓰는 동작에 키보드 단축키를 지정하세요.</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>보관함</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>단축키 %n개 활성</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>단축키 일시 정지됨</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>전역 단축키 준비됨</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>동작 및 단축키</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>키보드 단축키 추가</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>이 카테고리에 단축키가 없습니다</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>단축키를 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>언어가 변경됨</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>언어 변경을 적용하려면 앱을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>지금 다시 시작</translation>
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
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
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
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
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
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>음소거/음소거 해제</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>제어 유형</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>모든 미디어 제어가 이미 추가되었습니다</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>측면 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>측면 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>측면 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>측면 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>스크롤 모드</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>엄지</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>추가 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>추가 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>추가 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>추가 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>추가 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>휠 왼쪽 기울이기</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>휠 오른쪽 기울이기</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>버튼 %1</translation>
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
        <translation>파일의 스크립트, 단축키 및 앱이 확인되지 않았습니다</translation>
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
        <translation>전역</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>앱별 설정</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>상속됨</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>보조 키(%1) 중 하나를 누른 채로 스크롤하면 부드럽게 하지 않고 스크롤합니다</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>부드러운 스크롤</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>사용할 수 없음: %1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>최소 단계</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>속도 증폭</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>전역 스크롤</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>세로 방향 반전</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>가로 방향 반전</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>마우스 버튼을 클릭해 보세요</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>이벤트 지우기</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>제스처 테스트</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>입력 대기 중…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>마우스 버튼 누름</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>마우스 버튼 놓음</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>드래그</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>스와이프</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>버튼 %1 %2 %3픽셀</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>디바운스 필터</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>가로 스크롤</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>이벤트 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>일치하는 제조사 프로필 없음</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>식별을 마치고 결과 적용</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>버튼으로 식별</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>식별됨</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>마우스 식별</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>마우스의 아무 버튼이나 누르세요</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>버튼 입력을 기다리는 중…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>완료 — 배열 적용됨</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>완료 — 식별된 항목 없음</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>시간 초과 — 식별한 버튼은 유지됨</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>시간 초과 — 누른 버튼 없음</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>슬롯</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>같은 마우스</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>같은 모델</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>같은 제조사의 다른 모델: 이 마우스에 없는 버튼은 건너뜁니다</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>다른 제조사의 마우스: 이 마우스에 없는 버튼은 건너뜁니다</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>이 마우스의 버튼을 알 수 없습니다: 모든 항목을 가져옵니다</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>마우스 구성 가져오기</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>%1에서 %2(으)로</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>기존 항목과 겹침</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>다음 동작은 스크립트, 단축키 또는 프로그램을 실행합니다:</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>이 파일을 신뢰하며 이 동작들을 허용합니다</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>제스처</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>앱별 설정</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>앱별 스크롤</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>버튼 배치</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1 (잘못된 동작)</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1 (범위를 벗어남)</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1 (해당 버튼 없음)</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>부드러운 스크롤은 이 프로그램에 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>이 세션에서는 어떤 프로그램도 마우스마다 속도를 따로 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>이 시스템에는 단축어 도구가 없습니다(%1).</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>Velmora가 마우스를 직접 읽기 전에는 휠을 붙잡아 부드럽게 하거나 반전할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>이 마우스는 아직 설정되지 않았습니다 — 클릭하여 버튼을 식별하세요</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>매핑을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>저장소가 변경을 거부하여 이전 매핑이 유지됩니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>연결된 마우스 없음</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>설정하려면 마우스를 연결하세요</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>버튼, 제스처 및 포인터</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>제스처 테스트</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>위험 구역</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>모든 구성 지우기</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>마우스 매핑</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>제스처 및 동작</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>마우스 버튼 선택</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>장치 패널에서 표시를 선택하면 사용 가능한 모든 제스처를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>저장된 매핑을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>적용 범위</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>패스스루</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>앱별 설정</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>전역에서 상속</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>버튼 원래 동작</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>할당되지 않음</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>버튼 누르기</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>방향 드래그</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>포인터 및 스크롤</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · 실시간 설정</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>저장소가 변경을 거부했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>동작 지우기</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>버튼 누르기</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>%1 클릭</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>조합 제스처 추가</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>조합</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>%1 누른 채 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>조합 제스처가 없습니다. 이 버튼을 누른 채 스크롤하거나 다른 버튼을 클릭하는 제스처를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>조합 제스처</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>새 조합 제스처</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>조건 + 기본 이벤트 → 동작</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>고정된 제스처</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>누르고 있는 동안</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>기본 이벤트</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>그다음</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>모델 연결 해제</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>마우스 버튼 식별</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>잘못된 구성 파일</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>이 프로그램이 읽을 수 있는 마우스 구성이 아닙니다(%1).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>대상 장치가 바뀌었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>가져오기 완료</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>%1의 모든 버튼 구성을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>이 장치의 전역 매핑, 앱별 설정, 패스스루 및 조합 매핑이 삭제됩니다. 포인터 속도, DPI 및 스크롤 설정은 유지됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>구성을 지울 수 없습니다</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>저장소가 변경을 거부했습니다. 아무것도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>휠 왼쪽으로</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>휠 오른쪽으로</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>다른 버튼 클릭</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>이 버튼은 앱이 직접 처리합니다</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>버튼 선택</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>항목 %n개를 적용했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>구성을 저장할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora가 마우스를 읽을 수 없음</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>마우스 측면 버튼을 감지하고 HID 장치를 관리합니다.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>한 번 더 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>다시 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Velmora에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora를 사용할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>마우스 제스처, 부드러운 스크롤, 포인터 속도 및 웹사이트별 입력 규칙에 사용됩니다.</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 설정</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>3단계 중 %1단계</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>다시 시작 필요</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>지금 안 함</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>마우스 읽기 허용</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>이제 Velmora가 마우스를 읽을 수 있지만, 적용하려면 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>키와 스크롤 보내기 허용</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>아래 단계를 마칠 때까지 Velmora는 제한된 접근으로 실행됩니다.</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora가 마우스를 직접 읽고 있습니다.</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>제한된 접근</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Velmora 설정</translation>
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
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>이름 지정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>권한 도움말</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>이 시스템의 접근 권한을 관리합니다</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>접근 권한을 허용하는 방법</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>시스템에서 관리</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>접근 권한이 업데이트되지 않으면</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>앱으로 돌아온 후에도 새로 허용한 권한이 계속 &apos;필요&apos;로 표시되면 Velmora를 종료했다가 다시 여세요.</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. 여기로 돌아와 업데이트된 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora는 시스템의 입력 장치를 통해 마우스를 읽고 키와 스크롤을 보냅니다. 함께 설치된 접근 규칙이 로그인한 사용자에게 그 권한을 부여합니다. 앱으로 돌아오면 Velmora가 현재 상태를 확인합니다.</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필요</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>설정을 열 수 없어 변경 사항은 Velmora를 종료할 때까지만 유지됩니다.</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>지금은 변경 사항을 저장할 수 없습니다: %1. 매핑은 저장된 대로 계속 작동합니다.</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>설정 파일에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>이 페이지는 이 버전에서 아직 사용할 수 없습니다.</translation>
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
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>테스트 지우기</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>테스트할 텍스트 입력…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>요청 취소</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>원본 편집</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>결과가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>테스트 내용은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>데이터 사용</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>첫 요청 전에 텍스트 전송 내용을 검토하세요.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>서비스에서 보안 엔드포인트, 모델, API 키를 구성하세요.</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>서비스 검토</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>서비스 열기</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>동작 선택…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 미리 보기</translation>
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
        <translation>응답 형식이 올바르지 않습니다</translation>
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
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>어조는 유지하면서 흐름과 표현을 개선</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>문법, 맞춤법, 문장 부호 수정</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>단순화</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>텍스트를 더 명확하고 읽기 쉽게 다듬기</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>확장</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>짧은 텍스트에 세부 내용과 구조 추가</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>선택한 언어로 번역</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>텍스트를 핵심 요점으로 압축</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>요청이 취소되었습니다</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>먼저 보안 기본 URL과 API 키를 입력하세요.</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>엔드포인트에 연결할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>연결되었습니다. 엔드포인트가 키를 수락했습니다.</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>엔드포인트가 키를 거부했습니다(HTTP %1): %2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>엔드포인트가 HTTP %1(으)로 응답했습니다: %2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>자체 엔드포인트가 올바르게 구성되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>Qyro 동작 열기</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>요청 취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>선택 영역을 결과로 바꾸기</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>동작 다시 실행</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Markdown 미리 보기</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>원본 편집</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>완전한 결과만 선택 영역을 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>요청 시간이 초과되었습니다</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>나머지는 서식을 적용하기에 너무 커서 일반 텍스트로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>여기에서는 선택 영역을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>동의에 따라 Qyro 서비스로 전송됨</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>동의에 따라 %1(으)로 전송됨</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>결과를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora는 이 앱에서 텍스트를 바꿀 수 없습니다. 대신 결과를 복사하세요.</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>Velmora 창이 키보드 포커스를 가지고 있습니다</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>선택 영역을 바꿀 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Velmora 글쓰기 도우미</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>서비스에서 오류를 보고했습니다(상태 %1, 코드 %2)</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>스트림이 올바른 UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>스트림이 크기 제한을 초과했습니다</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>스트림이 예상치 못한 이벤트를 보냈습니다</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>스트림이 다른 요청에 속해 있습니다</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>결과가 완성되기 전에 스트림이 끝났습니다</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>전송하기 전에 서비스에서 텍스트 전송에 동의하세요.</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>계속하려면 텍스트를 입력하세요.</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>텍스트는 20,000자 이하여야 합니다.</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>이 요청에 필요한 포인트가 부족합니다.</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>요청이 너무 많습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro를 사용할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>서비스에서 보안 엔드포인트, 모델, API 키를 구성하세요.</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>이 동작은 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>다른 Qyro 요청이 실행 중입니다.</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>생성 중…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>불완전한 결과</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>확인 대기 중</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>결과가 길이 제한에서 잘렸습니다.</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>서비스 응답: %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>서비스가 API 키를 거부했습니다(HTTP %1).</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>규칙이 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>입력 소스</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>규칙 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>입력 소스</translation>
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
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>현재 경로 복사</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>패널 다시 시작</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>클립보드 비우기</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>선택 메뉴 미리 보기</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>아직 몇 가지 세부 사항을 정리해야 해요.</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>몇 가지 세부 사항은 아직 확정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>프로젝트 업데이트</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>메일</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>팀원 여러분,</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>이 앱은 Velmora가 텍스트를 바꾸도록 허용하지 않습니다. 대신 결과를 복사하세요.</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>선택한 뒤 텍스트가 바뀌었습니다</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>앱이 더 이상 텍스트 변경을 허용하지 않습니다</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>앱이 텍스트를 받지 않았습니다</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>기본 URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API 키 저장됨</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>키 저장</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>API 키를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>요청은 OpenAI 호환 엔드포인트로 직접 전송됩니다. Velmora 포인트는 사용되지 않습니다. 키는 데스크톱 키링(Secret Service)에 저장됩니다.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>구성됨</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>설정 필요</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>속성 패널 닫기</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>입력 소스</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>개별 설정</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1: 개별 설정</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1: 전역 설정 사용</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>단축키는 데스크톱의 GlobalShortcuts 포털을 통해 작동합니다.</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>이 데스크톱에는 GlobalShortcuts 포털이 없어 단축키를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>허용 방법</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>데스크톱의 GlobalShortcuts 포털이 Velmora의 세션을 거부했습니다: 단축키를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>버전 %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>버전 %1, 빌드 %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Velmora 일시 정지</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Velmora 켜기</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>설정을 저장할 수 없습니다: %1.</translation>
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
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>단축어 선택</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>단축어를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축어</translation>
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
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Velmora 일시 정지</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Velmora 재개</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Velmora 열기</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Velmora 종료</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora (일시 정지됨)</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>저장소가 읽기 전용이므로 변경 사항이 유지되지 않습니다</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>변경 사항을 저장할 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>지원 정보</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>버전 및 문제 해결 정보</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>빌드 ID</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>진단 내보내기에는 앱 및 장치 로그가 포함되며, 입력한 텍스트는 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>시스템 정보 복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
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
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>시스템 아이콘 선택</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>기호 검색 또는 이름 입력</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>일치하는 기호 없음</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>모든 시스템 설정이 이미 추가되었습니다</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>설정 유형</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>이 데스크톱에서는 사용할 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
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
        <source>not offered by this desktop</source>
        <translation>이 데스크톱에서 제공하지 않음</translation>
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
        <translation>Linux 데스크톱에는 다른 앱을 숨기는 명령이 없습니다</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>창 개요</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>앱 창</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>앱 실행기</translation>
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
        <translation>앱 종료</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>창 숨기기</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>다른 앱 숨기기</translation>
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
        <translation>앱 숨기기</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>다른 앱 숨기기</translation>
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
        <translation>이 Wayland 데스크톱은 출처를 제공하지 않습니다. 앱별 규칙은 전역 규칙을 사용합니다.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>%1을(를) 통해 추적합니다.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>사용할 수 없음: %1. 앱별 규칙은 전역 규칙을 사용합니다.</translation>
    </message>
</context>
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>이 빌드에는 QR 코드가 없습니다</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>이메일 지원으로 문의해 주세요.</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>지원팀에 문의</translation>
    </message>
</context>
<context>
    <name>velmora::WebRuleInspector</name>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Protocol, path and www. are removed automatically.</source>
        <translation>프로토콜, 경로 및 www.는 자동으로 제거됩니다.</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>웹 규칙 편집</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>새 웹 규칙</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>웹사이트 → 입력 소스</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>이 도메인에는 이미 규칙이 있습니다</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>자동 시작 항목을 쓸 수 없습니다: %1.</translation>
    </message>
</context>
</TS>
