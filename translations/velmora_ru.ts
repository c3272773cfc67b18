<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>GlobalShortcuts</name>
    <message>
        <source>space</source>
        <comment>space_key</comment>
        <translation>пробел</translation>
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
        <translation>Пробел</translation>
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
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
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
        <translation>Функции системы</translation>
    </message>
    <message>
        <source>Apps &amp; Windows</source>
        <translation>Приложения и окна</translation>
    </message>
    <message>
        <source>Document Editing</source>
        <translation>Редактирование документов</translation>
    </message>
    <message>
        <source>File Manager Actions</source>
        <translation>Действия файлового менеджера</translation>
    </message>
    <message>
        <source>Screenshot &amp; Recording</source>
        <translation>Снимки и запись экрана</translation>
    </message>
    <message>
        <source>Tabs &amp; Navigation</source>
        <translation>Вкладки и навигация</translation>
    </message>
    <message>
        <source>Gestures &amp; Scrolling</source>
        <translation>Жесты и прокрутка</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Для разработчиков</translation>
    </message>
</context>
<context>
    <name>velmora::ActionError</name>
    <message>
        <source>Script execution failed: %1</source>
        <translation>Не удалось выполнить скрипт: %1</translation>
    </message>
    <message>
        <source>App not found</source>
        <translation>Приложение не найдено</translation>
    </message>
    <message>
        <source>Frontmost app is not a browser</source>
        <translation>Активное приложение не является браузером</translation>
    </message>
    <message>
        <source>Invalid action</source>
        <translation>Недопустимое действие</translation>
    </message>
    <message>
        <source>Input source not found</source>
        <translation>Источник ввода не найден</translation>
    </message>
    <message>
        <source>Invalid action data</source>
        <translation>Недопустимые данные действия</translation>
    </message>
    <message>
        <source>Not performed: %1</source>
        <translation>Не выполнено: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ActionFeedbackPanel</name>
    <message>
        <source>Velmora action feedback</source>
        <translation>Отклик действий Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::ActionType</name>
    <message>
        <source>Switch Input Source</source>
        <translation>Сменить источник ввода</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Открыть приложение</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Управление мультимедиа</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Системная функция</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Пользовательский скрипт</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Удержание как модификатор</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Переключить режим колёсика</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Инструмент «Быстрые команды»</translation>
    </message>
</context>
<context>
    <name>velmora::AppReadinessCard</name>
    <message>
        <source>Velmora is ready</source>
        <translation>Velmora готова к работе</translation>
    </message>
    <message>
        <source>All required access is available</source>
        <translation>Все необходимые разрешения есть</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Приостановлено вами</translation>
    </message>
    <message>
        <source>Configured actions are paused. Use App Control to resume</source>
        <translation>Настроенные действия приостановлены. Возобновить можно в разделе «Управление приложением»</translation>
    </message>
    <message>
        <source>Action required</source>
        <translation>Требуется действие</translation>
    </message>
    <message>
        <source>Velmora lacks some access: Permissions names the step that gives it</source>
        <translation>Velmora не хватает доступа: в разделе «Разрешения» указан шаг, который его даёт</translation>
    </message>
</context>
<context>
    <name>velmora::AppRuleInspector</name>
    <message>
        <source>Edit App Rule</source>
        <translation>Изменить правило приложения</translation>
    </message>
    <message>
        <source>New App Rule</source>
        <translation>Новое правило приложения</translation>
    </message>
    <message>
        <source>Application → input source</source>
        <translation>Приложение → источник ввода</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>This application already has a rule</source>
        <translation>Для этого приложения уже есть правило</translation>
    </message>
</context>
<context>
    <name>velmora::AppStatusPanel</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Status, activity, and configuration</source>
        <translation>Состояние, активность и конфигурация</translation>
    </message>
    <message>
        <source>NEEDS ATTENTION</source>
        <translation>ТРЕБУЕТ ВНИМАНИЯ</translation>
    </message>
    <message>
        <source>THIS SESSION</source>
        <translation>ЭТОТ СЕАНС</translation>
    </message>
    <message>
        <source>Switches this session</source>
        <translation>Переключений за сеанс</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>КОНФИГУРАЦИЯ</translation>
    </message>
    <message>
        <source>Input source rules</source>
        <translation>Правила источников ввода</translation>
    </message>
    <message>
        <source>Connected mice</source>
        <translation>Подключённые мыши</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>How to allow sending keys and scrolls</source>
        <translation>Как разрешить отправку клавиш и прокрутки</translation>
    </message>
    <message>
        <source>How to allow reading the mice</source>
        <translation>Как разрешить чтение мышей</translation>
    </message>
</context>
<context>
    <name>velmora::ApplicationChooserField</name>
    <message>
        <source>Choose Application…</source>
        <translation>Выбрать приложение…</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запущенные</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установленные</translation>
    </message>
    <message>
        <source>No applications found</source>
        <translation>Приложения не найдены</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantModuleLoader</name>
    <message>
        <source>Qyro could not be loaded: %1</source>
        <translation>Не удалось загрузить Qyro: %1</translation>
    </message>
</context>
<context>
    <name>velmora::AssistantWiring</name>
    <message>
        <source>Velmora can&apos;t type in this session.</source>
        <translation>В этом сеансе Velmora не может вводить текст.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t type into other applications yet: allow input in Permissions.</source>
        <translation>Velmora пока не может вводить текст в другие приложения: разрешите ввод в разделе «Разрешения».</translation>
    </message>
    <message>
        <source>the paste keystroke could not be sent</source>
        <translation>не удалось отправить нажатие клавиш вставки</translation>
    </message>
</context>
<context>
    <name>velmora::ButtonConfigModel</name>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Double-Click</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>Drag Up</source>
        <translation>Перетаскивание вверх</translation>
    </message>
    <message>
        <source>Drag Down</source>
        <translation>Перетаскивание вниз</translation>
    </message>
    <message>
        <source>Drag Left</source>
        <translation>Перетаскивание влево</translation>
    </message>
    <message>
        <source>Drag Right</source>
        <translation>Перетаскивание вправо</translation>
    </message>
    <message>
        <source>Long Press</source>
        <translation>Долгое нажатие</translation>
    </message>
    <message>
        <source>Modifier Hold</source>
        <translation>Удержание как модификатор</translation>
    </message>
    <message>
        <source>Release</source>
        <extracomment>Drag timing: the action runs once the button is released</extracomment>
        <translation>При отпускании</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>Drag timing: the action runs once the drag passes a distance</extracomment>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Release trigger</source>
        <translation>Срабатывание при отпускании</translation>
    </message>
    <message>
        <source>Trigger once while dragging</source>
        <translation>Однократное срабатывание во время перетаскивания</translation>
    </message>
    <message>
        <source>Trigger repeatedly while dragging</source>
        <translation>Повторное срабатывание во время перетаскивания</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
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
        <translation>Фиксированный жест</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>Выберите действие…</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Open Application</source>
        <translation>Открыть приложение</translation>
    </message>
    <message>
        <source>Toggle Scroll Wheel Mode</source>
        <translation>Переключить режим колёсика</translation>
    </message>
    <message>
        <source>Custom Script</source>
        <translation>Пользовательский скрипт</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>Приложение обрабатывает эту кнопку само</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Основное событие</translation>
    </message>
    <message>
        <source>Trigger Timing</source>
        <translation>Момент срабатывания</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Drops the application&apos;s own action, back to the global one</extracomment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Media Control</source>
        <translation>Управление мультимедиа</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Автоматизация</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Недоступно в этой среде рабочего стола: %1</translation>
    </message>
    <message>
        <source>Replace existing gestures?</source>
        <translation>Заменить существующие жесты?</translation>
    </message>
    <message>
        <source>Modifier Hold uses the button exclusively. Saving will remove its other gestures.</source>
        <translation>«Удержание как модификатор» занимает кнопку целиком. При сохранении другие её жесты будут удалены.</translation>
    </message>
    <message>
        <source>Saving this gesture will remove the existing Modifier Hold action.</source>
        <translation>При сохранении этого жеста существующее действие «Удержание как модификатор» будет удалено.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Shortcuts Tool</source>
        <translation>Инструмент «Быстрые команды»</translation>
    </message>
</context>
<context>
    <name>velmora::CustomScriptEditor</name>
    <message>
        <source>Scripts are powerful</source>
        <translation>Скрипты — мощный инструмент</translation>
    </message>
    <message>
        <source>Untrusted scripts can harm your system.</source>
        <translation>Недоверенные скрипты могут навредить системе.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>System Control</source>
        <translation>Управление системой</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Продуктивность</translation>
    </message>
    <message>
        <source>e.g., Toggle Light/Dark Mode</source>
        <translation>например, Переключить светлую/тёмную тему</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>СКРИПТ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>This session has none of the tools the templates use (xclip, xdotool, wl-copy or the desktop&apos;s panel).</source>
        <translation>В этом сеансе нет инструментов, которые используют шаблоны (xclip, xdotool, wl-copy или панель среды рабочего стола).</translation>
    </message>
</context>
<context>
    <name>velmora::DecodingError</name>
    <message>
        <source>The data couldn&apos;t be read because it isn&apos;t in the correct format.</source>
        <translation>Не удалось прочитать данные, так как они имеют неверный формат.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopCommands</name>
    <message>
        <source>This desktop has no colour scheme setting this program can change.</source>
        <translation>В этой среде рабочего стола нет настройки цветовой схемы, которую может изменить эта программа.</translation>
    </message>
    <message>
        <source>The desktop does not say whether it is in dark mode.</source>
        <translation>Среда рабочего стола не сообщает, включён ли тёмный режим.</translation>
    </message>
    <message>
        <source>The colour scheme was not changed: %1</source>
        <translation>Цветовая схема не изменена: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no login manager (logind) to lock the session.</source>
        <translation>Нет диспетчера входа (logind), чтобы заблокировать сеанс.</translation>
    </message>
    <message>
        <source>logind did not lock the session</source>
        <translation>logind не заблокировал сеанс</translation>
    </message>
    <message>
        <source>This desktop offers no window overview to other programs.</source>
        <translation>Эта среда рабочего стола не даёт другим программам обзор окон.</translation>
    </message>
    <message>
        <source>This desktop offers no overview of one application&apos;s windows to other programs.</source>
        <translation>Эта среда рабочего стола не даёт другим программам обзор окон одного приложения.</translation>
    </message>
    <message>
        <source>This desktop offers no application launcher to other programs.</source>
        <translation>Эта среда рабочего стола не даёт другим программам меню запуска приложений.</translation>
    </message>
    <message>
        <source>This desktop offers no way for other programs to show the desktop.</source>
        <translation>Эта среда рабочего стола не позволяет другим программам показать рабочий стол.</translation>
    </message>
    <message>
        <source>GNOME Shell did not show the applications</source>
        <translation>GNOME Shell не показал приложения</translation>
    </message>
    <message>
        <source>Plasma did not open its launcher</source>
        <translation>Plasma не открыл меню запуска</translation>
    </message>
    <message>
        <source>GNOME Shell&apos;s overview</source>
        <translation>Обзор GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME Shell does not say whether its overview is open.</source>
        <translation>GNOME Shell не сообщает, открыт ли обзор.</translation>
    </message>
    <message>
        <source>KWin&apos;s shortcuts</source>
        <translation>Сочетания клавиш KWin</translation>
    </message>
    <message>
        <source>KWin offers no &quot;%1&quot; command.</source>
        <translation>В KWin нет команды «%1».</translation>
    </message>
    <message>
        <source>The desktop portal offers screenshots only, not capture options.</source>
        <translation>Портал рабочего стола даёт только снимки экрана, без параметров захвата.</translation>
    </message>
    <message>
        <source>Linux desktops have no window grouping mode to switch.</source>
        <translation>В средах рабочего стола Linux нет режима группировки окон, который можно переключить.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not be deleted from the trash.</source>
        <translation>
            <numerusform>%n объект не удалось удалить из корзины.</numerusform>
            <numerusform>%n объекта не удалось удалить из корзины.</numerusform>
            <numerusform>%n объектов не удалось удалить из корзины.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no clipboard to put the screenshot on.</source>
        <translation>Нет буфера обмена, куда можно поместить снимок экрана.</translation>
    </message>
    <message>
        <source>There is no desktop portal to take screenshots.</source>
        <translation>Нет портала рабочего стола для снимков экрана.</translation>
    </message>
    <message>
        <source>The desktop portal took no screenshot</source>
        <translation>Портал рабочего стола не сделал снимок экрана</translation>
    </message>
    <message>
        <source>The desktop portal gave no screenshot request</source>
        <translation>Портал рабочего стола не вернул запрос на снимок экрана</translation>
    </message>
    <message>
        <source>This desktop does not offer this command.</source>
        <translation>Эта среда рабочего стола не поддерживает эту команду.</translation>
    </message>
    <message>
        <source>The window manager does not offer to show the desktop.</source>
        <translation>Диспетчер окон не умеет показывать рабочий стол.</translation>
    </message>
    <message>
        <source>The X server refused the show-desktop request.</source>
        <translation>X-сервер отклонил запрос на показ рабочего стола.</translation>
    </message>
