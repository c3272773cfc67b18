#pragma once

#include "assistant/QyroAccessibilitySelectionAccess.h"

#include <optional>
#include <variant>
#include <vector>

namespace velmora {

// Finds the selected text of one application: the focused element and its ancestors, then the
// element under the pointer and its ancestors, then a bounded walk of the focused window for web
// content. Runs on the capture queue.
class QyroSelectionResolver final {
public:
    struct Found {
        AccessibilityElement element;
        QString text;
        std::optional<AccessibilityRange> range;
        QyroSelectionSource source;
    };
    using Result = std::variant<Found, QyroSelectionFailure>;

    static constexpr int maxChain = 24;
    static constexpr int maxVisited = 64;
    static constexpr int maxDepth = 7; // elements this deep are still expanded
    static constexpr int maxCharacters = 20'000;

    // Over the capture's limits, in UTF-16 units or in characters as a person counts them.
    static bool isTooLong(const QString& text);

    explicit QyroSelectionResolver(QyroAccessibilitySelectionAccess& access) : access_(access) {}

    Result resolve();

private:
    using Outcome = std::optional<Result>; // nothing: keep looking
    using Chain = std::variant<std::vector<AccessibilityElement>, QyroSelectionFailure>;

    std::optional<QyroSelectionFailure> pendingFailure() const;
    Chain elementChain(const AccessibilityElement& from);
    Outcome readSelection(const AccessibilityElement& element);
    Outcome makeSnapshot(const QString& text, const AccessibilityElement& element,
                         std::optional<AccessibilityRange> range, QyroSelectionSource source);
    QyroSelectionFailure closingFailure() const;
    Outcome readChain(const std::vector<AccessibilityElement>& chain);
    Outcome walkWindow(const AccessibilityElement& window);

    QyroAccessibilitySelectionAccess& access_;
};

} // namespace velmora
