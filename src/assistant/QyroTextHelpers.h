#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QTextBoundaryFinder>

namespace velmora {

// A string as a JSON value, quotes and escapes included, for request bodies written by hand.
inline QByteArray jsonString(const QString& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// Whether `text` has more than `limit` characters as a person counts them (grapheme clusters).
inline bool exceedsCharacters(const QString& text, int limit) {
    if (text.size() <= limit) return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        if (++count > limit) return true;
    return false;
}

} // namespace velmora
