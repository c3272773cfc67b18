#pragma once

#include "assistant/QyroBrowserSelectionTarget.h"
#include "platform/BrowserScripting.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace velmora {

// Four ASCII characters read big-endian; nothing for any other text.
std::optional<std::uint32_t> fourCharCode(const QString& text);

// A browser's run-JavaScript command, as its scripting definition names it.
struct QyroBrowserSelectionEvent {
    static constexpr qsizetype maxDefinitionBytes = 1'000'000;

    std::uint32_t eventClass = 0;
    std::uint32_t eventID = 0;
    std::uint32_t javaScriptKeyword = 0;
    std::uint32_t tabKeyword = 0;
    std::uint32_t activeTabProperty = 0;

    bool operator==(const QyroBrowserSelectionEvent&) const = default;

    static std::optional<QyroBrowserSelectionEvent>
    load(BrowserScripting& scripting, const QString& applicationPath, QyroBrowserSelectionTarget target);
    // External entities are never resolved.
    static std::optional<QyroBrowserSelectionEvent> parse(const QByteArray& definition,
                                                          QyroBrowserSelectionTarget target);
    // The event running `script` in the active tab of the process's front window.
    std::optional<BrowserScriptEvent> makeAppleEvent(std::int32_t processID, const QString& script) const;
};

} // namespace velmora
