#pragma once

#include "devices/ButtonIdentificationSession.h"
#include "devices/MouseProfile.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace velmora {

class IdentificationScreenFrameReporter;
class SettingsSmallButton;
class SettingsMenuField;
class ThemedLabel;

// The dashed area the user presses the mouse's buttons over. Behind it lies the frame reporter, so
// the session knows where it is on screen; hovering only changes its look.
class IdentificationCaptureZone final : public QWidget {
    Q_OBJECT
public:
    explicit IdentificationCaptureZone(std::function<void(std::optional<QRectF>)> onFrameChange,
                                       QWidget* parent = nullptr);
    IdentificationScreenFrameReporter* reporter() const { return reporter_; }
    bool isPointerInside() const { return pointerInside_; }
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF textRect(double width) const;

    IdentificationScreenFrameReporter* reporter_;
    bool pointerInside_ = false;
};

// The hint over the picture of a mouse that was never identified; clicking it starts identification.
class MouseSetupHintButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit MouseSetupHintButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A 28-point round button over the mouse picture (Identify, Clear Model Binding): its symbol in the
// tint, on the tint at 12 %.
class PictureRoundButton final : public QAbstractButton {
    Q_OBJECT
public:
    PictureRoundButton(const QString& symbol, bool accentTint, const QString& text,
                       QWidget* parent = nullptr);
    const QString& symbol() const { return symbol_; }
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    bool accentTint_;
};

// The inspector panel of button identification: pick the model by hand, or press the mouse's
// buttons over the capture zone; the status line, Done, and the list of what was recognised. The
// panel reads the session it is given; `sync()` shows the session's current state.
class MouseIdentificationPanel final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::weak_ptr<ButtonIdentificationSession> session;
        // The vendor's profiles; nothing when no mouse is selected (the menu is then empty).
        std::optional<std::vector<MouseProfile>> candidates;
        std::function<void()> onClose;
        std::function<void()> onDone;
        std::function<void(const MouseProfile&)> onBindModel;
        std::function<void(std::optional<QRectF>)> onCaptureFrame;
    };

    explicit MouseIdentificationPanel(Inputs inputs, QWidget* parent = nullptr);

    void sync();
    // `keptButtons`: whether the run handed learned buttons to be stored (says what a finished run
    // really did).
    static QString statusText(ButtonIdentificationSession::State state, bool keptButtons);
    static QString statusSymbol(ButtonIdentificationSession::State state);

    IdentificationCaptureZone* captureZone() const { return captureZone_; }
    SettingsMenuField* modelField() const { return modelField_; }
    SettingsSmallButton* doneButton() const { return doneButton_; }
    QString shownStatus() const;
    // The "Identified" rows as shown: title and badge of each.
    std::vector<std::pair<QString, QString>> shownRows() const { return shownRows_; }

private:
    void rebuildRows(const std::vector<ButtonIdentificationSession::IdentificationEvent>& events);

    Inputs inputs_;
    IdentificationCaptureZone* captureZone_ = nullptr;
    SettingsMenuField* modelField_ = nullptr;
    SettingsSmallButton* doneButton_ = nullptr;
    QWidget* statusSymbol_ = nullptr;
    ThemedLabel* statusLabel_ = nullptr;
    QWidget* identifiedField_ = nullptr;
    QVBoxLayout* identifiedRows_ = nullptr;
    std::vector<std::pair<QString, QString>> shownRows_;
    std::size_t shownEventCount_ = 0;
};

} // namespace velmora
