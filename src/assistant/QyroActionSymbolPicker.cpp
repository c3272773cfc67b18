/*
 * Holds the table of symbol names an action may use and the logic for searching and choosing one.
 * A lookup set built from the table decides whether a name is valid, and suggestions, display and
 * typed input go through that check. The selection itself may hold an unknown name, which is
 * replaced by the default when it is read for display. Choosing a symbol also ends the search.
 */
#include "assistant/QyroActionSymbolPicker.h"

#include <QSet>

namespace velmora {

namespace {

// The order here is the order shown to the user. defaultSymbol has to stay in this list, or the
// fallback would itself be an invalid name.
const QStringList& candidates() {
    static const QStringList list{"text.badge.star",
                                  "sparkles",
                                  "wand.and.stars",
                                  "pencil",
                                  "pencil.and.outline",
                                  "checkmark.seal",
                                  "checkmark.circle",
                                  "text.alignleft",
                                  "text.append",
                                  "text.badge.minus",
                                  "character.book.closed",
                                  "character.bubble",
                                  "quote.bubble",
                                  "bubble.left.and.bubble.right",
                                  "envelope",
                                  "paperplane",
                                  "doc.text",
                                  "doc.richtext",
                                  "list.bullet",
                                  "list.number",
                                  "checklist",
                                  "book",
                                  "book.closed",
                                  "bookmark",
                                  "lightbulb",
                                  "brain",
                                  "graduationcap",
                                  "magnifyingglass",
                                  "globe",
                                  "curlybraces",
                                  "chevron.left.forwardslash.chevron.right",
                                  "terminal",
                                  "chart.bar",
                                  "tablecells",
                                  "arrow.triangle.branch",
                                  "arrow.triangle.2.circlepath",
                                  "briefcase",
                                  "person",
                                  "person.2",
                                  "heart",
                                  "star",
                                  "flag"};
    return list;
}

// Every symbol name the program can draw: the suggestions and the menu chevron.
const QSet<QString>& knownSymbols() {
    static const QSet<QString> set = [] {
        QSet<QString> names(candidates().begin(), candidates().end());
        // Valid when typed or stored, yet not suggested, because symbols() walks the candidates
        // alone.
        names.insert(QStringLiteral("chevron.down"));
        return names;
    }();
    return set;
}

} // namespace

bool QyroActionSymbolPicker::isValidSymbolName(const QString& name) {
    // The comparison is exact, so "Star" is not valid although a search for it finds "star".
    return !name.isEmpty() && knownSymbols().contains(name);
}

const QStringList& QyroActionSymbolPicker::symbols() {
    static const QStringList available = [] {
        QStringList list;
        for (const QString& name : candidates())
            if (isValidSymbolName(name)) list << name;
        return list;
    }();
    return available;
}

QString QyroActionSymbolPicker::displayedSymbol() const {
    const QString trimmed = selection_.trimmed();
    return isValidSymbolName(trimmed) ? trimmed : QString::fromLatin1(defaultSymbol);
}

QStringList QyroActionSymbolPicker::filteredSymbols() const {
    const QString query = search_.trimmed();
    if (query.isEmpty()) return symbols();
    QStringList result;
    // Searching "BOOK" gives character.book.closed, book, book.closed and bookmark.
    for (const QString& name : symbols())
        if (name.contains(query, Qt::CaseInsensitive)) result << name;
    // Typing "chevron.down" matches no suggestion, but it is a valid name and so becomes the
    // single result.
    if (isValidSymbolName(query) && !result.contains(query)) result.prepend(query);
    return result;
}

void QyroActionSymbolPicker::choose(const QString& name) {
    // The name is not checked here; displayedSymbol deals with an unknown one. It is copied before
    // search_ is cleared, so passing search() itself works.
    selection_ = name;
    isPresented_ = false;
    search_.clear();
}

void QyroActionSymbolPicker::submit() {
    const QString query = search_.trimmed();
    // An invalid name leaves the picker open with the typed text in place.
    if (isValidSymbolName(query)) choose(query);
}

} // namespace velmora
