#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// One run-JavaScript event for the active tab of a browser's front window. The codes are the
// browser's own four-character codes, read from its scripting definition.
struct BrowserScriptEvent {
    std::int32_t processID = 0;
    std::uint32_t eventClass = 0;
    std::uint32_t eventID = 0;
    std::uint32_t scriptKeyword = 0;     // the parameter that carries the script ('----': direct)
    std::uint32_t tabKeyword = 0;        // the parameter that carries the tab specifier
    std::uint32_t activeTabProperty = 0; // the window property naming its active tab (window 1)
    QString script;

    bool operator==(const BrowserScriptEvent&) const = default;
};

// What sending an event came to: an error of the send itself, or the reply's fields.
struct BrowserScriptReply {
    std::optional<int> sendError; // the send failed with this error number
    QString sendErrorMessage;
    int errorNumber = 0; // the reply's error number ("errn"), 0 when absent
    QString errorMessage;
    std::optional<QString> result; // the reply's direct parameter as text
};

// Scripting of a running browser by inter-application events: its scripting definition, the
// permission to send it events, and sending one. Blocking; called on a worker queue, one at a time.
class BrowserScripting {
public:
    // Permission statuses: granted, refused by the user, consent would be needed, no such process.
    static constexpr int permissionGranted = 0, permissionDenied = -1743, permissionNeedsConsent = -1744,
                         noSuchProcess = -600;

    virtual ~BrowserScripting() = default;
    // False where browsers can't be scripted this way.
    virtual bool isSupported() const = 0;
    // The scripting definition (XML) of the application at that path; nothing when there is none.
    virtual std::optional<QByteArray> scriptingDefinition(const QString& applicationPath) = 0;
    virtual int determinePermission(std::int32_t processID, std::uint32_t eventClass, std::uint32_t eventID,
                                    bool askUser) = 0;
    // Waits for the reply at most `timeoutSeconds`; never interacts with the user.
    virtual BrowserScriptReply send(const BrowserScriptEvent& event, double timeoutSeconds) = 0;
};

} // namespace velmora
