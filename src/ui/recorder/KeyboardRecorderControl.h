#pragma once

#include "ui/recorder/LocalEventMonitor.h"
#include "ui/recorder/RecorderShortcutSuspension.h"

#include <QAbstractButton>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

// One captured key-down: the stored key code and the held modifiers as event-flag bits.
struct RecorderKeyEvent {
    std::uint16_t keyCode = 0;
    std::uint64_t modifiers = 0;
    int qtKey = 0; // what the key is to Qt (Tab, Escape and the delete keys decide by it)
    bool operator==(const RecorderKeyEvent&) const = default;
};

class RecorderClearButton;

// The push button in which the user records a key combination: focusing it starts a recording, with
// global hot keys suspended; losing focus ends it. What a key means is up to a subclass.
class KeyboardRecorderControl : public QAbstractButton {
    Q_OBJECT
public:
    explicit KeyboardRecorderControl(QWidget* parent = nullptr,
                                     RecorderShortcutSuspending* suspender = nullptr);
    ~KeyboardRecorderControl() override;

    void setDisplayText(const QString& text);
    QString displayText() const { return displayText_; }
    bool isRecording() const { return currentID_.has_value(); }
    std::optional<std::uint64_t> currentSessionID() const { return currentID_; }
    // What the button shows: the recorded text, else the idle or recording placeholder.
    QString titleText() const;
    QAbstractButton* clearButton() const;

    void beginRecording();
    void endRecording();
    // Moves the focus to the next widget; stops recording when the focus stays here.
    void advanceKeyViewAfterCapture();

    QSize sizeHint() const override;
    // The line under the title of a control at least 40 px high.
    QString hintText() const;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    virtual void recordingDidBegin(std::uint64_t) {}
    virtual void recordingDidEnd(std::uint64_t) {}
    virtual void handleKeyDown(const RecorderKeyEvent&) {}
    virtual void handleFlagsChanged(std::uint64_t) {}
    virtual void clearRecording() {}
    // The keys that edit instead of being recorded: Tab moves on, Escape cancels, the delete keys
    // clear. A subclass asks only for keys pressed without modifiers; true when the key was handled.
    bool handleEditingKey(int qtKey);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LocalEventMonitor::Disposition capture(QObject* receiver, QEvent* event);
    void deliverKey(QKeyEvent* event);
    void scheduleKeyViewParticipation();
    void leaveKeyViewLoop();
    void layoutClearButton();

    RecorderClearButton* clearButton_;
    RecorderShortcutSuspending* suspender_;
    std::uint64_t generation_ = 0;
    std::optional<std::uint64_t> currentID_;
    std::unique_ptr<RecorderShortcutSuspensionLease> lease_;
    std::unique_ptr<LocalEventMonitor> captureMonitor_;
    std::uint64_t keyViewActivationGeneration_ = 0;
    QString displayText_;
};

} // namespace velmora
