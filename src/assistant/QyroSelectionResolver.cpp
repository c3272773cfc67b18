#include "assistant/QyroSelectionResolver.h"

#include "assistant/QyroTextHelpers.h"

#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <deque>

namespace velmora {

namespace {

const QString role = QStringLiteral("AXRole");
const QString hidden = QStringLiteral("AXHidden");
constexpr QChar objectReplacementCharacter(0xFFFC);

bool isTextEntry(const QString& name) {
    return name == QLatin1String("AXTextField") || name == QLatin1String("AXTextArea") ||
           name == QLatin1String("AXComboBox");
}

bool isNeverRead(const QString& name) {
    static const QSet<QString> roles{"AXRow", "AXCell", "AXOutline", "AXList", "AXTable", "AXMenuItem"};
    return roles.contains(name);
}

} // namespace

std::optional<QyroSelectionFailure> QyroSelectionResolver::pendingFailure() const {
    if (access_.budget().isCancelled()) return QyroSelectionFailure::unavailable;
    if (access_.terminalFailure()) return access_.terminalFailure();
    if (access_.budget().isSpent()) return QyroSelectionFailure::timedOut;
    return std::nullopt;
}

QyroSelectionFailure QyroSelectionResolver::closingFailure() const {
    return pendingFailure().value_or(QyroSelectionFailure::noSelection);
}

QyroSelectionResolver::Result QyroSelectionResolver::resolve() {
    if (const auto failure = pendingFailure()) return *failure;
    const auto focused =
        access_.ownElement(access_.attribute(QStringLiteral("AXFocusedUIElement"), access_.application()));
    if (focused) {
        const Chain chain = elementChain(*focused);
        if (const auto* failure = std::get_if<QyroSelectionFailure>(&chain)) return *failure;
        const auto& elements = std::get<std::vector<AccessibilityElement>>(chain);
        for (const AccessibilityElement& element : elements) {
            if (isTextEntry(access_.textAttribute(role, element).value_or(QString()))) {
                if (Outcome outcome = readSelection(element)) return *outcome;
                return closingFailure();
            }
        }
        if (Outcome outcome = readChain(elements)) return *outcome;
    }
    const auto pointed = access_.elementAtPointer();
    if (pointed && pointed != focused) {
        const Chain chain = elementChain(*pointed);
        if (const auto* failure = std::get_if<QyroSelectionFailure>(&chain)) return *failure;
        if (Outcome outcome = readChain(std::get<std::vector<AccessibilityElement>>(chain), true))
            return *outcome;
    }
    const auto window =
        access_.ownElement(access_.attribute(QStringLiteral("AXFocusedWindow"), access_.application()));
    if (window)
        if (Outcome outcome = walkWindow(*window)) return *outcome;
    return closingFailure();
}

QyroSelectionResolver::Outcome
QyroSelectionResolver::readChain(const std::vector<AccessibilityElement>& chain, bool fromPointer) {
    for (std::size_t i = 0; i < chain.size(); ++i) {
        composing_ = fromPointer;
        if (fromPointer && i > 0) mustCover_ = chain[i - 1];
        Outcome outcome = readSelection(chain[i]);
        composing_ = false;
        mustCover_.reset();
        if (!outcome) continue;
        // On a page the element found may hold only its part of a selection that goes on over further
        // paragraphs: an ancestor up to the page's document reads the whole of it.
        const auto* found = std::get_if<Found>(&*outcome);
        const auto web = std::find_if(chain.begin() + i + 1, chain.end(), [this](const auto& element) {
            return access_.textAttribute(role, element) == QLatin1String("AXWebArea");
        });
        for (auto above = chain.begin() + i + 1; found && web != chain.end() && above <= web; ++above) {
            if (pendingFailure()) break;
            composing_ = true;
            Outcome wider = readSelection(*above);
            composing_ = false;
            const auto* whole = wider ? std::get_if<Found>(&*wider) : nullptr;
            if (whole && whole->text.size() > found->text.size() && whole->text.contains(found->text)) {
                outcome = std::move(wider);
                found = std::get_if<Found>(&*outcome);
            }
        }
        return outcome;
    }
    return std::nullopt;
}

// A container's text (a page's document, a paragraph holding a link) stands for each child by a
// placeholder, in the order of its children: what the user selected there is what those children
// have selected, in that order. Where the selection holds nothing but placeholders the children are
// blocks of their own, set apart by a blank line as a page shows its paragraphs (and as the browsers
// copy them). Nothing when a child can't be read: its placeholder would be sent instead.
std::optional<QString> QyroSelectionResolver::composedSelection(const AccessibilityElement& element,
                                                                const QString& read,
                                                                std::optional<AccessibilityRange> range,
                                                                int depth) {
    const qsizetype placeholders = read.count(objectReplacementCharacter);
    if (depth > maxComposedDepth || placeholders > maxComposedChildren) return std::nullopt;
    qsizetype before = 0;
    if (range && range->location > 0) {
        const auto leading = access_.stringForRange({0, range->location}, element);
        if (!leading) return std::nullopt;
        before = leading->count(objectReplacementCharacter);
    }
    const std::vector<AccessibilityElement> children =
        access_.children(element, static_cast<int>(before + placeholders));
    if (static_cast<qsizetype>(children.size()) < before + placeholders) return std::nullopt;
    QString own = read;
    own.remove(objectReplacementCharacter);
    const bool blocks = own.trimmed().isEmpty();
    QStringList pieces;
    QString inline_;
    qsizetype next = before;
    const std::optional<AccessibilityElement> cover = depth == 0 ? mustCover_ : std::nullopt;
    bool covered = !cover;
    for (const QChar c : read) {
        if (c != objectReplacementCharacter) {
            inline_ += c;
            continue;
        }
        const AccessibilityElement& child = children[next++];
        const std::optional<QString> piece = childSelection(child, depth + 1);
        if (!piece) return std::nullopt;
        if (cover && child == *cover && !piece->trimmed().isEmpty()) covered = true;
        if (!blocks)
            inline_ += *piece;
        else if (!piece->trimmed().isEmpty())
            pieces << *piece;
    }
    if (!covered) return std::nullopt;
    return blocks ? pieces.join(QStringLiteral("\n\n")) : inline_;
}

// A child's part of its container's selection: empty where it has none (or must not be read).
std::optional<QString> QyroSelectionResolver::childSelection(const AccessibilityElement& child, int depth) {
    if (pendingFailure()) return std::nullopt;
    if (access_.boolAttribute(hidden, child).value_or(false) || access_.isSecure(child)) return QString();
    const std::optional<AccessibilityRange> range = access_.selectedTextRange(child);
    if (!range || range->length < 1) return QString();
    const std::optional<QString> text = access_.stringForRange(*range, child);
    if (!text) return std::nullopt;
    if (!holdsEmbeddedObjects(*text)) return *text;
    return composedSelection(child, *text, range, depth);
}

QyroSelectionResolver::Outcome QyroSelectionResolver::walkWindow(const AccessibilityElement& window) {
    std::deque<std::pair<AccessibilityElement, int>> queue{{window, 0}};
    QSet<AccessibilityElement> visited;
    while (!queue.empty()) {
        if (visited.size() >= maxVisited || pendingFailure()) return std::nullopt;
        const auto [element, depth] = queue.front();
        queue.pop_front();
        if (visited.contains(element)) continue;
        visited.insert(element);
        if (access_.boolAttribute(hidden, element).value_or(false) || access_.isSecure(element)) continue;
        if (access_.textAttribute(role, element) == QStringLiteral("AXWebArea") &&
            std::holds_alternative<std::vector<AccessibilityElement>>(elementChain(element)))
            if (Outcome outcome = readSelection(element)) return outcome;
        if (depth <= maxDepth && static_cast<int>(queue.size()) < maxVisited) {
            for (const AccessibilityElement& child :
                 access_.children(element, maxVisited - static_cast<int>(queue.size())))
                queue.emplace_back(child, depth + 1);
        }
    }
    return std::nullopt;
}

QyroSelectionResolver::Chain QyroSelectionResolver::elementChain(const AccessibilityElement& from) {
    std::vector<AccessibilityElement> chain;
    std::optional<AccessibilityElement> current = from;
    for (int step = 0; step < maxChain; ++step) {
        if (const auto failure = pendingFailure()) return *failure;
        if (!current) return chain;
        if (std::find(chain.begin(), chain.end(), *current) != chain.end())
            return QyroSelectionFailure::unavailable;
        if (access_.isSecure(*current)) return QyroSelectionFailure::secureInput;
        if (access_.boolAttribute(hidden, *current).value_or(false)) return QyroSelectionFailure::noSelection;
        chain.push_back(*current);
        const QString name = access_.textAttribute(role, *current).value_or(QString());
        if (name == QLatin1String("AXWindow") || name == QLatin1String("AXApplication")) return chain;
        current = access_.ownElement(access_.attribute(QStringLiteral("AXParent"), *current));
    }
    if (current) return QyroSelectionFailure::unavailable;
    return chain;
}

QyroSelectionResolver::Outcome QyroSelectionResolver::readSelection(const AccessibilityElement& element) {
    if (pendingFailure()) return std::nullopt;
    if (access_.boolAttribute(hidden, element).value_or(false)) return std::nullopt;
    const std::optional<QString> name = access_.textAttribute(role, element);
    if (!name || isNeverRead(*name)) return std::nullopt;
    const std::optional<AccessibilityRange> range = access_.selectedTextRange(element);
    if (range) {
        if (range->length < 1) return std::nullopt;
        if (range->length > QyroAccessibilitySelectionAccess::maxTextUnits)
            return QyroSelectionFailure::tooLong;
    }
    if (const auto text = access_.string(access_.attribute(QStringLiteral("AXSelectedText"), element)))
        if (Outcome outcome = makeSnapshot(*text, element, range, QyroSelectionSource::selectedText))
            return outcome;
    if (const auto marker = access_.attribute(QStringLiteral("AXSelectedTextMarkerRange"), element)) {
        const auto text = access_.string(
            access_.parameterizedAttribute(QStringLiteral("AXStringForTextMarkerRange"), element, *marker));
        if (text)
            if (Outcome outcome = makeSnapshot(*text, element, std::nullopt, QyroSelectionSource::textMarker))
                return outcome;
    }
    if (range && (isTextEntry(*name) || *name == QLatin1String("AXStaticText")))
        if (const auto text = access_.stringForRange(*range, element))
            return makeSnapshot(*text, element, range, QyroSelectionSource::selectedRange);
    return std::nullopt;
}

QyroSelectionResolver::Outcome QyroSelectionResolver::makeSnapshot(const QString& read,
                                                                   const AccessibilityElement& element,
                                                                   std::optional<AccessibilityRange> range,
                                                                   QyroSelectionSource source) {
    if (pendingFailure()) return std::nullopt;
    // A container's selection (a web page's document) names its paragraphs by placeholders: that
    // text is not what the user selected, the paragraphs' own selections are.
    std::optional<QString> composed;
    if (holdsEmbeddedObjects(read)) {
        if (!composing_) return std::nullopt;
        composed = composedSelection(element, read, range, 0);
        if (!composed || holdsEmbeddedObjects(*composed)) return std::nullopt;
    }
    const QString text = withoutInsertedFormatCharacters(composed.value_or(read));
    if (text.trimmed().isEmpty()) return std::nullopt;
    if (isTooLong(text)) return QyroSelectionFailure::tooLong;
    return Found{element, text, range, source};
}

bool QyroSelectionResolver::isTooLong(const QString& text) {
    return text.size() > QyroAccessibilitySelectionAccess::maxTextUnits ||
           exceedsCharacters(text, maxCharacters);
}

} // namespace velmora