</context>
<context>
    <name>velmora::DiagnosticsCenterView</name>
    <message>
        <source>matched</source>
        <translation>распознано</translation>
    </message>
    <message>
        <source>unmatched</source>
        <translation>не распознано</translation>
    </message>
    <message>
        <source>Live input capture runs only while this panel is open.</source>
        <translation>Запись ввода в реальном времени идёт, только пока открыта эта панель.</translation>
    </message>
    <message>
        <source>Export Diagnostics</source>
        <translation>Экспорт диагностики</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Exports include application and device logs. They never include the text you type or the web sites you visit.</source>
        <translation>Экспорт содержит журналы приложения и устройств. В него никогда не попадают вводимый вами текст и посещаемые сайты.</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Центр диагностики</translation>
    </message>
    <message>
        <source>Live input and device status</source>
        <translation>Ввод в реальном времени и состояние устройств</translation>
    </message>
    <message>
        <source>Realtime Input Events</source>
        <translation>События ввода в реальном времени</translation>
    </message>
    <message>
        <source>No events yet</source>
        <translation>Событий пока нет</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>No connected devices</source>
        <translation>Нет подключённых устройств</translation>
    </message>
    <message>
        <source>wpid scan on export</source>
        <translation>поиск wpid при экспорте</translation>
    </message>
    <message>
        <source>Scanning devices…</source>
        <translation>Поиск устройств…</translation>
    </message>
    <message>
        <source>Writing files…</source>
        <translation>Запись файлов…</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Экспортировано: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Не удалось экспортировать: %1</translation>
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
        <translation>Не удалось создать %1</translation>
    </message>
    <message>
        <source>Could not name %1 %2</source>
        <translation>Не удалось переименовать %1 в %2</translation>
    </message>
    <message>
        <source>No free file name for %1</source>
        <translation>Нет свободного имени файла для %1</translation>
    </message>
    <message>
        <source>Downloads directory is unavailable</source>
        <translation>Папка «Загрузки» недоступна</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive</source>
        <translation>Не удалось создать архив диагностики</translation>
    </message>
    <message>
        <source>Failed to create diagnostics archive: %1</source>
        <translation>Не удалось создать архив диагностики: %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
