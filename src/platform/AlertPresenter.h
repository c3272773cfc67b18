#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

enum class AlertStyle { informational, warning, critical };

struct AlertRequest {
    QString message;
    QString informativeText;
    AlertStyle style = AlertStyle::warning;
    QStringList buttons; // first is the default button
};

// Modal alerts on the main thread.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // Index of the button chosen; nothing when no alert can be shown.
    virtual std::optional<int> runModal(const AlertRequest& request) = 0;
};

} // namespace velmora
