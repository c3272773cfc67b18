#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The model of the custom-action symbol chooser: suggestions, search and the name check. Symbol
// names are the program's own set (each drawn from a bundled icon); the view is the assistant page's.
class QyroActionSymbolPicker final {
public:
    static constexpr const char* defaultSymbol = "text.badge.star";

    explicit QyroActionSymbolPicker(QString selection = {}) : selection_(std::move(selection)) {}

    // Non-empty and one of the program's symbol names.
    static bool isValidSymbolName(const QString& name);
    // The suggested symbols that exist, in list order (computed once).
    static const QStringList& symbols();

    const QString& selection() const { return selection_; }
    bool isPresented() const { return isPresented_; }
    const QString& search() const { return search_; }
    void present() { isPresented_ = true; }
    void setSearch(const QString& search) { search_ = search; }

    // The selection's symbol, or the default when it is not a valid name.
    QString displayedSymbol() const;
    // Case-insensitive matches in list order; a typed valid name not among them comes first.
    QStringList filteredSymbols() const;
    void choose(const QString& name); // sets the selection, closes, empties the search
    void submit();                    // Return: chooses a valid typed name, else nothing

private:
    QString selection_;
    bool isPresented_ = false;
    QString search_;
};

} // namespace velmora
