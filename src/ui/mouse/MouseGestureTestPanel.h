#pragma once

#include "mouse_input/InputEventBus.h"
#include "mouse_input/MouseMonitorSessionTypes.h"

#include <QColor>
#include <QDateTime>
#include <QUuid>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

class QLabel;
class QBoxLayout;

namespace velmora {

class SettingsSmallButton;

// The mouse event monitor's side of the live gesture test: its test bus and the calls that make it
// publish there.
class GestureTestMonitor {
public:
    virtual ~GestureTestMonitor() = default;
    virtual InputEventBus<MouseTestEvent>& testEventBus() = 0;
    // The monitor publishes test events only while a subscriber is registered.
    virtual void addTestEventSubscriber(const QUuid& token) = 0;
    virtual void removeTestEventSubscriber(const QUuid& token) = 0;
    // Starts the monitor if it is not running yet.
    virtual void start() = 0;
};

// Where the live gesture test listens.
struct GestureTestSources {
    GestureTestMonitor* monitor = nullptr;                    // null: no mouse monitor to hear
    InputEventBus<MouseTestEvent>* smoothScrollBus = nullptr; // null: no smooth-scroll service
};

// The inspector card that logs, newest first, what the input side makes of the mouse while it is on
// screen. It only listens: nothing it does changes a mapping or a setting.
class MouseGestureTestPanel final : public QWidget {
    Q_OBJECT
public:
    struct GestureEvent {
        QUuid id;
        QDateTime timestamp;
        QString type;
        QString detail;
        QString iconName;
        QColor color;
    };
    static constexpr std::size_t maximumEvents = 50;

    MouseGestureTestPanel(GestureTestSources sources, std::function<void()> onClose,
                          QWidget* parent = nullptr);
    ~MouseGestureTestPanel() override;

    // The row an event becomes (its id and time are left to the caller).
    static GestureEvent describe(const MouseTestEvent& event);

    const std::deque<GestureEvent>& events() const { return events_; }
    bool isListening() const { return isListening_; }
    void appendEvent(const MouseTestEvent& event);
    void close();
    SettingsSmallButton* clearButton() const { return clearButton_; }
    QString countText() const;
    QString subtitle() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void startListening();
    void stopListening();
    void clearEvents();
    void updateChrome();
    QWidget* rowView(const GestureEvent& event) const;

    GestureTestSources sources_;
    std::function<void()> onClose_;
    std::deque<GestureEvent> events_;
    bool isListening_ = false;
    std::optional<QUuid> mouseMonitorToken_;
    std::optional<QUuid> smoothScrollToken_;
    QBoxLayout* rows_ = nullptr;
    QWidget* emptyState_ = nullptr;
    QLabel* subtitleLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    SettingsSmallButton* clearButton_ = nullptr;
};

} // namespace velmora
