/*
 * Checks that a keyboard layout's English description is translated through the gettext catalogue
 * of a locale, and comes back unchanged where there is no usable translation. The first test
 * builds small binary catalogues in a temporary directory and passes that as the root; the second
 * leaves the root out and reads the installed ones.
 */
#include "platform/linux/XkbLayoutNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A gettext catalogue as msgfmt writes it: the header, the messages sorted, one of them with a context.
QByteArray catalogue(const std::vector<std::pair<QByteArray, QByteArray>>& messages) {
    // The header takes 28 bytes and each table 8 bytes per message. With one message the originals
    // start at 28, the translations at 36 and the strings at 44.
    const quint32 count = quint32(messages.size());
    const quint32 originals = 28, translations = originals + 8 * count;
    QByteArray strings;
    QByteArray originalTable, translationTable;
    const quint32 stringsStart = translations + 8 * count;
    // An entry is the text's length without its closing NUL, then its offset from the start of the
    // file. The offset has to be taken before the text is appended, since it is the current end of
    // the strings.
    const auto add = [&](QByteArray& table, const QByteArray& text) {
        char entry[8];
        qToLittleEndian<quint32>(quint32(text.size()), entry);
        qToLittleEndian<quint32>(stringsStart + quint32(strings.size()), entry + 4);
        table.append(entry, 8);
        strings.append(text).append('\0');
    };
    // Messages are written in the order given, so the caller must pass them sorted by original, as
    // the format requires.
    for (const auto& [original, translation] : messages)
        add(originalTable, original);
    for (const auto& [original, translation] : messages)
        add(translationTable, translation);
    QByteArray file(28, '\0');
    const quint32 header[] = {0x950412de, 0, count, originals, translations, 0, 0};
    for (int i = 0; i < 7; ++i)
        qToLittleEndian<quint32>(header[i], file.data() + 4 * i);
    return file + originalTable + translationTable + strings;
}

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed on
// return, so its bytes are on disk for the lookup that follows.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(XkbLayoutNames, LayoutsAreNamedInTheLocalesLanguageWhereACatalogueHasIt) {
    QTemporaryDir dir;
    const QString root = dir.path();
    // The byte 4 separates a context from its message, so a lookup of plain "German" must find
    // "Deutsch" and not "falsch".
    write(root + "/de/LC_MESSAGES/xkeyboard-config.mo",
          catalogue({{"", "Content-Type: text/plain; charset=UTF-8\n"},
                     {"English (US)", "English (USA)"},
                     {"German", "Deutsch"},
                     {QByteArray("layout\x04") + "German", "falsch"}}));
    write(root + "/zh_TW/LC_MESSAGES/xkeyboard-config.mo", catalogue({{"German", "德語"}}));
    write(root + "/zh_CN/LC_MESSAGES/xkeyboard-config.mo", catalogue({{"German", "德语"}}));
    // The whole catalogue is 60 bytes, so cutting at 40 ends it inside the translation table, with
    // every string gone.
    QByteArray damaged = catalogue({{"German", "Allemand"}});
    damaged.truncate(40); // the tables point past the end
    write(root + "/fr/LC_MESSAGES/xkeyboard-config.mo", damaged);
    struct Case {
        const char* description;
        QLocale locale;
        const char* name;
    };
    // A region without a folder of its own falls back: de_AT takes de, and zh_HK takes zh_TW,
    // which shares its traditional characters, rather than zh_CN.
    for (const Case& c :
         {Case{"German", QLocale("de_DE"), "Deutsch"}, Case{"German", QLocale("de_AT"), "Deutsch"},
          Case{"English (US)", QLocale("de_DE"), "English (USA)"},
          Case{"Kurdish", QLocale("de_DE"), "Kurdish"}, // not in the catalogue
          Case{"German", QLocale("zh_HK"), "德語"}, Case{"German", QLocale("zh_TW"), "德語"},
          Case{"German", QLocale("zh_CN"), "德语"},
          Case{"German", QLocale("fr_FR"), "German"}, // a damaged catalogue is not read
          Case{"German", QLocale("ko_KR"), "German"}, // no catalogue
          Case{"German", QLocale("en_US"), "German"}})
        EXPECT_EQ(translatedLayoutName(c.description, c.locale, root), QString::fromUtf8(c.name))
            << c.description << " " << c.locale.name().toStdString();
}

// The system's own catalogues (xkb-data) as the program reads them.
TEST(XkbLayoutNames, TheSystemsCataloguesNameTheLayouts) {
    // Missing catalogues fail this test instead of skipping it. Only the German file is checked
    // here, though the Russian and Japanese ones are needed as well.
    ASSERT_TRUE(QFile::exists("/usr/share/locale/de/LC_MESSAGES/xkeyboard-config.mo")) << "needs xkb-data";
    EXPECT_EQ(translatedLayoutName("German", QLocale("de_DE")), "Deutsch");
    EXPECT_EQ(translatedLayoutName("French", QLocale("ru_RU")), "Французская");
    EXPECT_EQ(translatedLayoutName("German", QLocale("ja_JP")), "ドイツ語");
}

} // namespace
