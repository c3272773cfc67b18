#include "assistant/QyroSSEParser.h"

#include "assistant/QyroStreamError.h"

#include <QStringDecoder>

#include <cstring>

namespace velmora {

namespace {

const QString messageEvent = QStringLiteral("message");

// The first CR or LF at or after `from`, else `size`. `nextLF` carries the first LF at or after the
// previous search between calls over one buffer (-1 before the first): looking for the LF anew each
// time would scan the whole rest of a buffer of CR-terminated lines once per line.
qsizetype findLineEnd(const char* bytes, qsizetype from, qsizetype size, qsizetype& nextLF) {
    if (nextLF < from) {
        const void* lf = std::memchr(bytes + from, '\n', static_cast<size_t>(size - from));
        nextLF = lf ? static_cast<const char*>(lf) - bytes : size;
    }
    const void* cr = std::memchr(bytes + from, '\r', static_cast<size_t>(nextLF - from));
    return cr ? static_cast<const char*>(cr) - bytes : nextLF;
}

} // namespace

QyroSSEParser::QyroSSEParser() : eventName_(messageEvent) {}

std::vector<QyroSSEFrame> QyroSSEParser::feed(const char* bytes, qsizetype size) {
    std::vector<QyroSSEFrame> frames;
    feed(bytes, size, frames);
    return frames;
}

void QyroSSEParser::feed(const char* bytes, qsizetype size, std::vector<QyroSSEFrame>& frames) {
    if (maxStreamBytes - totalBytes_ < size) throw QyroStreamError::limitExceeded();
    totalBytes_ += size;
    qsizetype i = 0;
    qsizetype nextLF = -1;
    while (i < size) {
        if (skipNextLF_) {
            skipNextLF_ = false;
            if (bytes[i] == '\n') {
                ++i;
                continue;
            }
        }
        const qsizetype end = findLineEnd(bytes, i, size, nextLF);
        if (end < size && lineBytes_.isEmpty()) {
            // The whole line is in this buffer: read it in place.
            if (end - i > maxLineBytes) throw QyroStreamError::limitExceeded();
            processLine(bytes + i, end - i, frames);
        } else {
            appendToLine(bytes + i, end - i);
            if (end == size) return;
            endLine(frames);
        }
        skipNextLF_ = bytes[end] == '\r';
        i = end + 1;
    }
}

void QyroSSEParser::appendToLine(const char* bytes, qsizetype size) {
    if (size == 0) return;
    if (lineBytes_.size() + size > maxLineBytes) throw QyroStreamError::limitExceeded();
    lineBytes_.append(bytes, size);
}

void QyroSSEParser::endLine(std::vector<QyroSSEFrame>& frames) {
    processLine(lineBytes_.constData(), lineBytes_.size(), frames);
    lineBytes_.resize(0); // keeps the capacity
}

void QyroSSEParser::processLine(const char* start, qsizetype length, std::vector<QyroSSEFrame>& frames) {
    currentEventBytes_ += length + 1;
    if (currentEventBytes_ > maxEventBytes) throw QyroStreamError::limitExceeded();
    if (!isValidUtf8(start, length)) throw QyroStreamError::invalidUTF8();

    if (atBeginning_) {
        atBeginning_ = false;
        if (length >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) {
            start += 3;
            length -= 3;
        }
    }
    if (length == 0) {
        if (dataLines_ > 0) frames.push_back(QyroSSEFrame{eventName_, data_});
        if (eventName_ != messageEvent) eventName_ = messageEvent;
        data_.clear();
        dataLines_ = 0;
        currentEventBytes_ = 0;
    } else if (start[0] != ':') {
        processField(start, length);
    }
}

// Works on the line's bytes (already checked as UTF-8): only a data value is decoded, straight
// into the event's text, so an event costs no allocation beyond its own text.
void QyroSSEParser::processField(const char* line, qsizetype length) {
    const char* colon = static_cast<const char*>(std::memchr(line, ':', static_cast<size_t>(length)));
    const qsizetype nameLength = colon ? colon - line : length;
    const char* value = colon ? colon + 1 : line + length;
    qsizetype valueLength = line + length - value;
    if (valueLength > 0 && *value == ' ') {
        ++value;
        --valueLength;
    }
    auto isName = [&](const char* name, qsizetype size) {
        return nameLength == size && std::memcmp(line, name, static_cast<size_t>(size)) == 0;
    };
    if (isName("event", 5)) {
        eventName_ = valueLength == 0 ? messageEvent : eventName(value, valueLength);
    } else if (isName("data", 4)) {
        if (dataLines_ > 0) data_.append(u'\n');
        appendUtf8(data_, value, valueLength);
        ++dataLines_;
    }
}

// Streams repeat a few names ("delta"): the last one is kept and shared instead of decoded again.
QString QyroSSEParser::eventName(const char* bytes, qsizetype size) {
    if (QByteArrayView(bytes, size) != QByteArrayView(lastEventNameBytes_)) {
        lastEventNameBytes_ = QByteArray(bytes, size);
        lastEventName_ = QString::fromUtf8(bytes, size);
    }
    return lastEventName_;
}

void QyroSSEParser::appendUtf8(QString& text, const char* bytes, qsizetype size) {
    if (size == 0) return;
    const qsizetype oldSize = text.size();
    text.resize(oldSize + size); // UTF-16 never needs more units than UTF-8 has bytes
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QChar* end = decoder.appendToBuffer(text.data() + oldSize, QByteArrayView(bytes, size));
    text.resize(end - text.constData());
}

bool QyroSSEParser::hasPendingInput() const {
    return !lineBytes_.isEmpty() || dataLines_ > 0 || eventName_ != messageEvent;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool QyroSSEParser::isValidUtf8(const char* bytes, qsizetype size) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
    while (i < size) {
        if (size - i >= 8) { // ASCII fast path, eight bytes at a time
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (size - i <= extra) return false;
        if (s[i + 1] < low || s[i + 1] > high) return false;
        for (int k = 2; k <= extra; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace velmora
