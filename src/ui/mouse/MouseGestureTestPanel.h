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

// Where the live gesture test listens: the mouse event monitor's test bus (with the calls that make
// the monitor publish to it) and, when the smooth-scroll service offers one, that service's bus.
struct GestureTestSources {
    InputEventBus<MouseTestEvent>* monitorBus = nullptr;
    std::function<void(const QUuid&)> addMonitorSubscriber;
    std::function<void(const QUuid&)> removeMonitorSubscriber;
    std::function<void()> startMonitor;
    InputEventBus<MouseTestEvent>* smoothScrollBus = nullptr;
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
