#include "assistant/QyroLanguageRecognizer.h"

#include "core/AppLog.h"
#include "core_kit/LoadedLibrary.h"

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <cstdio> // cld2's header needs it first

namespace velmora {

namespace {

// cld2 is loaded at the first recognition, not at every start: a run that never recognises a language
// neither maps nor relocates it. Its functions are C++: each is typed by cld2's own declaration and
// found by the name the C++ ABI gives exactly that declaration.
struct Cld2Library {
    decltype(&CLD2::ExtDetectLanguageSummaryCheckUTF8) detect = nullptr;
    decltype(&CLD2::LanguageCode) languageCode = nullptr;
    QString problem; // why it could not be loaded; empty when it was

    static const Cld2Library& shared() {
        static const Cld2Library library;
        return library;
    }

private:
    Cld2Library() {
        library.take(detect, "_ZN4CLD233ExtDetectLanguageSummaryCheckUTF8EPKcibPKNS_8CLDHintsEiPNS_8Languag"
                             "eEPiPdPSt6vectorINS_11ResultChunkESaISA_EES7_PbS7_");
        library.take(languageCode, "_ZN4CLD212LanguageCodeENS_8LanguageE");
        problem = library.problem();
        if (!problem.isEmpty()) logError(QStringLiteral("Language recognition is unavailable: ") + problem);
    }
    LoadedLibrary library{QStringLiteral("cld2"), 0};
};

} // namespace

std::optional<QString> QyroLanguageRecognizer::dominantLanguage(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty()) return std::nullopt;
    const Cld2Library& cld2 = Cld2Library::shared();
    if (!cld2.problem.isEmpty()) return std::nullopt;
    bool reliable = false;
    int validPrefix = 0;
    CLD2::Language language3[3];
    int percent3[3];
    double scores3[3];
    int textBytes = 0;
    const CLD2::CLDHints hints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    const CLD2::Language language =
        cld2.detect(utf8.constData(), static_cast<int>(utf8.size()), true, &hints, 0, language3, percent3,
                    scores3, nullptr, &textBytes, &reliable, &validPrefix);
    if (language == CLD2::UNKNOWN_LANGUAGE || textBytes == 0) return std::nullopt;
    const char* code = cld2.languageCode(language);
    if (!code || !*code || QLatin1String(code) == QLatin1String("un")) return std::nullopt;
    return QString::fromLatin1(code);
}

} // namespace velmora
