#include "assistant/QyroBrowserSelectionReader.h"

#include "assistant/QyroBrowserSelectionScript.h"
#include "core_kit/Clock.h"

namespace velmora {

namespace {

constexpr int browserErrorNotPermitted = -1743, browserErrorNeedsConsent = -1744,
              browserErrorTimedOut = -1712;

} // namespace

QyroBrowserSelectionReader::QyroBrowserSelectionReader(Load load, Permission permission, Send send, Now now)
    : load_(std::move(load)), permission_(std::move(permission)), send_(std::move(send)),
      now_(std::move(now)) {}

QyroBrowserSelectionReader QyroBrowserSelectionReader::production(BrowserScripting& scripting) {
    return QyroBrowserSelectionReader(
        [&scripting](const QString& path, QyroBrowserSelectionTarget target) {
            return QyroBrowserSelectionEvent::load(scripting, path, target);
        },
        [&scripting](qint32 processID, std::uint32_t eventClass, std::uint32_t eventID, bool askUser) {
            return scripting.determinePermission(processID, eventClass, eventID, askUser);
        },
        [&scripting](const BrowserScriptEvent& event, double timeout) {
            return scripting.send(event, timeout);
        },
        [] { return Clock::system().uptime(); });
}

QyroSelectionFailure QyroBrowserSelectionReader::failure(int errorNumber, const QString& message) {
    if (errorNumber == browserErrorNotPermitted || errorNumber == browserErrorNeedsConsent)
        return QyroSelectionFailure::browserPermissionRequired;
    if (errorNumber == browserErrorTimedOut) return QyroSelectionFailure::timedOut;
    QString squeezed;
    for (const QChar c : message.toLower())
        if (!c.isSpace()) squeezed.append(c);
    if (squeezed.contains(QLatin1String("javascript")) && squeezed.contains(QLatin1String("appleevents")))
        return QyroSelectionFailure::browserJavaScriptDisabled;
    return QyroSelectionFailure::browserScriptFailed;
}

std::variant<QString, QyroSelectionFailure> QyroBrowserSelectionReader::send(const BrowserScriptEvent& event,
                                                                             double deadline) const {
    const double remaining = deadline - now_();
    if (remaining <= 0) return QyroSelectionFailure::timedOut;
    const BrowserScriptReply reply = send_(event, remaining);
    if (reply.sendError) return failure(*reply.sendError, reply.sendErrorMessage);
    if (now_() > deadline) return QyroSelectionFailure::timedOut;
    if (reply.errorNumber != 0) return failure(reply.errorNumber, reply.errorMessage);
    if (!reply.result) return QyroSelectionFailure::browserScriptFailed;
    return *reply.result;
}

QyroSelectionCaptureResult QyroBrowserSelectionReader::read(QyroBrowserSelectionTarget target,
                                                            qint32 processID,
                                                            const QString& applicationPath) const {
    const auto event = load_(applicationPath, target);
    if (!event) return QyroSelectionFailure::browserUnsupported;
    if (permission_(processID, event->eventClass, event->eventID, false) != 0)
        return QyroSelectionFailure::browserPermissionRequired;
    const auto readEvent = event->makeAppleEvent(processID, QyroBrowserSelectionScript::readScript());
    if (!readEvent) return QyroSelectionFailure::browserUnsupported;
    const double deadline = now_() + deadlineSeconds; // shared by both events

    const auto readReply = send(*readEvent, deadline);
    if (const auto* failed = std::get_if<QyroSelectionFailure>(&readReply)) return *failed;
    const QString& readText = std::get<QString>(readReply);
    const QyroSelectionCaptureResult decoded =
        QyroBrowserSelectionScript::decodeReadReply(readText, processID);
    if (std::holds_alternative<QyroSelectionFailure>(decoded)) return decoded;

    const auto probeEvent = event->makeAppleEvent(processID, QyroBrowserSelectionScript::probeScript());
    if (!probeEvent) return QyroSelectionFailure::browserUnsupported;
    const auto probeReply = send(*probeEvent, deadline);
    if (const auto* failed = std::get_if<QyroSelectionFailure>(&probeReply)) return *failed;
    if (!QyroBrowserSelectionScript::probeConfirms(std::get<QString>(probeReply), readText))
        return QyroSelectionFailure::noSelection;
    return decoded;
}

} // namespace velmora
