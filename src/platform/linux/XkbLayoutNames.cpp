/*
 * Looks up what a keyboard layout is called: its description in an XML rules file, and the
 * translation of a description in gettext catalogues. The two public functions do not call each
 * other; each has its own mutex and its own static cache keyed by file path. A file is parsed
 * under that lock at its first use and kept for the life of the process. A failed read is kept as
 * an empty result, so a file installed or changed later is not noticed.
 */
#include "platform/linux/XkbLayoutNames.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtEndian>

#include <map>
#include <mutex>

namespace velmora {

namespace {

using Catalogue = QHash<QByteArray, QByteArray>;

// A gettext catalogue (.mo): its messages without context, the first form of each. gettext itself looks
// up the process's locale only; the program speaks its own language, so the file is read here.
Catalogue readCatalogue(const QString& path) {
    Catalogue messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024) return messages;
    const QByteArray data = file.readAll();
    // The header is seven 32-bit words, so everything read from it below lies within these 28
    // bytes.
    if (data.size() < 28) return messages;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 magic = qFromLittleEndian<quint32>(bytes);
    bool little = true;
    // The magic number was read as little-endian; coming out byte-swapped, it shows a big-endian
    // file, and word() reads the rest that way.
    if (magic == 0xde120495u)
        little = false;
    else if (magic != 0x950412deu)
        return messages;
    const auto word = [&](qsizetype at) -> std::optional<quint32> {
        if (at < 0 || at + 4 > data.size()) return std::nullopt;
        return little ? qFromLittleEndian<quint32>(bytes + at) : qFromBigEndian<quint32>(bytes + at);
    };
    const auto string = [&](quint32 table, quint32 index) -> std::optional<QByteArray> {
        // A table entry is two words, length and then offset, 8 bytes in all: entry 3 of a table
        // at 28 has its length at 52 and its offset at 56.
        const auto length = word(qsizetype(table) + 8 * qsizetype(index));
        const auto offset = word(qsizetype(table) + 8 * qsizetype(index) + 4);
        // Added up as qsizetype, because two large 32-bit values could wrap to a small sum and
        // pass the check.
        if (!length || !offset || qsizetype(*offset) + qsizetype(*length) > data.size()) return std::nullopt;
        return data.mid(*offset, *length);
    };
    // A plural message holds its forms one after another, NUL-separated.
    const auto firstForm = [](const QByteArray& text) {
        const qsizetype end = text.indexOf('\0');
        return end < 0 ? text : text.first(end);
    };
    // Words 2, 3 and 4 of the header: the number of messages, then where the tables of originals
    // and translations start.
    const auto count = word(8), originals = word(12), translations = word(16);
    if (!count || !originals || !translations) return messages;
    for (quint32 i = 0; i < *count; ++i) {
        const auto original = string(*originals, i);
        const auto translation = string(*translations, i);
        if (!original || !translation) return {}; // a damaged file: none of it is trusted
        if (original->isEmpty() || original->contains('\x04')) continue; // the header, a context
        messages.insert(firstForm(*original), firstForm(*translation));
    }
    return messages;
}

// The catalogue names gettext would try for a locale, most specific first.
QStringList catalogueLanguages(const QLocale& locale) {
    // Chinese catalogues are named by territory, so the script has to be mapped to one.
    // Traditional script, or one of the three territories, tries zh_HK and then zh_TW; all other
    // Chinese locales get zh_CN.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ||
                       locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Taiwan ||
                       locale.territory() == QLocale::Macao
                   ? QStringList{QStringLiteral("zh_HK"), QStringLiteral("zh_TW")}
                   : QStringList{QStringLiteral("zh_CN")};
    const QString name = locale.name(); // "de_DE"
    return {name, name.section(QLatin1Char('_'), 0, 0)};
}

// "layout" and "layout(variant)" to their descriptions, from the rules file.
std::map<QString, QString> readDescriptions(const QString& rulesFile) {
    std::map<QString, QString> descriptions;
    QFile file(rulesFile);
    if (!file.open(QIODevice::ReadOnly)) return descriptions;
    QXmlStreamReader xml(&file);
    QString layout, name;
    bool inVariant = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("layout")) {
                // Cleared so that a description met before the new layout's name is skipped, not
                // filed under the layout before it.
                layout.clear();
                inVariant = false;
            } else if (xml.name() == QLatin1String("variant")) {
                inVariant = true;
            } else if (xml.name() == QLatin1String("name")) {
                name = xml.readElementText().trimmed();
                // A variant's name must not replace the layout's, which its key still needs: de
                // and then nodeadkeys give de(nodeadkeys).
                if (!inVariant) layout = name;
            } else if (xml.name() == QLatin1String("description") && !layout.isEmpty()) {
                const QString key = inVariant ? layout + QLatin1Char('(') + name + QLatin1Char(')') : layout;
                // emplace keeps the description stored first when a key turns up again.
                descriptions.emplace(key, xml.readElementText().trimmed());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("variant")) {
            inVariant = false;
        }
    }
    return descriptions;
}

} // namespace

std::optional<QString> xkbLayoutDescription(const QString& layout, const QString& variant,
                                            const QString& rulesFile) {
    static std::mutex mutex;
    static std::map<QString, std::map<QString, QString>> files; // read once
    std::lock_guard lock(mutex);
    auto it = files.find(rulesFile);
    if (it == files.end()) it = files.emplace(rulesFile, readDescriptions(rulesFile)).first;
    const QString key = variant.isEmpty() ? layout : layout + QLatin1Char('(') + variant + QLatin1Char(')');
    if (const auto found = it->second.find(key); found != it->second.end()) return found->second;
    return std::nullopt;
}

QString translatedLayoutName(const QString& description, const QLocale& locale, const QString& localeDir) {
    // The descriptions are English already, so no catalogue is opened for these.
    if (description.isEmpty() || locale.language() == QLocale::English || locale.language() == QLocale::C)
        return description;
    static std::mutex mutex;
    static std::map<QString, Catalogue> catalogues; // by file, read once
    std::lock_guard lock(mutex);
    for (const QString& language : catalogueLanguages(locale)) {
        const QString path =
            localeDir + QLatin1Char('/') + language + QStringLiteral("/LC_MESSAGES/xkeyboard-config.mo");
        auto it = catalogues.find(path);
        if (it == catalogues.end()) it = catalogues.emplace(path, readCatalogue(path)).first;
        // Empty stands for a missing or damaged file, and the next name is tried: de after de_DE.
        // The first catalogue with messages decides alone, so a description zh_HK lacks is not
        // looked up in zh_TW but returned untranslated.
        if (it->second.isEmpty()) continue;
        const QByteArray translated = it->second.value(description.toUtf8());
        return translated.isEmpty() ? description : QString::fromUtf8(translated);
    }
    return description;
}

} // namespace velmora
