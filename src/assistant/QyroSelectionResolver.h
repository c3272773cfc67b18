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
    // A selection over more children than this (paragraphs of a page) is not put together from them,
    // nor are children nested deeper: the read budget would not cover it.
    static constexpr int maxComposedChildren = 16;
    static constexpr int maxComposedDepth = 3;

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
    // `fromPointer`: the chain starts at the element under the pointer, whose own placeholders (a link
    // in a paragraph) are read from its children too.
    Outcome readChain(const std::vector<AccessibilityElement>& chain, bool fromPointer = false);
    std::optional<QString> composedSelection(const AccessibilityElement& element, const QString& read,
                                             std::optional<AccessibilityRange> range, int depth);
    std::optional<QString> childSelection(const AccessibilityElement& child, int depth);
    Outcome walkWindow(const AccessibilityElement& window);

    QyroAccessibilitySelectionAccess& access_;
    // Set while reading the element under the pointer or climbing from the element that holds part of
    // the selection: only then is a container's selection put together from its children. Read on its
    // own, a page's document may still name the previous selection (a busy browser updates it late),
    // and nothing would tell.
    bool composing_ = false;
    // Reading an ancestor of the element under the pointer: its selection counts only where it covers
    // this child of it, the one the pointer is in.
    std::optional<AccessibilityElement> mustCover_;
};

} // namespace velmora
