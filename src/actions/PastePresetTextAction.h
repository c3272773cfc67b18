#pragma once

#include "actions/ActionConfigState.h"
#include "actions/ActionExecutable.h"
#include "core_kit/Cancellation.h"
#include "platform/Clipboard.h"

#include <QObject>

#include <memory>

namespace velmora {

class KeyEventPoster;
class Scheduler;
class AccessibilityGate;

// Pastes stored text: puts it on the clipboard, presses Command-V, then puts back every format the
// clipboard held before. JSON: {"textContent": "...", "textName": "..."}.
class PastePresetTextAction final : public ActionExecutable {
public:
    PastePresetTextAction(QString textName, QString textContent)
        : textName(std::move(textName)), textContent(std::move(textContent)) {}

    QString textName;
    QString textContent;

    QString displayName() const override;
    QString icon() const override { return QStringLiteral("doc.on.clipboard"); }
    QCoro::Task<void> execute() const override;
    bool isValid() const override { return !textName.isEmpty() && !textContent.isEmpty(); }
    QString toJSONString() const override;
    bool showsFeedback() const override { return true; }

    static std::shared_ptr<PastePresetTextAction> fromJSONString(const QString& json);

    struct Services {
        Clipboard& clipboard;
        KeyEventPoster& poster;
        Scheduler& scheduler;
        AccessibilityGate& gate;
    };
    static Services platformServices();

    static constexpr double pauseBeforeKeystroke = 0.020;
    static constexpr double pauseBeforeRestore = 0.100;
    // An application busy when the keystroke comes reads the clipboard later: the user's contents come
    // back once the pasted ones were read, looked at this often, and at the latest after this long.
    static constexpr double readCheckInterval = 0.020;
    static constexpr double longestWaitBeforeRestore = 2.0;
    // The clipboard is restored on every way out: success, ActionError::invalidAction (no Accessibility
    // trust, keystroke not posted) and TaskCancelledError (token cancelled during a pause).
    static QCoro::Task<void> paste(QString text, Services services, CancellationToken token = {});
    // At quit: the clipboard of every paste still waiting is the user's again.
    static void giveClipboardsBackForQuit();
    // The same with every format of `content` on the clipboard (plain text and HTML, say), so that
    // each application takes the one it reads.
    static QCoro::Task<void> paste(ClipboardSnapshot content, Services services,
                                   CancellationToken token = {});
};

// Editor state of a paste-preset-text action.
class PastePresetTextConfigState final : public QObject, public ActionConfigState {
    Q_OBJECT
    Q_PROPERTY(QString textName READ textName WRITE setTextName NOTIFY textNameChanged)
    Q_PROPERTY(QString textContent READ textContent WRITE setTextContent NOTIFY textContentChanged)
public:
    explicit PastePresetTextConfigState(QObject* parent = nullptr) : QObject(parent) {}

    QString textName() const { return textName_; }
    void setTextName(const QString& name);
    QString textContent() const { return textContent_; }
    void setTextContent(const QString& text);

    bool isValid() const override { return !textName_.isEmpty() && !textContent_.isEmpty(); }
    std::shared_ptr<ActionExecutable> buildAction() const override;
    QCoro::Task<void> runAction() override;
    void reset() override;

signals:
    void textNameChanged();
    void textContentChanged();

private:
    QString textName_;
    QString textContent_;
};

} // namespace velmora
