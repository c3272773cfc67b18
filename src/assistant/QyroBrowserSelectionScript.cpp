#include "assistant/QyroBrowserSelectionScript.h"

#include "assistant/QyroTextHelpers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cmath>

namespace velmora {

namespace {

// The two scripts share how they find the focused document and its selection. A status answer
// carries only the status; the probe never returns text.
const QString browserScriptShared = QStringLiteral(R"JS(
function focus(doc, depth) {
  if (!doc || depth > 4) return {status: "unsupported"};
  if (!doc.hasFocus()) return {status: "empty"};
  var root = doc, active = doc.activeElement, levels = 0;
  while (active && active.shadowRoot && active.shadowRoot.activeElement) {
    if (++levels > 8) return {status: "unsupported"};
    root = active.shadowRoot;
    active = root.activeElement;
  }
  var tag = active ? String(active.tagName).toUpperCase() : "BODY";
  if (tag === "INPUT" && String(active.type).toLowerCase() === "password") return {status: "secure"};
  if (tag === "IFRAME" || tag === "FRAME") {
    try { return focus(active.contentDocument, depth + 1); } catch (e) { return {status: "unsupported"}; }
  }
  if (tag !== "BODY" && tag !== "HTML" && tag !== "INPUT" && tag !== "TEXTAREA" && !active.isContentEditable)
    return {status: "unsupported"};
  return {doc: doc, active: active, root: root};
}
function selected(context) {
  if (context.status) return context;
  var active = context.active, tag = active ? String(active.tagName).toUpperCase() : "";
  if (tag === "INPUT" || tag === "TEXTAREA") {
    var start = active.selectionStart, end = active.selectionEnd;
    if (typeof start !== "number" || typeof end !== "number" || !(end > start)) return {status: "empty"};
    if (end - start > 80000) return {status: "tooLong"};
    return {doc: context.doc, control: active, start: start, end: end};
  }
  var root = context.root;
  var selection = (root && typeof root.getSelection === "function") ? root.getSelection()
                                                                    : context.doc.defaultView.getSelection();
  if (!selection || selection.isCollapsed || selection.rangeCount === 0) return {status: "empty"};
  if (active && active.isContentEditable &&
      (!active.contains(selection.anchorNode) || !active.contains(selection.focusNode)))
    return {status: "empty"};
  return {doc: context.doc, selection: selection};
}
function documentID(doc) { return String(doc.defaultView.performance.timeOrigin); }
)JS");

const QString browserReadBody = QStringLiteral(R"JS(
var found = selected(focus(document, 0));
if (found.status) return JSON.stringify({status: found.status});
var text = found.control ? String(found.control.value).substring(found.start, found.end)
                         : String(found.selection.toString());
if (text.length > 80000) return JSON.stringify({status: "tooLong"});
if (text.trim().length === 0) return JSON.stringify({status: "empty"});
return JSON.stringify({status: "selected", text: text, documentID: documentID(found.doc)});
)JS");

const QString browserProbeBody = QStringLiteral(R"JS(
var found = selected(focus(document, 0));
if (found.status) return JSON.stringify({status: found.status});
return JSON.stringify({status: "selected", documentID: documentID(found.doc)});
)JS");

QString browserWrapScript(const QString& body) {
    return QStringLiteral("(function () {") + browserScriptShared + body + QStringLiteral("})()");
}

// Equal within one run of the program, not across runs.
size_t browserDocumentSeed() {
    static const size_t seed = size_t(QRandomGenerator::system()->generate64());
    return seed;
}

bool browserOptionalString(const QJsonObject& object, const char* key, std::optional<QString>& out) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return true;
    if (!value.isString()) return false;
    out = value.toString();
    return true;
}

bool browserPositiveNumber(const QString& text) {
    if (text.trimmed() != text || text.isEmpty()) return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value > 0;
}

} // namespace

std::optional<QyroBrowserSelectionScript::Payload>
QyroBrowserSelectionScript::Payload::decode(const QString& reply) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue status = object.value(QLatin1String("status"));
    if (!status.isString()) return std::nullopt;
    static const std::pair<QLatin1String, Status> statuses[] = {
        {QLatin1String("selected"), Status::selected},
        {QLatin1String("empty"), Status::empty},
        {QLatin1String("secure"), Status::secure},
        {QLatin1String("unsupported"), Status::unsupported},
        {QLatin1String("tooLong"), Status::tooLong}};
    Payload payload;
    bool known = false;
    for (const auto& [name, value] : statuses)
        if (status.toString() == name) {
            payload.status = value;
            known = true;
        }
    if (!known) return std::nullopt;
    if (!browserOptionalString(object, "text", payload.text) ||
        !browserOptionalString(object, "documentID", payload.documentID))
        return std::nullopt;
    return payload;
}

const QString& QyroBrowserSelectionScript::readScript() {
    static const QString script = browserWrapScript(browserReadBody);
    return script;
}

const QString& QyroBrowserSelectionScript::probeScript() {
    static const QString script = browserWrapScript(browserProbeBody);
    return script;
}

QyroSelectionCaptureResult QyroBrowserSelectionScript::decodeReadReply(const QString& reply,
                                                                       qint32 processID) {
    if (processID <= 0 || reply.toUtf8().size() > maxReadReplyBytes)
        return QyroSelectionFailure::browserScriptFailed;
    const auto payload = Payload::decode(reply);
    if (!payload) return QyroSelectionFailure::browserScriptFailed;
    switch (payload->status) {
    case Payload::Status::empty:
        return QyroSelectionFailure::noSelection;
    case Payload::Status::secure:
        return QyroSelectionFailure::secureInput;
    case Payload::Status::unsupported:
        return QyroSelectionFailure::browserUnsupported;
    case Payload::Status::tooLong:
        return QyroSelectionFailure::tooLong;
    case Payload::Status::selected:
        break;
    }
    if (!payload->text || payload->text->trimmed().isEmpty()) return QyroSelectionFailure::noSelection;
    if (exceedsCharacters(*payload->text, maxSelectionCharacters)) return QyroSelectionFailure::tooLong;
    if (!payload->documentID || !browserPositiveNumber(*payload->documentID))
        return QyroSelectionFailure::browserScriptFailed;
    QyroSelectionSnapshot snapshot;
    snapshot.processID = processID;
    snapshot.elementID =
        quint64(qHash(QStringLiteral("browser") + *payload->documentID, browserDocumentSeed()));
    snapshot.text = *payload->text;
    snapshot.source = QyroSelectionSource::browserScript;
    return snapshot;
}

bool QyroBrowserSelectionScript::probeConfirms(const QString& probeReply, const QString& readReply) {
    if (probeReply.toUtf8().size() > maxProbeReplyBytes || readReply.toUtf8().size() > maxReadReplyBytes)
        return false;
    const auto probe = Payload::decode(probeReply);
    const auto read = Payload::decode(readReply);
    if (!probe || !read) return false;
    if (probe->status != Payload::Status::selected || read->status != Payload::Status::selected) return false;
    return probe->documentID && read->documentID && *probe->documentID == *read->documentID;
}

} // namespace velmora
