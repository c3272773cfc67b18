#include "assistant/QyroLanguageRecognizer.h"

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <cstdio> // cld2's header needs it first

namespace velmora {

std::optional<QString> QyroLanguageRecognizer::dominantLanguage(const QString& text) const {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty()) return std::nullopt;
    bool reliable = false;
    int validPrefix = 0;
    CLD2::Language language3[3];
    int percent3[3];
    double scores3[3];
    int textBytes = 0;
    const CLD2::CLDHints hints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    const CLD2::Language language = CLD2::ExtDetectLanguageSummaryCheckUTF8(
        utf8.constData(), static_cast<int>(utf8.size()), true, &hints, 0, language3, percent3, scores3,
        nullptr, &textBytes, &reliable, &validPrefix);
    if (language == CLD2::UNKNOWN_LANGUAGE || textBytes == 0) return std::nullopt;
    const char* code = CLD2::LanguageCode(language);
    if (!code || !*code || QLatin1String(code) == QLatin1String("un")) return std::nullopt;
    return QString::fromLatin1(code);
}

} // namespace velmora
