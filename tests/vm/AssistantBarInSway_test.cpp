#include "KernelInput.h"
#include "support/AccessibilityStatus.h"

#include "app/AppDelegate.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant/QyroSelectionService.h"
#include "assistant_module/SecretServiceKeychain.h"
#include "platform/linux/AtspiAccessibility.h"
#include "platform/linux/SwayWindowPlacement.h"
#include "platform_wayland/HeadlessSway.h"
#include "support/LoopbackHttpServer.h"
#include "support/VelmoraProcess.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

const QString kMouseName = QStringLiteral("Acme Selection Pointer");
const QString kEditorText = QStringLiteral("The quick brown fox jumps over the lazy dog.");

// The endpoint's whole answer: one text and its end.
QByteArray completeStream(const QString& text) {
    return "data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"" + text.toUtf8() +
           "\"},\"finish_reason\":\"stop\"}]}\n\ndata: [DONE]\n\n";
}

// Pressed, held as a hand holds a click, released.
void heldClick(UinputMouse& mouse) {
    mouse.button(BTN_LEFT, true);
    std::this_thread::sleep_for(60ms);
    mouse.button(BTN_LEFT, false);
}

// A whole session on the guest's kernel: a headless Sway that reads the guest's input devices through
// its own seat, the accessibility bus and a keyring on the session's bus, a Qt editor as a native
// Wayland client, the program started at login with its own endpoint on loopback, and a uinput mouse
// the program reads on the evdev road and passes on to Sway through its clone. Every selection is made
// with that mouse, and every click on the panel too.
class AssistantBarInSway : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sway.ok()) << sway.problem().toStdString();
        ASSERT_TRUE(server.isListening());
        ASSERT_NO_FATAL_FAILURE(startBusServices());
        ASSERT_NO_FATAL_FAILURE(startEditor());
        mouse = std::make_unique<UinputMouse>(kMouseName, 0x1234, 0x567a);
        ASSERT_TRUE(mouse->ok()) << mouse->problem().toStdString();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(waitForTheEditorsAccessibleText());
    }
    void TearDown() override {
        program.stop(kGuestStopBound);
        if (HasFailure() || qEnvironmentVariableIsSet("VM_SHOW_LOG")) {
            // The screen as it was, beside the guest's results.
            if (QFileInfo(QStringLiteral("/vmout")).isWritable())
                sway.grim(QStringLiteral("/vmout/assistant-bar-in-sway.png"));
            std::cerr << "program log:\n" << program.log().toStdString() << std::endl;
            std::cerr << "editor said:\n" << editorOutput.toStdString() << std::endl;
        }
        for (QProcess* process : {&editor, &keyring, &launcher}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            EXPECT_TRUE(process->waitForFinished(10000)) << "a helper did not end on SIGTERM";
        }
        atspi.reset();
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("assistant-bar-session"));
    }

    // What every helper of the session starts with.
    QProcessEnvironment sessionEnvironment() const {
        QProcessEnvironment env = sway.clientEnvironment();
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return env;
    }
    void startBusServices() {
        QDir(home.path()).mkpath(QStringLiteral("data"));
        launcher.setProcessEnvironment(sessionEnvironment());
        launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                       {QStringLiteral("--launch-immediately")});
        ASSERT_TRUE(launcher.waitForStarted(5000)) << "at-spi-bus-launcher did not start";
        keyring.setProcessEnvironment(sessionEnvironment());
        keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        keyring.start(QStringLiteral("gnome-keyring-daemon"),
                      {QStringLiteral("--unlock"), QStringLiteral("--foreground"),
                       QStringLiteral("--components=secrets")});
        ASSERT_TRUE(keyring.waitForStarted(5000)) << "gnome-keyring-daemon did not start";
        keyring.write("vm-password");
        keyring.closeWriteChannel();
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(sway.busAddress(), QStringLiteral("assistant-bar-session")));
        ASSERT_TRUE(bus->isConnected());
        for (const QString& name :
             {QStringLiteral("org.a11y.Bus"), QStringLiteral("org.freedesktop.secrets")})
            ASSERT_TRUE(
                pollUntil([&] { return bus->interface()->isServiceRegistered(name).value(); }, 30000ms))
                << name.toStdString() << " never came on the session bus";
        ASSERT_TRUE(switchAccessibilityOn(*bus, 10000));

        QProcess store;
        store.setProcessEnvironment(sessionEnvironment());
        store.setProcessChannelMode(QProcess::MergedChannels);
        store.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=AssistantBarHelpers.DISABLED_StoreKey")});
        ASSERT_TRUE(store.waitForFinished(60000)) << "the key was not stored in time";
        ASSERT_EQ(store.exitCode(), 0) << store.readAll().toStdString();
    }
    void startEditor() {
        QProcessEnvironment env = sessionEnvironment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        editor.setProcessEnvironment(env);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=AssistantBarHelpers.DISABLED_Editor")});
        ASSERT_TRUE(editor.waitForStarted(10000));
        ASSERT_TRUE(pollUntil([&] { return editorWindow() && editorWindow()->focused && words.size() >= 5; },
                              60000ms))
            << "the editor never showed its words with the focus";
    }
    void startProgram() {
        program.setArguments({QString::fromLatin1(AppDelegate::loginItemArgument)});
        program.writeDefaults(
            QJsonObject{{QStringLiteral("smoothScroll"), false},
                        {QStringLiteral("showActionFeedback"), false},
                        {QStringLiteral("onboardingCompleted"), true},
                        {QStringLiteral("qyro.provider.mode"), QStringLiteral("ownAPI")},
                        {QStringLiteral("qyro.directConsentVersion"), 2},
                        {QStringLiteral("qyro.provider.baseURL"), server.baseUrl() + "/v1"},
                        {QStringLiteral("qyro.provider.model"), QStringLiteral("local-model")}});
        program.setQtPlatform(QStringLiteral("wayland"));
        program.setSessionBus(sway.busAddress());
        program.setEnvironmentVariable(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        program.setEnvironmentVariable(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
        program.setEnvironmentVariable(QStringLiteral("WAYLAND_DISPLAY"), sway.waylandSocket());
        program.setEnvironmentVariable(QStringLiteral("SWAYSOCK"), sway.ipcSocket());
        program.setEnvironmentVariable(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"),
                                       QStringLiteral("1"));
        program.setEnvironmentVariable(QStringLiteral("LSAN_OPTIONS"),
                                       qEnvironmentVariable("LSAN_OPTIONS") +
                                           QStringLiteral(":suppressions=" VELMORA_QT_WAYLAND_LSAN));
        ASSERT_TRUE(program.start());
        ASSERT_TRUE(
            program.waitForLog(QStringLiteral("Input road: evdev/uinput in the wayland session"), 60s));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("evdev_mouse_grabbed node=") + mouse->node(), 30s));
        ASSERT_TRUE(program.waitForLog(QStringLiteral("qyro-selection: monitor started"), 30s));
        ASSERT_TRUE(waitForBothMice(program, 60s));
        const QString clone = QStringLiteral("Velmora virtual mouse (%1)").arg(kMouseName);
        ASSERT_TRUE(pollUntil([&] { return swayReads(clone); }, 30000ms))
            << "Sway never took the program's clone of the mouse as a pointer";
        placement = std::make_unique<SwayWindowPlacement>(sway.ipcSocket(), program.processId());
    }

    // Qt builds an application's accessible tree as it is first asked, which under emulation takes
    // longer than a look may: the editor is looked at as the program looks until a look ends within
    // its time and finds the editor's text without a selection.
    void waitForTheEditorsAccessibleText() {
        atspi = std::make_unique<AtspiAccessibility>(*bus);
        QElapsedTimer uptime;
        uptime.start();
        QyroSelectionService service(
            *atspi, [&uptime] { return double(uptime.nsecsElapsed()) / 1e9; },
            static_cast<qint32>(QCoreApplication::applicationPid()));
        QyroSelectionCaptureResult result = QyroSelectionFailure::unavailable;
        const bool read = pollUntil(
            [&] {
                result = QCoro::waitFor(
                    service.capture({static_cast<qint32>(editor.processId()), std::nullopt, std::nullopt},
                                    QPointF(), QyroCancellation()));
                const auto* failure = std::get_if<QyroSelectionFailure>(&result);
                return failure && *failure == QyroSelectionFailure::noSelection;
            },
            60000ms);
        const auto* failure = std::get_if<QyroSelectionFailure>(&result);
        ASSERT_TRUE(read) << "the editor's text was never read through accessibility in time (last: "
                          << (failure ? toString(*failure).toStdString() : "a selection") << ")";
    }

    // Whether Sway lists a pointer of that name among its inputs.
    bool swayReads(const QString& name) {
        QProcess process;
        process.start(QStringLiteral("swaymsg"),
                      {QStringLiteral("-s"), sway.ipcSocket(), QStringLiteral("-r"), QStringLiteral("-t"),
                       QStringLiteral("get_inputs")});
        if (!process.waitForFinished(10000)) return false;
        for (const QJsonValue& input : QJsonDocument::fromJson(process.readAllStandardOutput()).array())
            if (input[QStringLiteral("name")].toString() == name &&
                input[QStringLiteral("type")].toString() == QLatin1String("pointer"))
                return true;
        return false;
    }
    // Reads what the editor printed: its words' boxes, its text and its clipboard, as they change.
    void readEditor() {
        editorOutput += QString::fromUtf8(editor.readAllStandardOutput());
        for (const QString& line : editorOutput.split(QLatin1Char('\n'))) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() == 6 && parts[0] == QLatin1String("word"))
                words[parts[1]] = QRect(QPoint(parts[2].toInt(), parts[3].toInt()),
                                        QPoint(parts[4].toInt(), parts[5].toInt()));
            else if (line.startsWith(QLatin1String("text ")))
                text = line.mid(5);
            else if (line.startsWith(QLatin1String("clipboard ")))
                clipboard = line.mid(10);
            else if (line.startsWith(QLatin1String("selection ")))
                selected = line.mid(10);
        }
    }
    std::optional<SwayWindow> editorWindow() {
        readEditor();
        for (const SwayWindow& window : swayWindows(sway.tree()))
            if (window.pid == editor.processId()) return window;
        return std::nullopt;
    }
    // The word's box on the screen.
    QRect wordOnScreen(const QString& word) {
        readEditor();
        const std::optional<SwayWindow> window = editorWindow();
        if (!window || !words.count(word)) return {};
        return words[word].translated(window->content.topLeft());
    }
    // The program's one window on the screen (the panel: started at login, it opens no other).
    std::optional<QRect> panel() {
        const auto frames = placement->ownWindowFrames();
        if (!frames || frames->size() != 1) return std::nullopt;
        return frames->front();
    }
    // The pointer put on that point of the screen, as a hand moving the mouse there ends: the
    // compositor's cursor set, then a motion through the mouse, so the client under it is told.
    void pointAt(QPoint point) {
        ASSERT_TRUE(
            sway.swaymsg(QStringLiteral("seat seat0 cursor set %1 %2").arg(point.x() - 1).arg(point.y())));
        mouse->move(1, 0);
        std::this_thread::sleep_for(30ms);
    }
    void clickAt(QPoint point) {
        ASSERT_NO_FATAL_FAILURE(pointAt(point));
        heldClick(*mouse);
    }
    // A click into the editor away from the words, which ends the selection; the program's look after
    // it ends (it finds nothing and says so) before the next selection begins, or it would read that
    // selection half made.
    void clickAway(QPoint away) {
        const int looksBefore = program.logCount(QStringLiteral("qyro-selection: bundle="));
        ASSERT_NO_FATAL_FAILURE(clickAt(away));
        EXPECT_TRUE(pollUntil(
            [&] { return program.logCount(QStringLiteral("qyro-selection: bundle=")) > looksBefore; },
            20000ms))
            << "the program's look after the click away never ended";
    }
    // Whether the editor says the word is selected; a hand lets go once it sees the selection, and the
    // emulated editor may draw it well after the mouse moved.
    bool editorSelected(const QString& word) {
        return pollUntil(
            [&] {
                readEditor();
                return selected == word;
            },
            10000ms);
    }
    // A double click on the word, or a drag across it from its first character to its last.
    void select(const QString& word, bool drag) {
        const QRect box = wordOnScreen(word);
        ASSERT_FALSE(box.isEmpty()) << "no box for " << word.toStdString();
        if (!drag) {
            ASSERT_NO_FATAL_FAILURE(pointAt(box.center()));
            heldClick(*mouse);
            std::this_thread::sleep_for(80ms);
            mouse->button(BTN_LEFT, true);
            EXPECT_TRUE(editorSelected(word))
                << "the double click selected \"" << selected.toStdString() << "\"";
            mouse->button(BTN_LEFT, false);
            return;
        }
        ASSERT_NO_FATAL_FAILURE(pointAt(QPoint(box.left() + 1, box.center().y())));
        mouse->button(BTN_LEFT, true);
        for (int x = box.left() + 1; x < box.right() - 1; x += 4) {
            mouse->move(std::min(4, box.right() - 1 - x), 0);
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(editorSelected(word)) << "the drag selected \"" << selected.toStdString() << "\"";
        mouse->button(BTN_LEFT, false);
    }

    // Ten selections with the mouse, double clicks and drags by turns over five words, each to bring the
    // bar beside the word; through the actions, the bar's first action sends the word, Copy puts that
    // round's answer on the clipboard as the editor reads it, and Replace at the end changes exactly the
    // word in the document. Prints the times from each release to the bar.
    void selectTenTimes(bool throughTheActions) {
        const QStringList rounds{QStringLiteral("quick"), QStringLiteral("brown"), QStringLiteral("jumps"),
                                 QStringLiteral("over"), QStringLiteral("lazy")};
        std::vector<double> releaseToBar;
        int barsBeside = 0;
        int copied = 0;
        int retried = 0;
        const QPoint away = [&] {
            const std::optional<SwayWindow> window = editorWindow();
            return window ? window->content.center() + QPoint(0, 120) : QPoint();
        }();
        for (int round = 0; round < 10; ++round) {
            const QString word = rounds[round % rounds.size()];
            const QString answer = QStringLiteral("answer %1").arg(round);
            const bool drag = round % 2 == 1;
            const std::string label = (drag ? "drag over " : "double click on ") + word.toStdString();
            server.setResponse("/v1/chat/completions",
                               {200, {{"Content-Type", "text/event-stream"}}, completeStream(answer)});
            const qsizetype requestsBefore = server.requestsTo("/v1/chat/completions").size();

            // The editor's accessible side answers its first reads slowly under emulation: a capture that
            // timed out (it says so) is the only one made again, after the selection is let go.
            std::optional<QRect> bar;
            auto released = std::chrono::steady_clock::now();
            bool shown = false;
            for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
                if (attempt > 0) {
                    ++retried;
                    ASSERT_NO_FATAL_FAILURE(clickAway(away));
                }
                const int timedOutBefore = program.logCount(QStringLiteral("result=timedOut"));
                ASSERT_NO_FATAL_FAILURE(select(word, drag));
                released = std::chrono::steady_clock::now();
                shown = pollUntil(
                            [&] {
                                return ((bar = panel()) && bar->height() < 100) ||
                                       program.logCount(QStringLiteral("result=timedOut")) > timedOutBefore;
                            },
                            20000ms) &&
                        bar && bar->height() < 100;
            }
            ASSERT_TRUE(shown) << label << ": no bar";
            releaseToBar.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - released)
                    .count());
            // Sway moves the floated panel once it is shown; the place it ends at counts.
            pollUntil(
                [&] {
                    const QRect box = wordOnScreen(word);
                    return (bar = panel()) && !bar->intersects(box) && bar->left() <= box.center().x() &&
                           box.center().x() <= bar->right();
                },
                10000ms);
            const QRect box = wordOnScreen(word);
            const bool beside =
                bar && !bar->intersects(box) && bar->left() <= box.center().x() &&
                box.center().x() <= bar->right() &&
                std::min(std::abs(bar->bottom() - box.top()), std::abs(bar->top() - box.bottom())) <= 40;
            EXPECT_TRUE(beside) << label << ": the bar at (" << bar->x() << "," << bar->y() << " "
                                << bar->width() << "x" << bar->height() << "), the word at (" << box.x()
                                << "," << box.y() << " " << box.width() << "x" << box.height() << ")";
            barsBeside += beside ? 1 : 0;

            if (throughTheActions) {
                // The bar's first action, then Copy in the result card's footer.
                ASSERT_NO_FATAL_FAILURE(clickAt(bar->topLeft() + QPoint(6 + 3 + 16 + 1 + 10, 18)));
                const bool sent = pollUntil(
                    [&] { return server.requestsTo("/v1/chat/completions").size() > requestsBefore; },
                    20000ms);
                ASSERT_TRUE(sent) << label << ": the action sent nothing";
                if (sent) {
                    const QByteArray body = server.requestsTo("/v1/chat/completions").last().body;
                    EXPECT_TRUE(body.contains("\"content\":\"" + word.toUtf8() + "\""))
                        << label << ": " << body.toStdString();
                }
                std::optional<QRect> card;
                const bool opened =
                    pollUntil([&] { return (card = panel()) && card->height() > 150; }, 20000ms);
                EXPECT_TRUE(opened) << label << ": no result card";
                if (opened) {
                    // The answer streams in before Copy is offered; Copy then holds it.
                    pollUntil([&] { return false; }, 500ms);
                    ASSERT_NO_FATAL_FAILURE(clickAt(card->bottomLeft() + QPoint(6 + 6 + 10, -6 - 13)));
                    // A result stays until it is closed (the button at its header's end).
                    ASSERT_NO_FATAL_FAILURE(clickAt(card->topRight() + QPoint(-6 - 6 - 9, 6 + 13)));
                }
                EXPECT_TRUE(pollUntil([&] { return !panel(); }, 20000ms)) << label << ": the card stayed";
                ASSERT_NO_FATAL_FAILURE(clickAway(away));
                // A Wayland client is told of the clipboard while it has the keyboard: the editor
                // hears of the copy once the closed card gives the focus back.
                if (opened) {
                    const bool got = pollUntil(
                        [&] {
                            readEditor();
                            return clipboard == answer;
                        },
                        20000ms);
                    EXPECT_TRUE(got) << label << ": the clipboard holds \"" << clipboard.toStdString()
                                     << "\"";
                    copied += got ? 1 : 0;
                }
            } else {
                // A click into the editor away from the words ends the selection, and the bar goes.
                ASSERT_NO_FATAL_FAILURE(clickAway(away));
                EXPECT_TRUE(pollUntil([&] { return !panel(); }, 20000ms)) << label << ": the bar stayed";
            }
        }
        EXPECT_EQ(barsBeside, 10);
        EXPECT_EQ(text, QString()) << "the document changed";
        if (throughTheActions) {
            EXPECT_EQ(copied, 10);

            // Replace: the answer takes the word's place, and only its place.
            server.setResponse(
                "/v1/chat/completions",
                {200, {{"Content-Type", "text/event-stream"}}, completeStream(QStringLiteral("slow"))});
            ASSERT_NO_FATAL_FAILURE(select(QStringLiteral("quick"), false));
            std::optional<QRect> bar;
            ASSERT_TRUE(pollUntil([&] { return (bar = panel()) && bar->height() < 100; }, 20000ms));
            pollUntil([&] { return false; }, 500ms);
            bar = panel();
            ASSERT_TRUE(bar);
            ASSERT_NO_FATAL_FAILURE(clickAt(bar->topLeft() + QPoint(6 + 3 + 16 + 1 + 10, 18)));
            std::optional<QRect> card;
            ASSERT_TRUE(pollUntil([&] { return (card = panel()) && card->height() > 150; }, 20000ms));
            pollUntil([&] { return false; }, 500ms);
            ASSERT_NO_FATAL_FAILURE(clickAt(card->bottomLeft() + QPoint(82, -6 - 13)));
            EXPECT_TRUE(pollUntil(
                [&] {
                    readEditor();
                    return text == QStringLiteral("The slow brown fox jumps over the lazy dog.");
                },
                20000ms))
                << "the document reads \"" << text.toStdString() << "\"";
            EXPECT_TRUE(pollUntil([&] { return !panel(); }, 20000ms)) << "the card stayed after Replace";
        }
        std::sort(releaseToBar.begin(), releaseToBar.end());
        if (!releaseToBar.empty()) {
            const auto at = [&](double share) {
                return releaseToBar[std::min(releaseToBar.size() - 1,
                                             std::size_t(share * double(releaseToBar.size())))];
            };
            std::cout << "release to bar in the guest's Sway, " << releaseToBar.size()
                      << " selections: median " << at(0.5) << " ms, p90 " << at(0.9) << " ms, max "
                      << releaseToBar.back() << " ms; " << retried
                      << " selections made again after a capture timed out" << std::endl;
        }
    }

    HeadlessSway sway{"input type:pointer accel_profile flat\nfocus_follows_mouse no\n",
                      HeadlessSway::Input::kernel};
    QTemporaryDir home;
    QProcess launcher;
    QProcess keyring;
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<AtspiAccessibility> atspi;
    QProcess editor;
    QString editorOutput;
    std::map<QString, QRect> words; // in the editor's window
    QString text;
    QString clipboard;
    QString selected;
    test::LoopbackHttpServer server;
    VelmoraProcess program;
    std::unique_ptr<UinputMouse> mouse;
    std::unique_ptr<SwayWindowPlacement> placement;
};

