#pragma once

#include "assistant/QyroSelection.h"

#include <QString>

#include <optional>

namespace velmora {

// The page scripts that read the focused document's selection, and their answers.
struct QyroBrowserSelectionScript {
    static constexpr qsizetype maxReadReplyBytes = 512'000;
    static constexpr qsizetype maxProbeReplyBytes = 4'096;
    static constexpr int maxSelectionCharacters = 20'000;

    // What a script answers (a JSON object).
    struct Payload {
        enum class Status { selected, empty, secure, unsupported, tooLong };
        Status status = Status::empty;
        std::optional<QString> text;
        std::optional<QString> documentID;

        static std::optional<Payload> decode(const QString& reply);
    };

    // Answers the selection's text and the document's identity.
    static const QString& readScript();
    // Answers only whether the same document still has a selection.
    static const QString& probeScript();

    static QyroSelectionCaptureResult decodeReadReply(const QString& reply, qint32 processID);
    static bool probeConfirms(const QString& probeReply, const QString& readReply);
};

} // namespace velmora
