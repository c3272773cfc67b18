#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <mutex>
#include <set>
#include <utility>

namespace velmora::test {

// Serves the finished translations of one Qt Linguist file (translations/velmora_<lang>.ts) as the .qm
// built from it would, and keeps every text the program asked for that the file does not hold under
// that context: such a text was never seen by lupdate, and stays English in every language.
class TsFileTranslator final : public QTranslator {
public:
    // The file of the source tree (Qt Test names the tests folder of every test binary).
    static QString sourceTreeFile(const QString& language) {
        return QDir::cleanPath(
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations/velmora_%1.ts").arg(language));
    }

    bool loadTs(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                store(context, message);
                continue;
            }
            if (!xml.isStartElement()) continue;
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                language_ = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{};
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                if (!message.numerus) message.forms << xml.readElementText(); // else <numerusform>s follow
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        }
        return !xml.hasError() && !messages_.isEmpty();
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!context || !sourceText || !*sourceText) return {};
        const QString source = QString::fromUtf8(sourceText);
        const QString contextName = QString::fromUtf8(context);
        // As a .qm lookup: a text asked for with a disambiguation is found without one too.
        auto found = messages_.constFind(
            keyOf(contextName, source, QString::fromUtf8(disambiguation ? disambiguation : "")));
        if (found == messages_.cend()) found = messages_.constFind(keyOf(contextName, source, QString()));
        if (found == messages_.cend()) {
            const std::lock_guard lock(mutex_);
            unknown_.insert({contextName, source});
            return {};
        }
        if (!found->finished) return {};
        if (!found->numerus) return found->forms.value(0);
        return found->forms.value(pluralIndex(n));
    }
    bool isEmpty() const override { return messages_.isEmpty(); }

    // What was asked for under a context the file lacks, of the texts the file holds elsewhere or asked
    // for under one of the program's own contexts: Qt's own texts and the kit's shared "Velmora" ones
    // are not the business of a page.
    // As "context: text", sorted.
    QStringList askedUnderUnknownContexts() const {
        const std::lock_guard lock(mutex_);
        QStringList asked;
        for (const auto& [context, source] : unknown_) {
            const bool qtClass = context.size() > 1 && context.at(0) == u'Q' && context.at(1).isUpper();
            if (context == QLatin1String("Velmora") || qtClass) continue;
            if (context.startsWith(QLatin1String("velmora::")) || sources_.contains(source))
                asked << context + QStringLiteral(": ") + source;
        }
        asked.sort();
        return asked;
    }

private:
    struct Message {
        QString source;
        QString comment;
        QStringList forms;
        bool numerus = false;
        bool finished = false;
    };
    static QString keyOf(const QString& context, const QString& source, const QString& comment) {
        return context + QChar(0x1F) + source + QChar(0x1F) + comment;
    }
    void store(const QString& context, const Message& message) {
        messages_.insert(keyOf(context, message.source, message.comment), message);
        sources_.insert(message.source);
    }
    // The plural rules lrelease writes for the languages the program ships.
    int pluralIndex(int n) const {
        if (language_ == QLatin1String("ru")) {
            if (n % 10 == 1 && n % 100 != 11) return 0;
            if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20)) return 1;
            return 2;
        }
        if (language_ == QLatin1String("fr")) return n <= 1 ? 0 : 1;
        if (language_ == QLatin1String("de")) return n == 1 ? 0 : 1;
        return 0;
    }

    QString language_;
    QHash<QString, Message> messages_;
    QSet<QString> sources_;
    mutable std::mutex mutex_;
    mutable std::set<std::pair<QString, QString>> unknown_;
};

// Installs a language's translations for one test and removes them again.
class ScopedTranslation {
public:
    explicit ScopedTranslation(const QString& language) {
        loaded_ = translator_.loadTs(TsFileTranslator::sourceTreeFile(language));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~ScopedTranslation() {
        if (loaded_) QCoreApplication::removeTranslator(&translator_);
    }
    ScopedTranslation(const ScopedTranslation&) = delete;
    ScopedTranslation& operator=(const ScopedTranslation&) = delete;
    bool loaded() const { return loaded_; }
    const TsFileTranslator& translator() const { return translator_; }

private:
    TsFileTranslator translator_;
    bool loaded_ = false;
};

} // namespace velmora::test