// In Sway, with a real mouse on the guest's kernel, a selection brings the bar beside it, ten times of
// ten.
TEST_F(AssistantBarInSway, AMouseSelectionBringsTheBarBesideIt) {
    selectTenTimes(false);
}

// The bar's action sends the selection, Copy puts the answer on the clipboard ten times of ten, and
// Replace changes exactly the selected word in the editor's document.
TEST_F(AssistantBarInSway, TheBarsActionIsCopiedAndReplaceEditsTheText) {
    selectTenTimes(true);
}

TEST(AssistantBarHelpers, DISABLED_StoreKey) {
    SecretServiceKeychain keychain;
    ASSERT_TRUE(QCoro::waitFor(QyroKeychain::standard().saveKey(keychain, "sk-vm")));
}

// A Qt editor with the test's sentence; it prints each word's box in its window, its text and its
// selection when they change, and what the clipboard holds when that changes.
TEST(AssistantBarHelpers, DISABLED_Editor) {
    // A name of its own, as an application has: the test binary is on the accessibility bus under its
    // own name too, and of two applications of one name that were never seen active none is taken.
    QCoreApplication::setApplicationName(QStringLiteral("velmora-test-editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora-test-editor"));
    QTextEdit edit;
    edit.setAcceptRichText(false);
    edit.setPlainText(kEditorText);
    edit.resize(600, 400);
    QObject::connect(&edit, &QTextEdit::textChanged,
                     [&] { std::cout << "text " << edit.toPlainText().toStdString() << std::endl; });
    QObject::connect(&edit, &QTextEdit::selectionChanged, [&] {
        std::cout << "selection " << edit.textCursor().selectedText().toStdString() << std::endl;
    });
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] {
        std::cout << "clipboard " << QGuiApplication::clipboard()->text().toStdString() << std::endl;
    });
    edit.show();
    edit.setFocus();
    QTimer::singleShot(500, &edit, [&] {
        qsizetype from = 0;
        for (const QString& word : kEditorText.split(QLatin1Char(' '))) {
            const qsizetype at = kEditorText.indexOf(word, from);
            from = at + word.size();
            QTextCursor start(edit.document());
            start.setPosition(int(at));
            QTextCursor end(edit.document());
            end.setPosition(int(from));
            const QRect first = edit.cursorRect(start);
            const QRect last = edit.cursorRect(end);
            const QPoint topLeft = edit.viewport()->mapTo(&edit, first.topLeft());
            const QPoint bottomRight = edit.viewport()->mapTo(&edit, QPoint(last.left(), first.bottom()));
            std::cout << "word " << QString(word).remove(QLatin1Char('.')).toStdString() << " " << topLeft.x()
                      << " " << topLeft.y() << " " << bottomRight.x() << " " << bottomRight.y() << std::endl;
        }
    });
    QCoreApplication::exec();
}

} // namespace
