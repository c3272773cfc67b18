#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The dominant language of a text, as an identifier such as "en", "ja" or "zh-Hant" (cld2).
class QyroLanguageRecognizer {
public:
    virtual ~QyroLanguageRecognizer() = default;
    virtual std::optional<QString> dominantLanguage(const QString& text) const;
};

} // namespace velmora