</context>
<context>
    <name>velmora::ErrCodes</name>
    <message>
        <source>Server not reachable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>The hosted service address is not set (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Адрес размещённой службы не задан (параметр «harbex.api.baseURL»)</translation>
    </message>
    <message>
        <source>The hosted service address must be an https URL (setting &quot;harbex.api.baseURL&quot;)</source>
        <translation>Адрес размещённой службы должен быть URL с https (параметр «harbex.api.baseURL»)</translation>
    </message>
    <message>
        <source>Server response HTTP Code %1</source>
        <translation>Ответ сервера с HTTP-кодом %1</translation>
    </message>
    <message>
        <source>Bad request: %1</source>
        <translation>Неверный запрос: %1</translation>
    </message>
</context>
<context>
    <name>velmora::Error</name>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>velmora::EvdevInputServices</name>
    <message>
        <source>not an X11 session</source>
        <translation>не сеанс X11</translation>
    </message>
</context>
<context>
    <name>velmora::FeelAdjustmentSection</name>
    <message>
        <source>Pointer Speed</source>
        <translation>Скорость указателя</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Недоступно: %1</translation>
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
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the file is larger than this system allows</source>
        <translation>файл больше, чем допускает эта система</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>система не сообщила причину</translation>
    </message>
</context>
<context>
    <name>velmora::GeneralPage</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Startup and behavior</source>
        <translation>Запуск и поведение</translation>
    </message>
    <message>
        <source>Choose how Velmora behaves</source>
        <translation>Выберите, как ведёт себя Velmora</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>System access</source>
        <translation>Доступ к системе</translation>
    </message>
    <message>
        <source>Permission required</source>
        <translation>Требуется разрешение</translation>
    </message>
    <message>
        <source>Review the system access Velmora needs</source>
        <translation>Проверьте, какой доступ к системе нужен Velmora</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version and legal</source>
        <translation>Версия и правовая информация</translation>
    </message>
    <message>
        <source>Version, product facts and legal documents</source>
        <translation>Версия, сведения о продукте и юридические документы</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Help and diagnostics</source>
        <translation>Справка и диагностика</translation>
    </message>
    <message>
        <source>Get help or collect diagnostics</source>
        <translation>Получить помощь или собрать диагностические данные</translation>
    </message>
    <message>
        <source>Please describe what happened:</source>
        <translation>Опишите, пожалуйста, что произошло:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Behavior, permissions, about and support</source>
        <translation>Поведение, разрешения, сведения и поддержка</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требует внимания</translation>
    </message>
    <message>
        <source>Diagnostics Center</source>
        <translation>Центр диагностики</translation>
    </message>
    <message>
        <source>Recent input and action events</source>
        <translation>Недавние события ввода и действий</translation>
    </message>
    <message>
        <source>Not available in this version yet</source>
        <translation>В этой версии пока недоступно</translation>
    </message>
    <message>
        <source>APP CONTROL</source>
        <translation>УПРАВЛЕНИЕ ПРИЛОЖЕНИЕМ</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Включить Velmora</translation>
    </message>
    <message>
        <source>Pause configured actions without quitting Velmora</source>
        <translation>Приостановить настроенные действия, не закрывая Velmora</translation>
    </message>
    <message>
        <source>STARTUP &amp; VISIBILITY</source>
        <translation>ЗАПУСК И ВИДИМОСТЬ</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Start Velmora automatically after signing in</source>
        <translation>Автоматически запускать Velmora после входа в систему</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Показывать значок в трее</translation>
    </message>
    <message>
        <source>If hidden, start Velmora again (from the application menu or a terminal) to open this window and restore the icon. Velmora keeps running.</source>
        <translation>Если значок скрыт, снова запустите Velmora (из меню приложений или в терминале), чтобы открыть это окно и вернуть значок. Velmora продолжит работать.</translation>
    </message>
    <message>
        <source>BEHAVIOR</source>
        <translation>ПОВЕДЕНИЕ</translation>
    </message>
    <message>
        <source>Automatic Updates</source>
        <translation>Автоматические обновления</translation>
    </message>
    <message>
        <source>Check for stable updates automatically</source>
        <translation>Автоматически проверять стабильные обновления</translation>
    </message>
    <message>
        <source>Show Action Feedback</source>
        <translation>Показывать отклик действий</translation>
    </message>
    <message>
        <source>Briefly confirm keyboard and mouse actions on screen</source>
        <translation>Кратко подтверждать действия клавиатуры и мыши на экране</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Язык приложения</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>Restart Velmora to apply a language change</source>
        <translation>Перезапустите Velmora, чтобы сменить язык</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>СРЕДА РАБОЧЕГО СТОЛА</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>Frontmost Application</source>
        <translation>Активное приложение</translation>
    </message>
    <message>
        <source>Hide Tray Icon?</source>
        <translation>Скрыть значок в трее?</translation>
    </message>
    <message>
        <source>Velmora will continue running. Start Velmora again (from the application menu or a terminal) to open this window and restore the icon.</source>
        <translation>Velmora продолжит работать. Чтобы открыть это окно и вернуть значок, запустите Velmora ещё раз (из меню приложений или из терминала).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Made with ❤️ for power users</source>
        <translation>Сделано с ❤️ для опытных пользователей</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>ПРОДУКТ</translation>
    </message>
    <message>
        <source>Release Channel</source>
        <translation>Канал выпусков</translation>
    </message>
    <message>
        <source>Stable releases with automatic updates</source>
        <translation>Стабильные выпуски с автоматическими обновлениями</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильный</translation>
    </message>
    <message>
        <source>System Compatibility</source>
        <translation>Совместимость с системой</translation>
    </message>
    <message>
        <source>Linux desktops with Wayland or X11</source>
        <translation>Среды рабочего стола Linux с Wayland или X11</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>ПРАВОВАЯ ИНФОРМАЦИЯ</translation>
    </message>
    <message>
        <source>Service Agreement</source>
        <translation>Соглашение об обслуживании</translation>
    </message>
    <message>
        <source>Terms for using Velmora</source>
        <translation>Условия использования Velmora</translation>
    </message>
    <message>
        <source>Qyro Service Terms</source>
        <translation>Условия сервиса Qyro</translation>
    </message>
    <message>
        <source>Additional terms for Qyro</source>
        <translation>Дополнительные условия для Qyro</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>How Velmora handles your data</source>
        <translation>Как Velmora обращается с вашими данными</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Setup and feature guides</source>
        <translation>Руководства по настройке и функциям</translation>
    </message>
    <message>
        <source>Email Support</source>
        <translation>Написать нам</translation>
    </message>
    <message>
        <source>Include system information</source>
        <translation>Приложить сведения о системе</translation>
    </message>
    <message>
        <source>Updates and direct contact</source>
        <translation>Новости и прямая связь</translation>
    </message>
    <message>
        <source>Scan the support QR code</source>
        <translation>Отсканируйте QR-код поддержки</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>СПРАВКА</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>Inspect recent input and action events</source>
        <translation>Просмотреть недавние события ввода и действий</translation>
    </message>
    <message>
        <source>Sending keys and scrolls</source>
        <translation>Отправка клавиш и прокрутки</translation>
    </message>
    <message>
        <source>Reading the mice</source>
        <translation>Чтение мышей</translation>
    </message>
    <message>
        <source>Lets Velmora perform shortcuts, scrolling and window actions.</source>
        <translation>Позволяет Velmora выполнять сочетания клавиш, прокрутку и действия с окнами.</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>Как разрешить</translation>
    </message>
    <message>
        <source>Lets Velmora detect mouse buttons and gestures.</source>
        <translation>Позволяет Velmora распознавать кнопки и жесты мыши.</translation>
    </message>
    <message>
        <source>Stable releases, updated with your system&apos;s packages</source>
        <translation>Стабильные версии, обновляются вместе с пакетами системы</translation>
    </message>
    <message>
        <source>Velmora can&apos;t start at login</source>
        <translation>Velmora не может запускаться при входе в систему</translation>
    </message>
    <message>
        <source>Velmora still starts at login</source>
        <translation>Velmora по-прежнему запускается при входе в систему</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>velmora::GlobalShortcuts::RecorderField</name>
    <message>
        <source>The shortcut is taken by the menu item “%1”.</source>
        <translation>Это сочетание клавиш уже занято пунктом меню «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The shortcut is one of the system&apos;s own shortcuts.</source>
        <translation>Это одно из системных сочетаний клавиш.</translation>
    </message>
    <message>
        <source>Most system shortcuts can be changed in the desktop&apos;s keyboard settings.</source>
        <translation>Большинство системных сочетаний клавиш можно изменить в настройках клавиатуры среды рабочего стола.</translation>
    </message>
    <message>
        <source>Use It Anyway</source>
        <translation>Всё равно использовать</translation>
    </message>
    <message>
        <source>The shortcut %1 could not be set.</source>
        <translation>Не удалось назначить сочетание клавиш %1.</translation>
    </message>
    <message>
        <source>Another program holds it.</source>
        <translation>Оно занято другой программой.</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs.</source>
        <translation>Эта среда рабочего стола не предоставляет программам глобальные сочетания клавиш.</translation>
    </message>
    <message>
        <source>The system does not accept it.</source>
        <translation>Система его не принимает.</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeInputSourceSelector</name>
    <message>
        <source>GNOME Shell lets no other program choose the input source.</source>
        <translation>GNOME Shell не позволяет другим программам выбирать источник ввода.</translation>
    </message>
</context>
<context>
    <name>velmora::GnomeShellFocusSource</name>
    <message>
        <source>the Velmora GNOME Shell extension is not installed or not enabled</source>
        <translation>расширение Velmora для GNOME Shell не установлено или не включено</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension was disabled or GNOME Shell restarted</source>
        <translation>расширение Velmora для GNOME Shell отключено или GNOME Shell перезапущен</translation>
    </message>
    <message>
        <source>the Velmora GNOME Shell extension did not answer: %1</source>
        <translation>расширение Velmora для GNOME Shell не ответило: %1</translation>
    </message>
    <message>
        <source>the service named like the Velmora GNOME Shell extension answered with other types</source>
        <translation>служба с именем расширения Velmora для GNOME Shell ответила данными других типов</translation>
    </message>
    <message>
        <source>Velmora GNOME Shell extension</source>
        <translation>расширение Velmora для GNOME Shell</translation>
    </message>
    <message>
        <source>Turn on the Velmora Focus extension</source>
        <translation>Включите расширение Velmora Focus</translation>
    </message>
    <message>
        <source>Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, then log out and in again. If it is not listed, run /usr/share/velmora/gnome-shell-extension/install.</source>
        <translation>Для правил отдельных приложений в GNOME нужно расширение Velmora Focus. Включите его в «Расширениях», затем выйдите из системы и войдите снова. Если его нет в списке, выполните /usr/share/velmora/gnome-shell-extension/install.</translation>
    </message>
</context>
<context>
    <name>velmora::HeroSettingsPreview</name>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Нужен для жестов мыши, плавной прокрутки, скорости указателя и правил ввода для сайтов.</translation>
    </message>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Распознаёт боковые кнопки мыши и управляет устройствами HID.</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora готова к работе.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Нужен ещё один перезапуск</translation>
    </message>
</context>
<context>
    <name>velmora::HomeView</name>
    <message>
        <source>Pinned</source>
        <translation>Закреплено</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Custom · %1</source>
        <extracomment>A custom action&apos;s detail: its instruction after the word.</extracomment>
        <translation>Пользовательское · %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>SYSTEM ACTIONS</source>
        <translation>СИСТЕМНЫЕ ДЕЙСТВИЯ</translation>
    </message>
    <message>
        <source>CUSTOM ACTIONS</source>
        <translation>ПОЛЬЗОВАТЕЛЬСКИЕ ДЕЙСТВИЯ</translation>
    </message>
    <message>
        <source>No custom actions yet</source>
        <translation>Пользовательских действий пока нет</translation>
    </message>
    <message>
        <source>Create an action with your own instruction.</source>
        <translation>Создайте действие с собственной инструкцией.</translation>
    </message>
    <message>
        <source>TRANSLATION</source>
        <translation>ПЕРЕВОД</translation>
    </message>
    <message>
        <source>Source language</source>
        <translation>Исходный язык</translation>
    </message>
    <message>
        <source>Auto detect</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Перевести на</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>РЕЗЮМЕ</translation>
    </message>
    <message>
        <source>Summarize in</source>
        <translation>Язык резюме</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>ВИДИМОСТЬ</translation>
    </message>
    <message>
        <source>Pin to quick actions</source>
        <translation>Закрепить в быстрых действиях</translation>
    </message>
    <message>
        <source>APPEARS IN</source>
        <translation>ГДЕ ПОЯВЛЯЕТСЯ</translation>
    </message>
    <message>
        <source>Pin an action and it appears here.</source>
        <translation>Закреплённые действия появятся здесь.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Target language (optional)</source>
        <translation>Целевой язык (необязательно)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательское</translation>
    </message>
    <message>
        <source>Delete Action?</source>
        <translation>Удалить действие?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be removed from quick actions and any bindings.</source>
        <translation>«%1» будет удалено из быстрых действий и всех привязок.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>No activity matches this filter</source>
        <translation>Нет активности, соответствующей фильтру</translation>
    </message>
    <message>
        <source>Choose another filter to see activity.</source>
        <translation>Выберите другой фильтр, чтобы увидеть активность.</translation>
    </message>
    <message>
        <source>No activity in the last 7 days</source>
        <translation>Нет активности за последние 7 дней</translation>
    </message>
    <message>
        <source>Actions you run appear here without input or result text.</source>
        <translation>Здесь появляются выполненные действия — без исходного текста и результата.</translation>
    </message>
    <message>
        <source>Nothing to summarize yet. Completed, failed, and cancelled counts appear here once you run actions.</source>
        <translation>Пока нечего подытожить. Когда вы начнёте выполнять действия, здесь появится число завершённых, неудачных и отменённых.</translation>
    </message>
    <message>
        <source>LAST 7 DAYS</source>
        <translation>ПОСЛЕДНИЕ 7 ДНЕЙ</translation>
    </message>
    <message>
        <source>Points used</source>
        <translation>Потрачено баллов</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>КОНФИДЕНЦИАЛЬНОСТЬ</translation>
    </message>
    <message>
        <source>Activity stores metadata on this computer for 7 days, never input or result text.</source>
        <translation>Журнал активности хранит на этом компьютере только метаданные в течение 7 дней — никогда исходный текст или результат.</translation>
    </message>
    <message>
        <source>Clear Activity</source>
        <translation>Очистить активность</translation>
    </message>
    <message>
        <source>HOW IT WORKS</source>
        <translation>КАК ЭТО РАБОТАЕТ</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>СЕРВИС</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Специальные возможности</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Not granted</source>
        <translation>Не разрешено</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>ACTIVITY</source>
        <translation>АКТИВНОСТЬ</translation>
    </message>
    <message>
        <source>View Log</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>Your API</source>
        <translation>Свой API</translation>
    </message>
    <message>
        <source>PROVIDER</source>
        <translation>ПОСТАВЩИК</translation>
    </message>
    <message>
        <source>Refresh Qyro status</source>
        <translation>Обновить состояние Qyro</translation>
    </message>
    <message>
        <source>CONNECTION</source>
        <translation>ПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>БАЛАНС</translation>
    </message>
    <message numerus="yes">
        <source>points available</source>
        <translation>
            <numerusform>балл доступен</numerusform>
            <numerusform>балла доступно</numerusform>
            <numerusform>баллов доступно</numerusform>
        </translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Input / 1K tokens</source>
        <translation>Ввод / 1K токенов</translation>
    </message>
    <message>
        <source>Output / 1K tokens</source>
        <translation>Вывод / 1K токенов</translation>
    </message>
    <message>
        <source>Velmora selects the model. Your balance is shared across devices.</source>
        <translation>Модель выбирает Velmora. Баланс общий для всех ваших устройств.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>All apps show the selection menu.</source>
        <translation>Меню выделения показывается во всех приложениях.</translation>
    </message>
    <message>
        <source>Remove excluded app</source>
        <translation>Убрать исключённое приложение</translation>
    </message>
    <message>
        <source>EXCLUDED APPS</source>
        <translation>ИСКЛЮЧЁННЫЕ ПРИЛОЖЕНИЯ</translation>
    </message>
    <message>
        <source>Selection menu</source>
        <translation>Меню выделения</translation>
    </message>
    <message>
        <source>Show beside selected text</source>
        <translation>Показывать у выделения</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Action display</source>
        <translation>Вид действий</translation>
    </message>
    <message>
        <source>Selection is read through Accessibility or the primary selection, without copying or clipboard history.</source>
        <translation>Выделение считывается через специальные возможности или первичное выделение — без копирования и истории буфера обмена.</translation>
    </message>
    <message>
        <source>Browser access</source>
        <translation>Доступ к браузеру</translation>
    </message>
    <message>
        <source>Read browser selection</source>
        <translation>Читать выделение в браузере</translation>
    </message>
    <message>
        <source>Browsers on Linux can&apos;t be scripted to read their selection.</source>
        <translation>В Linux браузеры не позволяют считывать выделение через скрипты.</translation>
    </message>
    <message>
        <source>TEXT TRANSFER</source>
        <translation>ПЕРЕДАЧА ТЕКСТА</translation>
    </message>
    <message>
        <source>Withdraw Consent</source>
        <translation>Отозвать согласие</translation>
    </message>
    <message>
        <source>Allow Text Transfer</source>
        <translation>Разрешить передачу</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Куда отправляется</translation>
    </message>
    <message>
        <source>Your configured endpoint</source>
        <translation>Настроенная вами конечная точка</translation>
    </message>
    <message>
        <source>Velmora AI and its model provider</source>
        <translation>Velmora AI и поставщик модели</translation>
    </message>
    <message>
        <source>Text is sent only when you run an action.</source>
        <translation>Текст отправляется, только когда вы запускаете действие.</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Test actions and check status</source>
        <translation>Проверка действий и состояния</translation>
    </message>
    <message>
        <source>Built-in and custom actions</source>
        <translation>Встроенные и пользовательские действия</translation>
    </message>
    <message>
        <source>Provider, selection menu, and privacy</source>
        <translation>Поставщик, меню выделения и конфиденциальность</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Перед первым запросом ознакомьтесь с условиями передачи текста.</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Настроено</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Укажите защищённую конечную точку, модель и API-ключ в разделе «Сервис».</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>%1 points · %2 actions in 7 days</source>
        <translation>Баллов: %1 · действий за 7 дней: %2</translation>
    </message>
    <message>
        <source>Review required</source>
        <translation>Требуется подтверждение</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Требуется настройка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Неприменимо</translation>
    </message>
    <message>
        <source>No recent actions</source>
        <translation>Нет недавних действий</translation>
    </message>
    <message>
        <source>Your latest request appears here.</source>
        <translation>Здесь появится ваш последний запрос.</translation>
    </message>
    <message>
        <source>New Action</source>
        <translation>Новое действие</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Встроенное</translation>
    </message>
    <message>
        <source>Use AI on selected text in any app.</source>
        <translation>Применяйте ИИ к выделенному тексту в любом приложении.</translation>
    </message>
    <message>
        <source>WORKSPACE</source>
        <translation>РАБОЧАЯ ОБЛАСТЬ</translation>
    </message>
    <message>
        <source>Quick Test</source>
        <translation>Быстрая проверка</translation>
    </message>
    <message>
        <source>Test an action before using it in other apps.</source>
        <translation>Проверьте действие, прежде чем использовать его в других приложениях.</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Контекст</translation>
    </message>
    <message>
        <source>Action, service, and activity</source>
        <translation>Действие, сервис и активность</translation>
    </message>
    <message>
        <source>Selection &amp; Privacy</source>
        <translation>Выделение и конфиденциальность</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Activity metadata</source>
        <translation>Метаданные активности</translation>
    </message>
    <message>
        <source>Clear Qyro Activity?</source>
        <translation>Очистить активность Qyro?</translation>
    </message>
    <message>
        <source>This removes all activity entries from this computer. This can&apos;t be undone.</source>
        <translation>Все записи активности будут удалены с этого компьютера. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Ожидает подтверждения</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <translation>
            <numerusform>%1 балл</numerusform>
            <numerusform>%1 балла</numerusform>
            <numerusform>%1 баллов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal, e.g. &quot;2.0 s&quot;.</extracomment>
        <translation>%1 с</translation>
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
        <translation>Английский</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Velmora AI is not set up in this installation: it has no service address. Connect an OpenAI-compatible endpoint of your own instead.</source>
        <translation>Velmora AI не настроен в этой установке: у него нет адреса сервиса. Вместо этого подключите свою конечную точку, совместимую с OpenAI.</translation>
    </message>
    <message>
        <source>Use Your Own Endpoint</source>
        <translation>Использовать свою конечную точку</translation>
    </message>
    <message>
        <source>Not set up in this installation. Use your own endpoint in Service.</source>
        <translation>В этой установке не настроено. Используйте свою конечную точку в разделе «Сервис».</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>Drag, or Alt+Up and Alt+Down, to reorder</source>
        <translation>Перетаскивайте или нажимайте Alt+Вверх и Alt+Вниз, чтобы изменить порядок</translation>
    </message>
</context>
<context>
    <name>velmora::IBusInputSourceSelector</name>
    <message>
        <source>IBus runs, but it gives neither the engines set up in its settings nor its active engines.</source>
        <translation>IBus запущен, но не сообщает ни движки, заданные в его настройках, ни активные движки.</translation>
    </message>
</context>
<context>
    <name>velmora::IdentificationCaptureZone</name>
    <message>
        <source>Move your mouse here and press buttons</source>
        <translation>Наведите мышь сюда и нажимайте кнопки</translation>
    </message>
</context>
<context>
    <name>velmora::InputBackendChoice</name>
    <message>
        <source>/dev/uinput cannot be written (synthetic keys and passed-on mouse input)</source>
        <translation>нет записи в /dev/uinput (синтетические нажатия клавиш и передаваемый ввод мыши)</translation>
    </message>
    <message>
        <source>the mouse event nodes %1 cannot be read</source>
        <translation>узлы событий мыши %1 недоступны для чтения</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>В этом сеансе Wayland Velmora не может читать мыши и отправлять нажатия клавиш: %1. Чтобы разрешить это, выполните «%2» в папке с исходным кодом Velmora, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. To allow it, run &quot;%3&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>В этом сеансе X11 (%1) Velmora не может читать мыши и отправлять нажатия клавиш: %2. Чтобы разрешить это, выполните «%3» в папке с исходным кодом Velmora, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. To allow it, run &quot;%2&quot; in Velmora&apos;s source folder, then log out and back in.</source>
        <translation>Без графического сеанса Velmora не может читать мыши и отправлять нажатия клавиш: %1. Чтобы разрешить это, выполните «%2» в папке с исходным кодом Velmora, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Velmora&apos;s mouse gestures and shortcuts are off</source>
        <translation>Жесты мыши и сочетания клавиш Velmora выключены</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this Wayland session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>В этом сеансе Wayland Velmora не может читать мыши и отправлять нажатия клавиш: %1. Её правила udev установлены: выйдите из системы и войдите снова, и они вступят в силу.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys in this X11 session (%1): %2. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>В этом сеансе X11 (%1) Velmora не может читать мыши и отправлять нажатия клавиш: %2. Её правила udev установлены: выйдите из системы и войдите снова, и они вступят в силу.</translation>
    </message>
    <message>
        <source>Velmora cannot read mice or post keys without a graphical session: %1. Its udev rules are installed: log out and in again, and they apply.</source>
        <translation>Без графического сеанса Velmora не может читать мыши и отправлять нажатия клавиш: %1. Её правила udev установлены: выйдите из системы и войдите снова, и они вступят в силу.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: this system&apos;s kernel offers no uinput device. Load its module with &quot;sudo modprobe uinput&quot;, then start Velmora again.</source>
        <translation>Velmora не может читать ваши мыши напрямую: ядро этой системы не предоставляет устройство uinput. Загрузите его модуль командой «sudo modprobe uinput», затем снова запустите Velmora.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly: its access rules are not installed. Run &quot;%1&quot; in Velmora&apos;s source folder, then log out and in again.</source>
        <translation>Velmora не может читать ваши мыши напрямую: её правила доступа не установлены. Выполните «%1» в папке с исходным кодом Velmora, затем выйдите из сеанса и войдите снова.</translation>
    </message>
    <message>
        <source>Velmora cannot read your mice directly yet: its access rules are installed and apply from the next login. Log out and in again.</source>
        <translation>Velmora пока не может читать ваши мыши напрямую: её правила доступа установлены и действуют со следующего входа. Выйдите из сеанса и войдите снова.</translation>
    </message>
</context>
<context>
    <name>velmora::InputMonitoringWarningBanner</name>
    <message>
        <source>Mouse access required</source>
        <translation>Нужен доступ к мышам</translation>
    </message>
</context>
<context>
    <name>velmora::InputRoadPermissions</name>
    <message>
        <source>Mouse buttons work only over windows of this X11 session, and smooth scrolling is off.</source>
        <translation>Кнопки мыши работают только над окнами этого сеанса X11, а плавная прокрутка выключена.</translation>
    </message>
    <message>
        <source>No mouse is connected. Connect a mouse to use it with Velmora.</source>
        <translation>Мышь не подключена. Подключите мышь, чтобы использовать её с Velmora.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSettingsPanel</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Source Settings</source>
        <translation>Настройки источников</translation>
    </message>
    <message>
        <source>Global switching behavior</source>
        <translation>Глобальные правила переключения</translation>
    </message>
    <message>
        <source>SWITCHING</source>
        <translation>ПЕРЕКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>Automatic Switching</source>
        <translation>Автоматическое переключение</translation>
    </message>
    <message>
        <source>Default Source</source>
        <translation>Источник по умолчанию</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>РАЗРЕШЕНИЯ</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceShortcutInspector</name>
    <message>
        <source>Fixed</source>
        <translation>Фиксировано</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Источник ввода</translation>
    </message>
    <message>
        <source>The shortcut switches directly to this source. It does not cycle through the system input-source list.</source>
        <translation>Сочетание клавиш переключает прямо на этот источник. Оно не перебирает системный список источников ввода.</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>This shortcut is already in use</source>
        <translation>Это сочетание клавиш уже используется</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Input source shortcut</source>
        <translation>Сочетание клавиш для источника ввода</translation>
    </message>
    <message>
        <source>The shortcut no longer exists.</source>
        <translation>Этого сочетания клавиш больше нет.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourceSummaryRow</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступен</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts</source>
        <translation>
            <numerusform>%n сочетание клавиш</numerusform>
            <numerusform>%n сочетания клавиш</numerusform>
            <numerusform>%n сочетаний клавиш</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n правило</numerusform>
            <numerusform>%n правила</numerusform>
            <numerusform>%n правил</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPage</name>
    <message>
        <source>%1 switched to %2</source>
        <translation>%1: выбран источник «%2»</translation>
    </message>
    <message>
        <source>Switched to %1</source>
        <translation>Переключено на %1</translation>
    </message>
    <message>
        <source>Website rule · %1</source>
        <translation>Правило для сайта · %1</translation>
    </message>
    <message>
        <source>App rule · %1</source>
        <translation>Правило приложения · %1</translation>
    </message>
    <message>
        <source>Default source</source>
        <translation>Источник по умолчанию</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Источники ввода</translation>
    </message>
    <message>
        <source>Switch automatically by shortcut, app, or website.</source>
        <translation>Автоматическое переключение по сочетанию клавиш, приложению или сайту.</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>НАСТРОЙКА</translation>
    </message>
    <message>
        <source>Automatic switching off</source>
        <translation>Автопереключение выключено</translation>
    </message>
    <message>
        <source>Automatic switching on</source>
        <translation>Автопереключение включено</translation>
    </message>
    <message>
        <source>Automatic switching paused</source>
        <translation>Автопереключение приостановлено</translation>
    </message>
    <message numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n правило</numerusform>
            <numerusform>%n правила</numerusform>
            <numerusform>%n правил</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources</source>
        <translation>
            <numerusform>%n источник</numerusform>
            <numerusform>%n источника</numerusform>
            <numerusform>%n источников</numerusform>
        </translation>
    </message>
    <message>
        <source>Automatic switching unavailable</source>
        <translation>Автопереключение недоступно</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>INSTALLED INPUT SOURCES</source>
        <translation>УСТАНОВЛЕННЫЕ ИСТОЧНИКИ ВВОДА</translation>
    </message>
    <message>
        <source>No installed input sources</source>
        <translation>Нет установленных источников ввода</translation>
    </message>
    <message>
        <source>RECENT ACTIVITY</source>
        <translation>НЕДАВНЯЯ АКТИВНОСТЬ</translation>
    </message>
    <message>
        <source>No automatic switches this session</source>
        <translation>В этом сеансе автопереключений не было</translation>
    </message>
    <message>
        <source>Switch directly to this input source</source>
        <translation>Переключиться прямо на этот источник ввода</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Its input source is not installed.</source>
        <translation>Источник ввода этого правила не установлен.</translation>
    </message>
    <message>
        <source>Add App Rule</source>
        <translation>Добавить правило приложения</translation>
    </message>
    <message>
        <source>No app rules</source>
        <translation>Нет правил для приложений</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Add Web Rule</source>
        <translation>Добавить правило для сайта</translation>
    </message>
    <message>
        <source>No web rules</source>
        <translation>Нет правил для сайтов</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesPageServicesAdapter</name>
    <message>
        <source>Website rules need Accessibility to read the browser&apos;s address.</source>
        <translation>Правилам для сайтов нужны специальные возможности, чтобы читать адрес в браузере.</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesRowButton</name>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
</context>
<context>
    <name>velmora::InputSourcesVocabulary</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>App Rules</source>
        <translation>Правила приложений</translation>
    </message>
    <message>
        <source>Web Rules</source>
        <translation>Правила сайтов</translation>
    </message>
    <message>
        <source>Sources and status</source>
        <translation>Источники и состояние</translation>
    </message>
    <message>
        <source>Switch directly</source>
        <translation>Прямое переключение</translation>
    </message>
    <message>
        <source>When an app is active</source>
        <translation>Когда приложение активно</translation>
    </message>
    <message>
        <source>For matching domains</source>
        <translation>Для подходящих доменов</translation>
    </message>
    <message>
        <source>Installed input sources and current state</source>
        <translation>Установленные источники ввода и текущее состояние</translation>
    </message>
    <message>
        <source>Switch directly with the keyboard</source>
        <translation>Прямое переключение с клавиатуры</translation>
    </message>
    <message>
        <source>Choose a source for each app</source>
        <translation>Выберите источник для каждого приложения</translation>
    </message>
    <message>
        <source>Choose a source for each website</source>
        <translation>Выберите источник для каждого сайта</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Special: %1</source>
        <translation>Особая клавиша: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KWinScriptSource</name>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>KWin left the session bus</source>
        <translation>KWin покинул сеансовую шину</translation>
    </message>
    <message>
        <source>KWin is not on the session bus</source>
        <translation>KWin нет на сеансовой шине</translation>
    </message>
    <message>
        <source>the KWin script could not be written</source>
        <translation>не удалось записать скрипт KWin</translation>
    </message>
    <message>
        <source>KWin did not load the script: %1</source>
        <translation>KWin не загрузил скрипт: %1</translation>
    </message>
    <message>
        <source>KWin refused the script</source>
        <translation>KWin отклонил скрипт</translation>
    </message>
    <message>
        <source>KWin did not start the script: %1</source>
        <translation>KWin не запустил скрипт: %1</translation>
    </message>
    <message>
        <source>KWin script</source>
        <translation>скрипт KWin</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardPageServices</name>
    <message>
        <source>The desktop already uses this key combination</source>
        <translation>Среда рабочего стола уже использует это сочетание клавиш</translation>
    </message>
    <message>
        <source>The desktop does not accept this key combination</source>
        <translation>Среда рабочего стола не принимает это сочетание клавиш</translation>
    </message>
    <message>
        <source>This desktop offers no global shortcuts to programs</source>
        <translation>Эта среда рабочего стола не предоставляет программам глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>The desktop refused Velmora&apos;s global shortcuts</source>
        <translation>Среда рабочего стола отклонила глобальные сочетания клавиш Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardRecorderControl</name>
    <message>
        <source>Press a shortcut</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Записать сочетание клавиш</translation>
    </message>
    <message>
        <source>Click, then press a key combination</source>
        <translation>Щёлкните и нажмите сочетание клавиш</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutCategory</name>
    <message>
        <source>All Shortcuts</source>
        <translation>Все сочетания клавиш</translation>
    </message>
    <message>
        <source>Media &amp; System</source>
        <translation>Медиа и система</translation>
    </message>
    <message>
        <source>Apps &amp; Content</source>
        <translation>Приложения и контент</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Автоматизация</translation>
    </message>
    <message>
        <source>Every configured action</source>
        <translation>Все настроенные действия</translation>
    </message>
    <message>
        <source>Playback and desktop</source>
        <translation>Воспроизведение и среда рабочего стола</translation>
    </message>
    <message>
        <source>Open, paste, and run</source>
        <translation>Открыть, вставить, запустить</translation>
    </message>
    <message>
        <source>Scripts and Shortcuts</source>
        <translation>Скрипты и сочетания клавиш</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutInspector</name>
    <message>
        <source>New Shortcut</source>
        <translation>Новое сочетание клавиш</translation>
    </message>
    <message>
        <source>Edit Shortcut</source>
        <translation>Изменить сочетание клавиш</translation>
    </message>
    <message>
        <source>Action → keyboard shortcut</source>
        <translation>Действие → сочетание клавиш</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>Тип действия</translation>
    </message>
    <message>
        <source>Test Action</source>
        <translation>Проверить действие</translation>
    </message>
    <message>
        <source>Keyboard Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Delete Shortcut</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Быстрая команда</translation>
    </message>
    <message>
        <source>Already used by %1</source>
        <translation>Уже занято: %1</translation>
    </message>
    <message>
        <source>another action</source>
        <translation>другое действие</translation>
    </message>
    <message>
        <source>The shortcut is no longer stored.</source>
        <translation>Это сочетание клавиш больше не сохранено.</translation>
    </message>
    <message>
        <source>The shortcut was not saved: %1</source>
        <translation>Сочетание клавиш не сохранено: %1</translation>
    </message>
    <message>
        <source>The shortcut was not deleted: %1</source>
        <translation>Сочетание клавиш не удалено: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutOverview</name>
    <message>
        <source>Paused</source>
        <translation>Приостановлены</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готовы</translation>
    </message>
    <message>
        <source>Shortcut Overview</source>
        <translation>Обзор сочетаний клавиш</translation>
    </message>
    <message>
        <source>Keyboard status and permissions</source>
        <translation>Состояние клавиатуры и разрешения</translation>
    </message>
    <message>
        <source>KEYBOARD SETTINGS</source>
        <translation>НАСТРОЙКИ КЛАВИАТУРЫ</translation>
    </message>
    <message>
        <source>Global Shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Возобновить Velmora</translation>
    </message>
    <message>
        <source>PERMISSIONS</source>
        <translation>РАЗРЕШЕНИЯ</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
    <message>
        <source>SHORTCUT CONFLICTS</source>
        <translation>КОНФЛИКТЫ СОЧЕТАНИЙ КЛАВИШ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutRow</name>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardShortcutTexts</name>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Unknown Action</source>
        <translation>Неизвестное действие</translation>
    </message>
    <message>
        <source>Conflicting shortcut</source>
        <translation>Конфликтующее сочетание клавиш</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardTriggerSelection</name>
    <message>
        <source>Special: %1</source>
        <translation>Особая клавиша: %1</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardView</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Assign keyboard shortcuts to your favorite actions.</source>
        <translation>Назначьте сочетания клавиш любимым действиям.</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>БИБЛИОТЕКА</translation>
    </message>
    <message numerus="yes">
        <source>%n shortcuts active</source>
        <translation>
            <numerusform>%n сочетание клавиш активно</numerusform>
            <numerusform>%n сочетания клавиш активны</numerusform>
            <numerusform>%n сочетаний клавиш активно</numerusform>
        </translation>
    </message>
    <message>
        <source>Shortcuts paused</source>
        <translation>Сочетания клавиш приостановлены</translation>
    </message>
    <message>
        <source>Global shortcuts ready</source>
        <translation>Глобальные сочетания клавиш готовы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Actions and shortcuts</source>
        <translation>Действия и сочетания клавиш</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Добавить сочетание клавиш</translation>
    </message>
    <message>
        <source>No shortcuts in this category</source>
        <translation>В этой категории нет сочетаний клавиш</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ДРУГИЕ</translation>
    </message>
    <message>
        <source>Shortcuts unavailable</source>
        <translation>Сочетания клавиш недоступны</translation>
    </message>
</context>
<context>
    <name>velmora::LanguageManager</name>
    <message>
        <source>System Default</source>
        <comment>Language option</comment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language Changed</source>
        <comment>Alert title</comment>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Please restart the application for the language change to take effect.</source>
        <comment>Alert message</comment>
        <translation>Перезапустите приложение, чтобы смена языка вступила в силу.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Button</comment>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <comment>Button</comment>
        <translation>Перезапустить сейчас</translation>
    </message>
</context>
<context>
    <name>velmora::LinuxPermissions</name>
    <message>
        <source>the X display &quot;%1&quot; has no XTest extension</source>
        <translation>у X-дисплея «%1» нет расширения XTest</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; has no XInput extension 2.2 or newer (raw mouse button events)</source>
        <translation>у X-дисплея «%1» нет расширения XInput версии 2.2 или новее (необработанные события кнопок мыши)</translation>
    </message>
</context>
<context>
    <name>velmora::LogiConsumerKeyCatalog</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlAction</name>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Выключить/включить звук</translation>
    </message>
</context>
<context>
    <name>velmora::MediaControlConfigView</name>
    <message>
        <source>Control Type</source>
        <translation>Тип управления</translation>
    </message>
    <message>
        <source>All media controls have been added</source>
        <translation>Все элементы управления мультимедиа уже добавлены</translation>
    </message>
</context>
<context>
    <name>velmora::MouseButtonNames</name>
    <message>
        <source>Left Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Side 1</source>
        <translation>Боковая 1</translation>
    </message>
    <message>
        <source>Side 2</source>
        <translation>Боковая 2</translation>
    </message>
    <message>
        <source>Side 3</source>
        <translation>Боковая 3</translation>
    </message>
    <message>
        <source>Side 4</source>
        <translation>Боковая 4</translation>
    </message>
    <message>
        <source>Scroll Mode</source>
        <translation>Режим прокрутки</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Большой палец</translation>
    </message>
    <message>
        <source>Extra 1</source>
        <translation>Дополнительная 1</translation>
    </message>
    <message>
        <source>Extra 2</source>
        <translation>Дополнительная 2</translation>
    </message>
    <message>
        <source>Extra 3</source>
        <translation>Дополнительная 3</translation>
    </message>
    <message>
        <source>Extra 4</source>
        <translation>Дополнительная 4</translation>
    </message>
    <message>
        <source>Extra 5</source>
        <translation>Дополнительная 5</translation>
    </message>
    <message>
        <source>Wheel Tilt Left</source>
        <translation>Наклон колёсика влево</translation>
    </message>
    <message>
        <source>Wheel Tilt Right</source>
        <translation>Наклон колёсика вправо</translation>
    </message>
    <message>
        <source>Button %1</source>
        <comment>Dynamic mouse button name</comment>
        <translation>Кнопка %1</translation>
    </message>
</context>
<context>
    <name>velmora::MouseConfigImporter</name>
    <message>
        <source>button %1 / %2</source>
        <translation>кнопка %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>This configuration requires a newer version of Velmora.</source>
        <translation>Для этой конфигурации нужна более новая версия Velmora.</translation>
    </message>
    <message>
        <source>Could not save the imported configuration: %1</source>
        <translation>Не удалось сохранить импортированную конфигурацию: %1</translation>
    </message>
    <message>
        <source>pointer speed %1</source>
        <translation>скорость указателя %1</translation>
    </message>
    <message>
        <source>DPI %1</source>
        <translation>DPI %1</translation>
    </message>
    <message>
        <source>button %1 → %2</source>
        <translation>кнопка %1 → %2</translation>
    </message>
    <message>
        <source>the file&apos;s scripts, shortcuts and applications were not confirmed</source>
        <translation>скрипты, сочетания клавиш и приложения из файла не подтверждены</translation>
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
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>not a text</source>
        <translation>не текст</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>не целое число</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>вне допустимого диапазона</translation>
    </message>
    <message>
        <source>not a list</source>
        <translation>не список</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>не объект</translation>
    </message>
    <message>
        <source>not a boolean</source>
        <translation>не логическое значение</translation>
    </message>
    <message>
        <source>not a finite number</source>
        <translation>не конечное число</translation>
    </message>
    <message>
        <source>not JSON (%1)</source>
        <translation>не JSON (%1)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>%1 is not a version of this format</source>
        <translation>%1 — не версия этого формата</translation>
    </message>
    <message>
        <source>not a date</source>
        <translation>не дата</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>the file is too large to be a mouse configuration (over 1 MiB)</source>
        <translation>файл слишком велик для конфигурации мыши (более 1 МиБ)</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>не обычный файл (%1)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>не удаётся прочитать файл (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::MouseEnhancementSection</name>
    <message>
        <source>GLOBAL</source>
        <translation>ГЛОБАЛЬНО</translation>
    </message>
    <message>
        <source>APP OVERRIDE</source>
        <translation>ДЛЯ ПРИЛОЖЕНИЯ</translation>
    </message>
    <message>
        <source>INHERITED</source>
        <translation>УНАСЛЕДОВАНО</translation>
    </message>
    <message>
        <source>Hold any modifier key (%1) to scroll without smoothing</source>
        <translation>Удерживайте любую клавишу-модификатор (%1), чтобы прокручивать без сглаживания</translation>
    </message>
    <message>
        <source>SMOOTH SCROLL</source>
        <translation>ПЛАВНАЯ ПРОКРУТКА</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Unavailable: %1</source>
        <translation>Недоступно: %1</translation>
    </message>
    <message>
        <source>Min Step</source>
        <translation>Мин. шаг</translation>
    </message>
    <message>
        <source>Speed Gain</source>
        <translation>Усиление скорости</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>GLOBAL SCROLL</source>
        <translation>ГЛОБАЛЬНАЯ ПРОКРУТКА</translation>
    </message>
    <message>
        <source>Reverse Vertical</source>
        <translation>Инвертировать по вертикали</translation>
    </message>
    <message>
        <source>Reverse Horizontal</source>
        <translation>Инвертировать по горизонтали</translation>
    </message>
</context>
<context>
    <name>velmora::MouseGestureTestPanel</name>
    <message>
        <source>Try clicking mouse buttons</source>
        <translation>Попробуйте щёлкнуть кнопками мыши</translation>
    </message>
    <message>
        <source>Clear Events</source>
        <translation>Очистить события</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Проверка жестов</translation>
    </message>
    <message>
        <source>Listening…</source>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Mouse Down Event</source>
        <translation>Нажатие кнопки мыши</translation>
    </message>
    <message>
        <source>Mouse Up Event</source>
        <translation>Отпускание кнопки мыши</translation>
    </message>
    <message>
        <source>Drag Event</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>dx=%1, dy=%2</source>
        <translation>dx=%1, dy=%2</translation>
    </message>
    <message>
        <source>Swipe Event</source>
        <translation>Смахивание</translation>
    </message>
    <message>
        <source>Button %1 %2 %3px</source>
        <translation>Кнопка %1 %2 %3 пикс.</translation>
    </message>
    <message>
        <source>Click Event</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Double-Click Event</source>
        <translation>Двойной щелчок</translation>
    </message>
    <message>
        <source>Long Press Event</source>
        <translation>Долгое нажатие</translation>
    </message>
    <message>
        <source>Debounce Filter Event</source>
        <translation>Фильтр дребезга</translation>
    </message>
    <message>
        <source>Horizontal Scroll Event</source>
        <translation>Горизонтальная прокрутка</translation>
    </message>
    <message>
        <source>%1 deltaX: %2</source>
        <translation>%1 ΔX: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n событие</numerusform>
            <numerusform>%n события</numerusform>
            <numerusform>%n событий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::MouseIdentificationPanel</name>
    <message>
        <source>No matching vendor profiles</source>
        <translation>Нет подходящих профилей производителя</translation>
    </message>
    <message>
        <source>Select your model</source>
        <translation>Выберите модель</translation>
    </message>
    <message>
        <source>Choose Model</source>
        <translation>Выбор модели</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Finish identification and apply results</source>
        <translation>Завершить определение и применить результат</translation>
    </message>
    <message>
        <source>Identify by Buttons</source>
        <translation>Определить по кнопкам</translation>
    </message>
    <message>
        <source>Identified</source>
        <translation>Определено</translation>
    </message>
    <message>
        <source>Identify Mouse</source>
        <translation>Определение мыши</translation>
    </message>
    <message>
        <source>Press any button on the mouse</source>
        <translation>Нажмите любую кнопку мыши</translation>
    </message>
    <message>
        <source>Listening for button presses…</source>
        <translation>Ожидание нажатий кнопок…</translation>
    </message>
    <message>
        <source>Completed — layout applied</source>
        <translation>Готово — расположение кнопок применено</translation>
    </message>
    <message>
        <source>Completed — nothing identified</source>
        <translation>Готово — ничего не определено</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Timed out — learned buttons kept</source>
        <translation>Время вышло — определённые кнопки сохранены</translation>
    </message>
    <message>
        <source>Timed out — no buttons pressed</source>
        <translation>Время вышло — кнопки не нажимались</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Слот</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>velmora::MouseImportPreviewView</name>
    <message>
        <source>Same mouse</source>
        <translation>Та же мышь</translation>
    </message>
    <message>
        <source>Same model</source>
        <translation>Та же модель</translation>
    </message>
    <message>
        <source>Same maker, another model: buttons this mouse lacks are skipped</source>
        <translation>Тот же производитель, другая модель: кнопки, которых нет у этой мыши, пропускаются</translation>
    </message>
    <message>
        <source>Another maker&apos;s mouse: buttons this mouse lacks are skipped</source>
        <translation>Мышь другого производителя: кнопки, которых нет у этой мыши, пропускаются</translation>
    </message>
    <message>
        <source>This mouse&apos;s buttons are unknown: everything is offered</source>
        <translation>Кнопки этой мыши неизвестны: предлагается всё</translation>
    </message>
    <message>
        <source>Import Mouse Configuration</source>
        <translation>Импорт конфигурации мыши</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Из %1 в %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Applies</source>
        <translation>Применяется</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Meets existing</source>
        <translation>Совпадает с имеющимся</translation>
    </message>
    <message>
        <source>These actions run scripts, shortcuts or programs:</source>
        <translation>Эти действия запускают скрипты, сочетания клавиш или программы:</translation>
    </message>
    <message>
        <source>I trust this file; allow these actions</source>
        <translation>Я доверяю этому файлу; разрешить эти действия</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Gestures</source>
        <translation>Жесты</translation>
    </message>
    <message>
        <source>App overrides</source>
        <translation>Настройки для приложений</translation>
    </message>
    <message>
        <source>App scrolling</source>
        <translation>Прокрутка для приложений</translation>
    </message>
    <message>
        <source>Button slots</source>
        <translation>Расположение кнопок</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Скорость указателя</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>%1 (invalid action)</source>
        <translation>%1 (недопустимое действие)</translation>
    </message>
    <message>
        <source>%1 (out of range)</source>
        <translation>%1 (вне допустимого диапазона)</translation>
    </message>
    <message>
        <source>%1 (no such button)</source>
        <translation>%1 (нет такой кнопки)</translation>
    </message>
</context>
<context>
    <name>velmora::MousePageServicesAdapter</name>
    <message>
        <source>smooth scrolling is not part of this program.</source>
        <translation>плавная прокрутка не входит в эту программу.</translation>
    </message>
    <message>
        <source>this session gives no program a speed of its own for each mouse.</source>
        <translation>в этом сеансе ни одна программа не может задать отдельную скорость для каждой мыши.</translation>
    </message>
    <message>
        <source>This system has no Shortcuts tool (%1).</source>
        <translation>В этой системе нет инструмента «Быстрые команды» (%1).</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Velmora cannot hold the wheel back to smooth or reverse it until it reads your mice directly.</source>
        <translation>Velmora не может придержать колесо, чтобы сгладить или обратить прокрутку, пока не читает ваши мыши напрямую.</translation>
    </message>
</context>
<context>
    <name>velmora::MouseSetupHintButton</name>
    <message>
        <source>This mouse isn&apos;t set up yet — tap to identify its buttons</source>
        <translation>Эта мышь ещё не настроена — нажмите, чтобы определить её кнопки</translation>
    </message>
</context>
<context>
    <name>velmora::MouseView</name>
    <message>
        <source>Could not save the mapping</source>
        <translation>Не удалось сохранить назначение</translation>
    </message>
    <message>
        <source>The store refused the change; the previous mapping is kept. See the log for details.</source>
        <translation>Хранилище отклонило изменение; прежнее назначение сохранено. Подробности — в журнале.</translation>
    </message>
    <message>
        <source>No Mouse Connected</source>
        <translation>Мышь не подключена</translation>
    </message>
    <message>
        <source>Connect a mouse to configure settings</source>
        <translation>Подключите мышь, чтобы настроить её</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Buttons, gestures and pointer</source>
        <translation>Кнопки, жесты и указатель</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>УСТРОЙСТВА</translation>
    </message>
    <message>
        <source>CONFIGURATION</source>
        <translation>КОНФИГУРАЦИЯ</translation>
    </message>
    <message>
        <source>Test Gestures</source>
        <translation>Проверка жестов</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>DANGER ZONE</source>
        <translation>ОПАСНАЯ ЗОНА</translation>
    </message>
    <message>
        <source>Clear All Configurations</source>
        <translation>Удалить всю конфигурацию</translation>
    </message>
    <message>
        <source>Mouse Mappings</source>
        <translation>Назначения мыши</translation>
    </message>
    <message>
        <source>Gestures and actions</source>
        <translation>Жесты и действия</translation>
    </message>
    <message>
        <source>Select a Mouse Button</source>
        <translation>Выберите кнопку мыши</translation>
    </message>
    <message>
        <source>Choose a marker in the device panel to view all available gestures.</source>
        <translation>Выберите метку на панели устройства, чтобы увидеть все доступные жесты.</translation>
    </message>
    <message>
        <source>The stored mappings could not be read: %1</source>
        <translation>Не удалось прочитать сохранённые назначения: %1</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Глобально</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Область действия</translation>
    </message>
    <message>
        <source>Passthrough</source>
        <translation>Сквозная передача</translation>
    </message>
    <message>
        <source>App override</source>
        <translation>Для приложения</translation>
    </message>
    <message>
        <source>Inherited from Global</source>
        <translation>Унаследовано от глобальных</translation>
    </message>
    <message>
        <source>Original button behavior</source>
        <translation>Исходное поведение кнопки</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>Не назначено</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>BUTTON PRESS</source>
        <translation>НАЖАТИЕ КНОПКИ</translation>
    </message>
    <message>
        <source>DIRECTIONAL DRAG</source>
        <translation>ПЕРЕТАСКИВАНИЕ ПО НАПРАВЛЕНИЮ</translation>
    </message>
    <message>
        <source>Pointer &amp; Scroll</source>
        <translation>Указатель и прокрутка</translation>
    </message>
    <message>
        <source>%1 · Live settings</source>
        <translation>%1 · Применяется сразу</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>УСТРОЙСТВО</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>ACTIONS</source>
        <translation>ДЕЙСТВИЯ</translation>
    </message>
    <message>
        <source>Could not save the setting</source>
        <translation>Не удалось сохранить настройку</translation>
    </message>
    <message>
        <source>The store refused the change; see the log for details.</source>
        <translation>Хранилище отклонило изменение; подробности — в журнале.</translation>
    </message>
    <message>
        <source>Clear Action</source>
        <translation>Удалить действие</translation>
    </message>
    <message>
        <source>Button press</source>
        <translation>Нажатие кнопки</translation>
    </message>
    <message>
        <source>Click %1</source>
        <translation>Щелчок %1</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Composed Gesture</source>
        <translation>Добавить составной жест</translation>
    </message>
    <message>
        <source>COMPOSED</source>
        <translation>СОСТАВНЫЕ</translation>
    </message>
    <message>
        <source>Hold %1 + %2</source>
        <translation>Удерживать %1 + %2</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>No composed gestures. Hold this button and scroll or click another button to add one.</source>
        <translation>Составных жестов нет. Удерживайте эту кнопку и прокрутите колёсико или щёлкните другой кнопкой, чтобы добавить жест.</translation>
    </message>
    <message>
        <source>Composed Gesture</source>
        <translation>Составной жест</translation>
    </message>
    <message>
        <source>New Composed Gesture</source>
        <translation>Новый составной жест</translation>
    </message>
    <message>
        <source>Condition + primary event → action</source>
        <translation>Условие + основное событие → действие</translation>
    </message>
    <message>
        <source>Fixed gesture</source>
        <translation>Фиксированный жест</translation>
    </message>
    <message>
        <source>While Holding</source>
        <translation>При удержании</translation>
    </message>
    <message>
        <source>Primary Event</source>
        <translation>Основное событие</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Затем</translation>
    </message>
    <message>
        <source>Clear Model Binding</source>
        <translation>Сбросить привязку к модели</translation>
    </message>
    <message>
        <source>Identify your mouse buttons</source>
        <translation>Определить кнопки мыши</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>Invalid config file</source>
        <translation>Недопустимый файл конфигурации</translation>
    </message>
    <message>
        <source>This is not a mouse configuration this program can read (%1).</source>
        <translation>Это не конфигурация мыши, которую может прочитать эта программа (%1).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Не удалось импортировать</translation>
    </message>
    <message>
        <source>Target device changed. Please retry.</source>
        <translation>Целевое устройство изменилось. Повторите попытку.</translation>
    </message>
    <message>
        <source>Import complete</source>
        <translation>Импорт завершён</translation>
    </message>
    <message>
        <source>Clear all button configurations for %1?</source>
        <translation>Удалить всю конфигурацию кнопок для %1?</translation>
    </message>
    <message>
        <source>Global mappings, app overrides, passthrough, and composed mappings for this device will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be undone.</source>
        <translation>Глобальные назначения, настройки для приложений, сквозная передача и составные назначения этого устройства будут удалены. Скорость указателя, DPI и настройки прокрутки сохранятся. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Unable to clear configurations</source>
        <translation>Не удалось удалить конфигурацию</translation>
    </message>
    <message>
        <source>The store refused the change; nothing was removed.</source>
        <translation>Хранилище отклонило изменение; ничего не удалено.</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>Колёсико вверх</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>Колёсико вниз</translation>
    </message>
    <message>
        <source>Wheel Left</source>
        <translation>Колёсико влево</translation>
    </message>
    <message>
        <source>Wheel Right</source>
        <translation>Колёсико вправо</translation>
    </message>
    <message>
        <source>Click another button</source>
        <translation>Щелчок другой кнопкой</translation>
    </message>
    <message>
        <source>App handles this button natively</source>
        <translation>Приложение обрабатывает эту кнопку само</translation>
    </message>
    <message>
        <source>Choose a button</source>
        <translation>Выберите кнопку</translation>
    </message>
    <message numerus="yes">
        <source>Applied %n items.</source>
        <translation>
            <numerusform>Применён %n элемент.</numerusform>
            <numerusform>Применено %n элемента.</numerusform>
            <numerusform>Применено %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1.</source>
        <translation>Не удалось сохранить конфигурацию: %1.</translation>
    </message>
    <message>
        <source>Velmora Cannot Read the Mice</source>
        <translation>Velmora не может читать мыши</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingStepView</name>
    <message>
        <source>Detects mouse side buttons and manages HID devices.</source>
        <translation>Распознаёт боковые кнопки мыши и управляет устройствами HID.</translation>
    </message>
    <message>
        <source>One more restart needed</source>
        <translation>Нужен ещё один перезапуск</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>С возвращением</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Добро пожаловать в Velmora</translation>
    </message>
    <message>
        <source>Velmora is ready to go.</source>
        <translation>Velmora готова к работе.</translation>
    </message>
    <message>
        <source>Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.</source>
        <translation>Нужен для жестов мыши, плавной прокрутки, скорости указателя и правил ввода для сайтов.</translation>
    </message>
    <message>
        <source>Velmora Setup</source>
        <translation>Настройка Velmora</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Шаг %1 из 3</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить сейчас</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Allow Reading the Mice</source>
        <translation>Разрешите чтение мышей</translation>
    </message>
    <message>
        <source>Velmora may read the mice now, but needs a restart for it to take effect.</source>
        <translation>Теперь Velmora может читать мыши, но для этого её нужно перезапустить.</translation>
    </message>
    <message>
        <source>Allow Sending Keys and Scrolls</source>
        <translation>Разрешите отправку клавиш и прокрутки</translation>
    </message>
    <message>
        <source>Velmora runs with limited access until the step below is done.</source>
        <translation>Пока не выполнен шаг ниже, Velmora работает с ограниченным доступом.</translation>
    </message>
    <message>
        <source>Velmora reads your mice directly.</source>
        <translation>Velmora читает ваши мыши напрямую.</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Ограниченный доступ</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingWindow</name>
    <message>
        <source>Velmora Setup</source>
        <translation>Настройка Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::OpenApplicationAction</name>
    <message>
        <source>Open %1</source>
        <comment>Action display name</comment>
        <translation>Открыть %1</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextAction</name>
    <message>
        <source>Paste &quot;%1&quot;</source>
        <comment>Action display name</comment>
        <translation>Вставить «%1»</translation>
    </message>
</context>
<context>
    <name>velmora::PastePresetTextConfigView</name>
    <message>
        <source>Specify Name</source>
        <translation>Укажите название</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionGuidePanel</name>
    <message>
        <source>Permission Help</source>
        <translation>Справка по разрешениям</translation>
    </message>
    <message>
        <source>Manage access on this system</source>
        <translation>Управление доступом в этой системе</translation>
    </message>
    <message>
        <source>How to grant access</source>
        <translation>Как выдать доступ</translation>
    </message>
    <message>
        <source>Managed by the system</source>
        <translation>Управляется системой</translation>
    </message>
    <message>
        <source>If access does not update</source>
        <translation>Если доступ не обновляется</translation>
    </message>
    <message>
        <source>If a new grant still shows Required after returning to the app, quit and reopen Velmora.</source>
        <translation>Если после возвращения в приложение новое разрешение всё ещё отмечено как «Требуется», закройте Velmora и откройте снова.</translation>
    </message>
    <message>
        <source>2. Return here to see the updated status.</source>
        <translation>2. Вернитесь сюда, чтобы увидеть обновлённое состояние.</translation>
    </message>
    <message>
        <source>Velmora reads the mice and sends keys and scrolls through the system&apos;s input devices; the access rules installed with it give the signed-in user that access. Velmora checks the current status when you return to the app.</source>
        <translation>Velmora читает мыши и отправляет клавиши и прокрутку через устройства ввода системы; правила доступа, установленные вместе с ней, дают этот доступ вошедшему пользователю. Velmora проверяет текущее состояние, когда вы возвращаетесь в приложение.</translation>
    </message>
</context>
<context>
    <name>velmora::PermissionSettingRow</name>
    <message>
        <source>Granted</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
</context>
<context>
    <name>velmora::PersistenceController</name>
    <message>
        <source>Your settings could not be opened, so changes are kept only until Velmora quits.</source>
        <translation>Не удалось открыть ваши настройки, поэтому изменения сохранятся только до выхода из Velmora.</translation>
    </message>
    <message>
        <source>Changes can&apos;t be kept now: %1. Your mappings keep working as saved.</source>
        <translation>Сейчас изменения не сохраняются: %1. Ваши назначения работают, как были сохранены.</translation>
    </message>
    <message>
        <source>the settings file can&apos;t be written</source>
        <translation>файл настроек недоступен для записи</translation>
    </message>
</context>
<context>
    <name>velmora::PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Эта страница пока недоступна в этой версии.</translation>
    </message>
</context>
<context>
    <name>velmora::PortalHotKeyRegistrar</name>
    <message>
        <source>Velmora hot key</source>
        <translation>Сочетание клавиш Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::QuickTestView</name>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ДЕЙСТВИЕ</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Clear test</source>
        <translation>Очистить тест</translation>
    </message>
    <message>
        <source>Enter text to test…</source>
        <translation>Введите текст для проверки…</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Отменить запрос</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Изменить разметку</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Скопировать результат</translation>
    </message>
    <message>
        <source>Your result appears here.</source>
        <translation>Здесь появится результат.</translation>
    </message>
    <message>
        <source>Test content is not saved.</source>
        <translation>Тест не сохраняется.</translation>
    </message>
    <message>
        <source>Data Use</source>
        <translation>Использование данных</translation>
    </message>
    <message>
        <source>Review text transfer before your first request.</source>
        <translation>Перед первым запросом ознакомьтесь с условиями передачи текста.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Укажите защищённую конечную точку, модель и API-ключ в разделе «Сервис».</translation>
    </message>
    <message>
        <source>Review Service</source>
        <translation>Проверить сервис</translation>
    </message>
    <message>
        <source>Open Service</source>
        <translation>Открыть сервис</translation>
    </message>
    <message>
        <source>Choose an action…</source>
        <translation>Выберите действие…</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Просмотр Markdown</translation>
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
        <translation>Ответ имеет неверный формат</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAPIError</name>
    <message>
        <source>Server error (HTTP %1, code %2)</source>
        <translation>Ошибка сервера (HTTP %1, код %2)</translation>
    </message>
    <message>
        <source>The service is not ready yet</source>
        <translation>Сервис ещё не готов</translation>
    </message>
    <message>
        <source>Invalid response from the service</source>
        <translation>Недопустимый ответ сервиса</translation>
    </message>
</context>
<context>
    <name>velmora::QyroAction</name>
    <message>
        <source>Polish</source>
        <translation>Улучшить</translation>
    </message>
    <message>
        <source>Improve flow and wording, keeping your tone</source>
        <translation>Улучшает связность и формулировки, сохраняя ваш тон</translation>
    </message>
    <message>
        <source>Proofread</source>
        <translation>Вычитать</translation>
    </message>
    <message>
        <source>Fix grammar, spelling, and punctuation</source>
        <translation>Исправляет грамматику, орфографию и пунктуацию</translation>
    </message>
    <message>
        <source>Simplify</source>
        <translation>Упростить</translation>
    </message>
    <message>
        <source>Make text clearer and easier to read</source>
        <translation>Делает текст понятнее и проще для чтения</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Расширить</translation>
    </message>
    <message>
        <source>Add detail and structure to short text</source>
        <translation>Добавляет детали и структуру короткому тексту</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Translate into your chosen language</source>
        <translation>Переводит на выбранный язык</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>Резюмировать</translation>
    </message>
    <message>
        <source>Condense text into key points</source>
        <translation>Сжимает текст до ключевых мыслей</translation>
    </message>
</context>
<context>
    <name>velmora::QyroCancellationError</name>
    <message>
        <source>The request was cancelled</source>
        <translation>Запрос отменён</translation>
    </message>
</context>
<context>
    <name>velmora::QyroConnectionTest</name>
    <message>
        <source>Enter a secure base URL and an API key first.</source>
        <translation>Сначала введите защищённый базовый URL и API-ключ.</translation>
    </message>
    <message>
        <source>Could not reach the endpoint: %1</source>
        <translation>Не удалось связаться с конечной точкой: %1</translation>
    </message>
    <message>
        <source>Connected. The endpoint accepted the key.</source>
        <translation>Подключено. Конечная точка приняла ключ.</translation>
    </message>
    <message>
        <source>The endpoint refused the key (HTTP %1): %2</source>
        <translation>Конечная точка отклонила ключ (HTTP %1): %2</translation>
    </message>
    <message>
        <source>The endpoint answered HTTP %1: %2</source>
        <translation>Конечная точка ответила HTTP %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::QyroDirectError</name>
    <message>
        <source>The own endpoint is not configured correctly</source>
        <translation>Собственная конечная точка настроена неправильно</translation>
    </message>
</context>
<context>
    <name>velmora::QyroPanelContent</name>
    <message>
        <source>Open Qyro actions</source>
        <translation>Открыть действия Qyro</translation>
    </message>
    <message>
        <source>Cancel request</source>
        <translation>Отменить запрос</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Скопировать результат</translation>
    </message>
    <message>
        <source>Put the result in place of the selection</source>
        <translation>Заменить выделение результатом</translation>
    </message>
    <message>
        <source>Run the action again</source>
        <translation>Выполнить действие снова</translation>
    </message>
    <message>
        <source>Markdown preview</source>
        <translation>Просмотр Markdown</translation>
    </message>
    <message>
        <source>Edit source</source>
        <translation>Изменить разметку</translation>
    </message>
    <message>
        <source>Only a complete result can replace the selection.</source>
        <translation>Заменить выделение можно только полным результатом.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroReplyWatch</name>
    <message>
        <source>The request timed out</source>
        <translation>Истекло время ожидания запроса</translation>
    </message>
</context>
<context>
    <name>velmora::QyroResultView</name>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>The rest is too large to format and is shown as plain text.</source>
        <translation>Остальное слишком велико для форматирования и показано как обычный текст.</translation>
    </message>
</context>
<context>
    <name>velmora::QyroSelectionPanel</name>
    <message>
        <source>Replacing the selection is not available here.</source>
        <translation>Здесь нельзя заменить выделение.</translation>
    </message>
    <message>
        <source>Sent with your consent to the Qyro service</source>
        <translation>Отправлено в сервис Qyro с вашего согласия</translation>
    </message>
    <message>
        <source>Sent with your consent to %1</source>
        <translation>Отправлено на %1 с вашего согласия</translation>
    </message>
    <message>
        <source>Could not copy the result.</source>
        <translation>Не удалось скопировать результат.</translation>
    </message>
    <message>
        <source>Velmora can&apos;t replace text in this application: copy the result instead.</source>
        <translation>Velmora не может заменить текст в этом приложении — скопируйте результат.</translation>
    </message>
    <message>
        <source>a Velmora window has the keyboard</source>
        <translation>клавиатура занята окном Velmora</translation>
    </message>
    <message>
        <source>Could not replace the selection: %1</source>
        <translation>Не удалось заменить выделение: %1</translation>
    </message>
    <message>
        <source>Velmora writing assistant</source>
        <translation>Помощник по тексту Velmora</translation>
    </message>
</context>
<context>
    <name>velmora::QyroStreamError</name>
    <message>
        <source>The service reported an error (status %1, code %2)</source>
        <translation>Сервис сообщил об ошибке (статус %1, код %2)</translation>
    </message>
    <message>
        <source>The stream is not valid UTF-8 text</source>
        <translation>Поток не является корректным текстом UTF-8</translation>
    </message>
    <message>
        <source>The stream exceeded a size limit</source>
        <translation>Поток превысил ограничение размера</translation>
    </message>
    <message>
        <source>The stream sent an unexpected event</source>
        <translation>Поток прислал неожиданное событие</translation>
    </message>
    <message>
        <source>The stream belongs to another request</source>
        <translation>Поток относится к другому запросу</translation>
    </message>
    <message>
        <source>The stream ended before the result was complete</source>
        <translation>Поток завершился до получения полного результата</translation>
    </message>
</context>
<context>
    <name>velmora::QyroWorkspaceModel</name>
    <message>
        <source>Agree to text transfer in Service before sending.</source>
        <translation>Перед отправкой разрешите передачу текста в разделе «Сервис».</translation>
    </message>
    <message>
        <source>Enter text to continue.</source>
        <translation>Введите текст, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Text must be 20,000 characters or less.</source>
        <translation>Текст должен содержать не более 20 000 символов.</translation>
    </message>
    <message>
        <source>Not enough points for this request.</source>
        <translation>Недостаточно баллов для этого запроса.</translation>
    </message>
    <message>
        <source>Too many requests. Try again shortly.</source>
        <translation>Слишком много запросов. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Qyro is unavailable. Check the connection and try again.</source>
        <translation>Qyro недоступен. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Configure a secure endpoint, model, and API key in Service.</source>
        <translation>Укажите защищённую конечную точку, модель и API-ключ в разделе «Сервис».</translation>
    </message>
    <message>
        <source>This action is no longer available.</source>
        <translation>Это действие больше недоступно.</translation>
    </message>
    <message>
        <source>Another Qyro request is running.</source>
        <translation>Уже выполняется другой запрос Qyro.</translation>
    </message>
    <message>
        <source>Generating…</source>
        <translation>Генерация…</translation>
    </message>
    <message>
        <source>Incomplete result</source>
        <translation>Неполный результат</translation>
    </message>
    <message>
        <source>Confirmation pending</source>
        <translation>Ожидает подтверждения</translation>
    </message>
    <message>
        <source>The result was cut at the length limit.</source>
        <translation>Результат обрезан по ограничению длины.</translation>
    </message>
    <message>
        <source>The service said: %1</source>
        <translation>Ответ сервиса: %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP %1).</source>
        <translation>Сервис отклонил API-ключ (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorBase</name>
    <message>
        <source>The rule no longer exists.</source>
        <translation>Этого правила больше нет.</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Источник ввода</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Удалить правило</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>velmora::RuleInspectorSourcePicker</name>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Input Source</source>
        <translation>Источник ввода</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptExecutor</name>
    <message>
        <source>Script timed out after %1 s</source>
        <translation>Время выполнения скрипта истекло через %1 с</translation>
    </message>
    <message>
        <source>Script cancelled</source>
        <translation>Скрипт отменён</translation>
    </message>
    <message>
        <source>AppleScript is not available on this system</source>
        <translation>AppleScript недоступен в этой системе</translation>
    </message>
    <message>
        <source>Only shell scripts run on this system, not scripts for %1</source>
        <translation>В этой системе выполняются только скрипты оболочки, а не скрипты для %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>velmora::ScriptTemplate</name>
    <message>
        <source>Copy Current Path</source>
        <comment>Script template name</comment>
        <translation>Копировать текущий путь</translation>
    </message>
    <message>
        <source>Restart Panel</source>
        <comment>Script template name</comment>
        <translation>Перезапустить панель</translation>
    </message>
    <message>
        <source>Clear Clipboard</source>
        <comment>Script template name</comment>
        <translation>Очистить буфер обмена</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionMenuPreview</name>
    <message>
        <source>Selection menu preview</source>
        <translation>Предпросмотр меню выделения</translation>
    </message>
    <message>
        <source>A few details still need to be sorted out.</source>
        <translation>Нужно ещё разобраться с парой деталей.</translation>
    </message>
    <message>
        <source>A few details remain to be finalized.</source>
        <translation>Несколько деталей ещё предстоит согласовать.</translation>
    </message>
    <message>
        <source>Project update</source>
        <translation>Новости проекта</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Hi team,</source>
        <translation>Всем привет,</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Улучшено</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>velmora::SelectionReplacer</name>
    <message>
        <source>This application doesn&apos;t let Velmora change its text: copy the result instead.</source>
        <translation>Это приложение не даёт Velmora изменить свой текст — скопируйте результат.</translation>
    </message>
    <message>
        <source>the text changed after it was selected</source>
        <translation>текст изменился после выделения</translation>
    </message>
    <message>
        <source>the application no longer lets its text be changed</source>
        <translation>приложение больше не даёт изменить свой текст</translation>
    </message>
    <message>
        <source>the application did not take the text</source>
        <translation>приложение не приняло текст</translation>
    </message>
</context>
<context>
    <name>velmora::ServiceConnectionView</name>
    <message>
        <source>Base URL</source>
        <translation>Базовый URL</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>API key saved</source>
        <translation>API-ключ сохранён</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-ключ</translation>
    </message>
    <message>
        <source>Delete Key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Save Key</source>
        <translation>Сохранить ключ</translation>
    </message>
    <message>
        <source>Could not save the API key.</source>
        <translation>Не удалось сохранить API-ключ.</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Requests go directly to your OpenAI-compatible endpoint. Velmora points are not used. The key is stored in the desktop&apos;s keyring (Secret Service).</source>
        <translation>Запросы идут напрямую на вашу OpenAI-совместимую конечную точку. Баллы Velmora не расходуются. Ключ хранится в связке ключей среды рабочего стола (Secret Service).</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Настроено</translation>
    </message>
    <message>
        <source>Setup required</source>
        <translation>Требуется настройка</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsCloseButton</name>
    <message>
        <source>Close Inspector</source>
        <translation>Закрыть инспектор</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsPage</name>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Input Sources</source>
        <translation>Источники ввода</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScopeTag</name>
    <message>
        <source>Override</source>
        <translation>Отдельно</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Глобально</translation>
    </message>
    <message>
        <source>%1: Override</source>
        <translation>%1: Отдельно</translation>
    </message>
    <message>
        <source>%1: from Global</source>
        <translation>%1: как в глобальных</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsServicesAdapter</name>
    <message>
        <source>Hot keys go through the desktop&apos;s GlobalShortcuts portal.</source>
        <translation>Сочетания клавиш работают через портал GlobalShortcuts среды рабочего стола.</translation>
    </message>
    <message>
        <source>This desktop offers no GlobalShortcuts portal: hot keys are unavailable.</source>
        <translation>Эта среда рабочего стола не предоставляет портал GlobalShortcuts: сочетания клавиш недоступны.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>How to Allow</source>
        <translation>Как разрешить</translation>
    </message>
    <message>
        <source>The desktop&apos;s GlobalShortcuts portal refused Velmora&apos;s session: hot keys are unavailable.</source>
        <translation>Портал GlobalShortcuts среды рабочего стола отклонил сеанс Velmora: сочетания клавиш недоступны.</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsSidebar</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Версия %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1, build %2</source>
        <translation>Версия %1, сборка %2</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsWindow</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Pause Velmora</source>
        <translation>Приостановить Velmora</translation>
    </message>
    <message>
        <source>Enable Velmora</source>
        <translation>Включить Velmora</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>Не удалось сохранить ваши настройки: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::ShellScriptRunner</name>
    <message>
        <source>Could not start /bin/sh: %1</source>
        <translation>Не удалось запустить /bin/sh: %1</translation>
    </message>
    <message>
        <source>Script stopped</source>
        <translation>Скрипт остановлен</translation>
    </message>
    <message>
        <source>Shell script was killed</source>
        <translation>Скрипт оболочки был принудительно завершён</translation>
    </message>
    <message>
        <source>Shell script exited with status %1</source>
        <translation>Скрипт оболочки завершился с кодом %1</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutsPickerView</name>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Choose a shortcut</source>
        <translation>Выберите быструю команду</translation>
    </message>
    <message>
        <source>No shortcuts found</source>
        <translation>Быстрые команды не найдены</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Быстрая команда</translation>
    </message>
</context>
<context>
    <name>velmora::StartupFile</name>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
</context>
<context>
    <name>velmora::StatusItem</name>
    <message>
        <source>Pause Velmora</source>
        <translation>Приостановить Velmora</translation>
    </message>
    <message>
        <source>Resume Velmora</source>
        <translation>Возобновить Velmora</translation>
    </message>
    <message>
        <source>Open Velmora</source>
        <translation>Открыть Velmora</translation>
    </message>
    <message>
        <source>Quit Velmora</source>
        <translation>Выйти из Velmora</translation>
    </message>
    <message>
        <source>Velmora (paused)</source>
        <translation>Velmora (приостановлена)</translation>
    </message>
</context>
<context>
    <name>velmora::StoreContext</name>
    <message>
        <source>the store is read-only; the change is not kept</source>
        <translation>хранилище доступно только для чтения; изменение не сохранено</translation>
    </message>
    <message>
        <source>The change could not be kept: %1.</source>
        <translation>Не удалось сохранить изменение: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SupportSummaryPanel</name>
    <message>
        <source>Support Details</source>
        <translation>Сведения для поддержки</translation>
    </message>
    <message>
        <source>Version and troubleshooting context</source>
        <translation>Версия и сведения для устранения неполадок</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ПРИЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build ID</source>
        <translation>ID сборки</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>СИСТЕМА</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>ДИАГНОСТИКА</translation>
    </message>
    <message>
        <source>Diagnostic exports include application and device logs; they never include the text you type.</source>
        <translation>Экспорт диагностики содержит журналы приложения и устройств, но никогда — набранный вами текст.</translation>
    </message>
    <message>
        <source>Copy System Information</source>
        <translation>Скопировать сведения о системе</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>velmora::SwitchInputSourceAction</name>
    <message>
        <source>Unknown input source</source>
        <translation>Неизвестный источник ввода</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Переключить на %1</translation>
    </message>
</context>
<context>
    <name>velmora::SymbolPickerButton</name>
    <message>
        <source>Choose system icon</source>
        <translation>Выбрать системный значок</translation>
    </message>
    <message>
        <source>Search symbols or enter a name</source>
        <translation>Найдите значок или введите имя</translation>
    </message>
    <message>
        <source>No matching symbols</source>
        <translation>Нет подходящих значков</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingConfigView</name>
    <message>
        <source>All system settings have been added</source>
        <translation>Все системные настройки уже добавлены</translation>
    </message>
    <message>
        <source>Setting Type</source>
        <translation>Тип настройки</translation>
    </message>
    <message>
        <source>Not available on this desktop: %1</source>
        <translation>Недоступно в этой среде рабочего стола: %1</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingPerformer</name>
    <message>
        <source>Empty Trash?</source>
        <translation>Очистить корзину?</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently erase the items in the Trash?</source>
        <translation>Вы действительно хотите безвозвратно удалить объекты из корзины?</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>not offered by this desktop</source>
        <translation>не поддерживается этой средой рабочего стола</translation>
    </message>
    <message>
        <source>this desktop did not switch workspaces</source>
        <translation>эта среда рабочего стола не переключила рабочее пространство</translation>
    </message>
    <message>
        <source>the Control key could not be posted</source>
        <translation>не удалось отправить нажатие Ctrl</translation>
    </message>
    <message>
        <source>the wheel step could not be posted</source>
        <translation>не удалось отправить шаг колёсика</translation>
    </message>
    <message>
        <source>the Control key could not be released</source>
        <translation>не удалось отпустить Ctrl</translation>
    </message>
</context>
<context>
    <name>velmora::SystemSettingType</name>
    <message>
        <source>Linux desktops have no command that hides the other applications</source>
        <translation>В средах рабочего стола Linux нет команды, скрывающей остальные приложения</translation>
    </message>
    <message>
        <source>Window Overview</source>
        <translation>Обзор окон</translation>
    </message>
    <message>
        <source>Application Windows</source>
        <translation>Окна приложения</translation>
    </message>
    <message>
        <source>Application Launcher</source>
        <translation>Меню запуска приложений</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>Быстрые настройки</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Window Grouping</source>
        <translation>Группировка окон</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Завершить приложение</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Скрыть окно</translation>
    </message>
    <message>
        <source>Hide Other Applications</source>
        <translation>Скрыть другие приложения</translation>
    </message>
    <message>
        <source>New File Manager Window</source>
        <translation>Новое окно файлового менеджера</translation>
    </message>
    <message>
        <source>Screenshot → File</source>
        <translation>Снимок экрана → Файл</translation>
    </message>
    <message>
        <source>Screenshot → Clipboard</source>
        <translation>Снимок экрана → Буфер обмена</translation>
    </message>
    <message>
        <source>Screenshot Options</source>
        <translation>Параметры снимка экрана</translation>
    </message>
    <message>
        <source>Switch Workspace Left</source>
        <translation>Рабочее пространство слева</translation>
    </message>
    <message>
        <source>Switch Workspace Right</source>
        <translation>Рабочее пространство справа</translation>
    </message>
    <message>
        <source>Touchpad Zoom In</source>
        <translation>Тачпад: увеличить</translation>
    </message>
    <message>
        <source>Touchpad Zoom Out</source>
        <translation>Тачпад: уменьшить</translation>
    </message>
    <message>
        <source>Copy File Location</source>
        <translation>Копировать расположение файла</translation>
    </message>
    <message>
        <source>Linux has no AppleScript to carry this action out.</source>
        <translation>В Linux нет AppleScript для выполнения этого действия.</translation>
    </message>
    <message>
        <source>Its shortcut needs the Fn key, which Linux keyboards never send.</source>
        <translation>Для этого сочетания клавиш нужна клавиша Fn, которую клавиатуры в Linux никогда не передают.</translation>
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
        <translation>Показать рабочий стол</translation>
    </message>
    <message>
        <source>Control Center</source>
        <translation>Пункт управления</translation>
    </message>
    <message>
        <source>Notification Center</source>
        <translation>Центр уведомлений</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Переключить тёмный режим</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокировать экран</translation>
    </message>
    <message>
        <source>Stage Manager</source>
        <translation>Stage Manager</translation>
    </message>
    <message>
        <source>Cycle Input Source</source>
        <translation>Перебрать источники ввода</translation>
    </message>
    <message>
        <source>Minimize Window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Завершить приложение</translation>
    </message>
    <message>
        <source>Hide Application</source>
        <translation>Скрыть приложение</translation>
    </message>
    <message>
        <source>Hide Others</source>
        <translation>Скрыть остальные</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Переключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Очистить корзину</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>New Finder Window</source>
        <translation>Новое окно Finder</translation>
    </message>
    <message>
        <source>Screen → File</source>
        <translation>Экран → Файл</translation>
    </message>
    <message>
        <source>Screen → Clipboard</source>
        <translation>Экран → Буфер обмена</translation>
    </message>
    <message>
        <source>Selection → File</source>
        <translation>Выделение → Файл</translation>
    </message>
    <message>
        <source>Selection → Clipboard</source>
        <translation>Выделение → Буфер обмена</translation>
    </message>
    <message>
        <source>Capture Options</source>
        <translation>Параметры захвата</translation>
    </message>
    <message>
        <source>Switch Space Left</source>
        <translation>Пространство слева</translation>
    </message>
    <message>
        <source>Switch Space Right</source>
        <translation>Пространство справа</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Следующая вкладка</translation>
    </message>
    <message>
        <source>Navigate Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Navigate Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Прокрутить вправо</translation>
    </message>
    <message>
        <source>Trackpad Zoom In</source>
        <translation>Трекпад: увеличить</translation>
    </message>
    <message>
        <source>Trackpad Zoom Out</source>
        <translation>Трекпад: уменьшить</translation>
    </message>
    <message>
        <source>Inspect Element</source>
        <translation>Просмотреть код элемента</translation>
    </message>
    <message>
        <source>Hard Refresh</source>
        <translation>Жёсткое обновление</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Копировать путь к файлу</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Открыть терминал здесь</translation>
    </message>
</context>
<context>
    <name>velmora::SystemShortcutEvent</name>
    <message>
        <source>Fn has no key on Linux, so a shortcut that needs it cannot be typed</source>
        <translation>В Linux у Fn нет клавиши, поэтому сочетание клавиш, которому она нужна, нельзя набрать</translation>
    </message>
</context>
<context>
    <name>velmora::UnsupportedInputSourceSelector</name>
    <message>
        <source>No keyboard layout service was found in this session.</source>
        <translation>В этом сеансе не найдена служба раскладок клавиатуры.</translation>
    </message>
</context>
<context>
    <name>velmora::WaylandWorkspace</name>
    <message>
        <source>This Wayland desktop offers no source: per-application rules use the global ones.</source>
        <translation>Эта среда рабочего стола Wayland не даёт источника: правила для приложений заменяются глобальными.</translation>
    </message>
    <message>
        <source>Followed through the %1.</source>
        <translation>Отслеживается через: %1.</translation>
    </message>
    <message>
        <source>Not available: %1. Per-application rules use the global ones.</source>
        <translation>Недоступно: %1. Правила для приложений заменяются глобальными.</translation>
    </message>
</context>
<context>
    <name>velmora::WeChatSupportPanel</name>
    <message>
        <source>No QR code in this build</source>
        <translation>В этой сборке нет QR-кода</translation>
    </message>
    <message>
        <source>Use Email Support to reach us.</source>
        <translation>Свяжитесь с нами через поддержку по e-mail.</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
</context>
<context>
    <name>velmora::WebRuleInspector</name>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Protocol, path and www. are removed automatically.</source>
        <translation>Протокол, путь и www. удаляются автоматически.</translation>
    </message>
    <message>
        <source>Edit Web Rule</source>
        <translation>Изменить правило для сайта</translation>
    </message>
    <message>
        <source>New Web Rule</source>
        <translation>Новое правило для сайта</translation>
    </message>
    <message>
        <source>Website → input source</source>
        <translation>Сайт → источник ввода</translation>
    </message>
    <message>
        <source>This domain already has a rule</source>
        <translation>Для этого домена уже есть правило</translation>
    </message>
</context>
<context>
    <name>velmora::WidgetAlertPresenter</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>velmora::WlrForeignToplevelSource</name>
    <message>
        <source>the compositor withdrew the toplevel list</source>
        <translation>композитор отозвал список окон</translation>
    </message>
    <message>
        <source>the compositor ended the toplevel list</source>
        <translation>композитор завершил список окон</translation>
    </message>
    <message>
        <source>wlroots foreign-toplevel protocol</source>
        <translation>протокол foreign-toplevel из wlroots</translation>
    </message>
    <message>
        <source>the connection to the compositor broke (%1)</source>
        <translation>связь с композитором прервалась (%1)</translation>
    </message>
    <message>
        <source>the compositor sent what could not be read</source>
        <translation>композитор прислал нечитаемые данные</translation>
    </message>
</context>
<context>
    <name>velmora::X11Connection</name>
    <message>
        <source>no X display (DISPLAY is not set)</source>
        <translation>нет X-дисплея (DISPLAY не задан)</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>не удаётся открыть X-дисплей «%1»</translation>
    </message>
</context>
<context>
    <name>velmora::XdgAutostartLoginItem</name>
    <message>
        <source>The autostart entry could not be written: %1.</source>
        <translation>Не удалось записать элемент автозапуска: %1.</translation>
    </message>
</context>
</TS>
