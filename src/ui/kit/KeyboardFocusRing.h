#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

namespace velmora {

// The focus ring of every control the keyboard reaches (Tab, Shift-Tab): a rounded rectangle 2 px
// outside it in the accent, darkened (or lightened) until it stands 3:1 off every background of the
// kit; a control focused by a click shows none. One filter on the application draws it in every
// window, so custom-drawn controls get it as well as the toolkit's.
class KeyboardFocusRing final : public QObject {
    Q_OBJECT
public:
    // On a control: true while it holds the focus from the keyboard.
    static constexpr const char* keyboardFocusProperty = "velmoraKeyboardFocus";
    // On a control: the corner radius of its own shape (default 5); the ring follows it 2 px out.
    static constexpr const char* cornerRadiusProperty = "velmoraFocusRingRadius";
    static constexpr double ringOpacity = 1.0;
    static constexpr int ringOutset = 2;

    static void install();
    // The ring's colour in the scheme in use now.
    static QColor ringColour();
    // The ring shown around `control` now, if any.
    static QWidget* ringAround(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardFocusRing() = default;
    void follow(QWidget* control);
    void place();
    void drop();

    QPointer<QWidget> control_;
    QPointer<QWidget> ring_;
};

} // namespace velmora
