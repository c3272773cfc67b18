/*
 * Finds the codes needed to run a script in a browser's front tab by reading the browser's own
 * scripting definition, then fills in an event with them for a given process. Loading fetches the
 * definition and parsing scans its XML once for a command, one of its parameters and a tab
 * property, whose names depend on the browser. A code that is absent or malformed gives no result,
 * so an event is built from a full set of codes.
 */
#include "assistant/QyroBrowserSelectionEvent.h"

#include <QXmlStreamReader>

namespace velmora {

namespace {

constexpr std::uint32_t directParameterKeyword = 0x2D2D2D2D; // '----'

} // namespace

// Packs four ASCII characters into a number, first character highest: "core" gives 0x636F7265.
// Length is counted in UTF-8 bytes, so "éab" passes the size test with four bytes and is then
// rejected for its non-ASCII ones.
std::optional<std::uint32_t> fourCharCode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() != 4) return std::nullopt;
    std::uint32_t code = 0;
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80) return std::nullopt;
        code = (code << 8) | static_cast<unsigned char>(byte);
    }
    return code;
}

std::optional<QyroBrowserSelectionEvent> QyroBrowserSelectionEvent::load(BrowserScripting& scripting,
                                                                         const QString& applicationPath,
                                                                         QyroBrowserSelectionTarget target) {
    const auto definition = scripting.scriptingDefinition(applicationPath);
    if (!definition || definition->isEmpty()) return std::nullopt;
    return parse(*definition, target);
}

std::optional<QyroBrowserSelectionEvent> QyroBrowserSelectionEvent::parse(const QByteArray& definition,
                                                                          QyroBrowserSelectionTarget target) {
    // Tested before parsing, so an oversized definition costs no XML work.
    if (definition.size() > maxDefinitionBytes) return std::nullopt;
    const bool safari = target == QyroBrowserSelectionTarget::safari;
    // These names must be lower case, because the names read from the XML are lowered before
    // comparison.
    const QString tabName = safari ? QStringLiteral("current tab") : QStringLiteral("active tab");
    const QString commandName = safari ? QStringLiteral("do javascript") : QStringLiteral("execute");
    const QString parameterName = safari ? QStringLiteral("in") : QStringLiteral("javascript");

    // Parameters count just while the wanted command is open; another command may have a parameter
    // of the same name, such as "in", with a different code.
    bool inCommand = false;
    std::optional<QString> commandCode, activeTabProperty, parameterCode;
    const auto codeOf = [](const QXmlStreamAttributes& attributes) -> std::optional<QString> {
        if (!attributes.hasAttribute(QLatin1String("code"))) return std::nullopt;
        return attributes.value(QLatin1String("code")).toString();
    };
    QXmlStreamReader xml(definition); // leaves external entities unresolved
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("command"))
            inCommand = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const auto attributes = xml.attributes();
        const QString name = attributes.value(QLatin1String("name")).toString().toLower();
        const bool named = attributes.hasAttribute(QLatin1String("name"));
        if (xml.name() == QLatin1String("property") && named && name == tabName) {
            activeTabProperty = codeOf(attributes);
        } else if (xml.name() == QLatin1String("command")) {
            // Set anew at each command, so the start of a different command also ends the match.
            inCommand = named && name == commandName;
            if (inCommand) commandCode = codeOf(attributes);
        } else if (xml.name() == QLatin1String("parameter") && inCommand && named && name == parameterName) {
            parameterCode = codeOf(attributes);
        }
    }
    // A reader error rejects the definition even if the codes were already found, for example when
    // the XML is cut off near its end. The command code must have eight characters because it
    // holds two codes.
    if (xml.hasError() || !commandCode || commandCode->size() != 8 || !activeTabProperty || !parameterCode)
        return std::nullopt;
    // The first half is the event class and the second the event id: "abcdwxyz" splits into "abcd"
    // and "wxyz".
    const auto eventClass = fourCharCode(commandCode->left(4));
    const auto eventID = fourCharCode(commandCode->mid(4));
    const auto tab = fourCharCode(*activeTabProperty);
    const auto parameter = fourCharCode(*parameterCode);
    if (!eventClass || !eventID || !tab || !parameter) return std::nullopt;

    QyroBrowserSelectionEvent event;
    event.eventClass = *eventClass;
    event.eventID = *eventID;
    event.activeTabProperty = *tab;
    // Safari takes the script as the direct parameter and the tab as "in"; Chrome and Edge the other way.
    event.javaScriptKeyword = safari ? directParameterKeyword : *parameter;
    event.tabKeyword = safari ? *parameter : directParameterKeyword;
    return event;
}

std::optional<BrowserScriptEvent> QyroBrowserSelectionEvent::makeAppleEvent(std::int32_t processID,
                                                                            const QString& script) const {
    // Process ids below 1 do not name a single process, so no event is made for them.
    if (processID < 1) return std::nullopt;
    BrowserScriptEvent event;
    event.processID = processID;
    event.eventClass = eventClass;
    event.eventID = eventID;
    event.scriptKeyword = javaScriptKeyword;
    event.tabKeyword = tabKeyword;
    event.activeTabProperty = activeTabProperty;
    // The script is passed on unchanged; which parameter carries it was settled in parse through
    // the keywords.
    event.script = script;
    return event;
}

} // namespace velmora
