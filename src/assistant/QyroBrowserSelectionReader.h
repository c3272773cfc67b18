#pragma once

#include "assistant/QyroBrowserSelectionEvent.h"
#include "assistant/QyroSelection.h"

#include <functional>
#include <variant>

namespace velmora {

// One browser capture: the browser's command from its scripting definition, the permission check,
// the read script and a probe that confirms the same document still has the selection, all within
// one 0.4 s deadline. Blocking; runs on the browser service's queue. No state between reads.
class QyroBrowserSelectionReader final {
public:
    static constexpr double deadlineSeconds = 0.4;

    using Load = std::function<std::optional<QyroBrowserSelectionEvent>(const QString& applicationPath,
                                                                        QyroBrowserSelectionTarget)>;
    using Permission =
        std::function<int(qint32 processID, std::uint32_t eventClass, std::uint32_t eventID, bool askUser)>;
    using Send = std::function<BrowserScriptReply(const BrowserScriptEvent&, double timeoutSeconds)>;
    using Now = std::function<double()>;

    QyroBrowserSelectionReader(Load load, Permission permission, Send send, Now now);
    // Bound to the platform's scripting and the system's uptime.
    static QyroBrowserSelectionReader production(BrowserScripting& scripting);

    QyroSelectionCaptureResult read(QyroBrowserSelectionTarget target, qint32 processID,
                                    const QString& applicationPath) const;
    // The reply's text, or why there is none.
    std::variant<QString, QyroSelectionFailure> send(const BrowserScriptEvent& event, double deadline) const;
    static QyroSelectionFailure failure(int errorNumber, const QString& message);

private:
    Load load_;
    Permission permission_;
    Send send_;
    Now now_;
};

} // namespace velmora
